#include "modules/media/CustomHitSound.h"

#include "core/Chat.h"
#include "core/ClientPaths.h"
#include "core/base/Scrambled.h"

#include <fmt/format.h>

namespace velmor {

CustomHitSound::CustomHitSound()
    : FileModule(3, "Plays a custom sound when an entity gets hit. (BETA)", "sound", scrambled<"hitsound.mp3">()) {
    addFloat("Volume", "", &volume, 0, 1);
}

std::filesystem::path CustomHitSound::folder() const {
    return ClientPaths::audio();
}

std::string CustomHitSound::missingFileText() const {
    return fmt::format("{}Your hit audio file named \"{}\" doesn't exist! Place it in {}Audio! Path has been copied to "
                       "your clipboard. Press Win + R, paste the text and hit enter. You can set a custom path with "
                       ".sethit <file>",
                       chatColor::error, fileName(), ClientPaths::root().string());
}

} // namespace velmor
