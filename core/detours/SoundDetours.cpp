#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/GameFunctions.h"
#include "modules/FindModule.h"
#include "modules/gameplay/world/SoundNames.h"
#include "modules/gameplay/world/Subtitles.h"

#include <string>

namespace velmor {
namespace {

void detourSoundA(Level* level, std::int32_t event, const Vec3* position, std::int32_t data, bool global) {
    if (Subtitles* const subtitles = findEnabled<Subtitles>()) {
        subtitles->addSound(soundName(event), *position, global);
    }
    trampoline<game::playSoundEvent>()(level, event, position, data, global);
}

void detourSoundB(Level* level, const std::string* name, const Vec3* position, float volume, float pitch) {
    if (Subtitles* const subtitles = findEnabled<Subtitles>()) {
        subtitles->addSound(*name, *position, false);
    }
    trampoline<game::playSoundAt>()(level, name, position, volume, pitch);
}

void detourSoundC(Dimension* dimension, std::int32_t event, const Vec3* position, bool global) {
    if (Subtitles* const subtitles = findEnabled<Subtitles>()) {
        subtitles->addSound(soundName(event), *position, global);
    }
    trampoline<game::playLevelSound>()(dimension, event, position, global);
}

/// The interface has no place in the world: its sounds are where the player is.
void detourSoundD(GameClient* gameClient, const std::string* name, float volume, float pitch) {
    if (Subtitles* const subtitles = findEnabled<Subtitles>()) {
        if (const LocalPlayer* const player = readLocalPlayer()) {
            subtitles->addSound(*name, player->state.position, false);
        }
    }
    trampoline<game::playUiSound>()(gameClient, name, volume, pitch);
}

} // namespace

void installSoundDetours() {
    installHook<game::playSoundEvent, detourSoundA>();
    installHook<game::playSoundAt, detourSoundB>();
    installHook<game::playLevelSound, detourSoundC>();
    installHook<game::playUiSound, detourSoundD>();
}

} // namespace velmor
