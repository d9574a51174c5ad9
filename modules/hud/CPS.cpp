#include "modules/hud/CPS.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "ui/NumberText.h"

namespace velmor {

CPS::CPS() : TextModule("Displays left & right CPS", scrambled<"CPS: ">()) {
    separator.add("-", 0).add("|", 1);
    addSize();
    addBool("Right CPS", "Shows CPS of the right button", &showRight);
    addEnum("Separator", "", &separator, 0);
    addBrackets();
}

void CPS::appendValue(std::string& text) const {
    appendInt(text, static_cast<std::int64_t>(client.leftClicks.size()));
    if (showRight) {
        text += ' ';
        text += separator.current().name;
        text += ' ';
        appendInt(text, static_cast<std::int64_t>(client.rightClicks.size()));
    }
}

} // namespace velmor
