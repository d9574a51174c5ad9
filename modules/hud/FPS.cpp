#include "modules/hud/FPS.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "ui/NumberText.h"

namespace velmor {

FPS::FPS() : TextModule("Displays FPS", scrambled<"FPS: ">()) {
    addSize();
    addBrackets();
}

void FPS::appendValue(std::string& text) const {
    appendInt(text, readRelaxed(client.fps));
}

} // namespace velmor
