#include "commands/client/SetHitCommand.h"

#include "core/ClientPaths.h"
#include "core/base/Scrambled.h"
#include "modules/ModuleId.h"
#include "modules/media/CustomHitSound.h"

#include <array>

namespace velmor {
namespace {

constexpr std::array<std::string_view, 9> audioEndings{".mp3",  ".wav", ".wma", ".aac", ".flac",
                                                       ".alac", ".ogg", ".ac3", ".eac3"};

} // namespace

SetHitCommand::SetHitCommand()
    : SetFileCommand(
          "sethit", "Sets the hit sound audio file path for CustomHitSound", "<audio file>",
          {moduleId(CustomHitSound::className), &ClientPaths::audio, audioEndings,
           "{}Audio format not supported! Use MP3, WAV, WMA, AAC, FLAC, ALAC, OGG, AC3 or EAC3!",
           scrambled<"Custom hit sound file not found: {}! Folder has been copied to your clipboard">(),
           "{}Successfully set custom hit sound audio file to {}",
           "{}Enable the CustomHitSound module and hit some damageable entity to play the custom hit sound!"}) {}

} // namespace velmor
