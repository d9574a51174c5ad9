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
        isThere_ = file.has_value();
        if (file && version != version_) {
            key_ = fileKey(file->string());
        }
        // A file that comes later is another one.
        version_ = isThere_ ? version : 0;
        lookedMillis_ = steadyMillis();
    }
    return isThere_ ? &key_ : nullptr;
}

} // namespace velmor
