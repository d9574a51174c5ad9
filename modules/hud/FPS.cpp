#include "modules/hud/FPS.h"

#include "core/Client.h"
#include "core/Relaxed.h"
#include "core/Scrambled.h"

namespace velmor {

FPS::FPS() : TextModule("Displays FPS") {
    addSize();
    addBrackets();
}

std::string FPS::text() const {
    const std::string value = std::to_string(readRelaxed(client.fps));
    return prefix ? scrambled<"FPS: ">() + value : value;
}

} // namespace velmor
