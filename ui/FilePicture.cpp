#include "ui/FilePicture.h"

#include "core/Client.h"
#include "modules/FileModule.h"
#include "ui/Images.h"

namespace velmor {

const ResourceKey* FilePicture::find() {
    constexpr std::int64_t lookEveryMillis = 1000;
    const std::uint32_t version = module_.nameVersion();
    if (version != version_ || hasElapsed(lookedMillis_, lookEveryMillis)) {
        const auto file = module_.file();
        key_ = file ? fileKey(file->string()) : ResourceKey{};
        version_ = version;
        lookedMillis_ = steadyMillis();
    }
    return key_.path.empty() ? nullptr : &key_;
}

} // namespace velmor
