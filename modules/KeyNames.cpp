#include "modules/KeyNames.h"

#include "modules/KeyCode.h"

#include <cstddef>

namespace velmor {

// clang-format off
constexpr std::array<std::string_view, 256> keyNames{
    /*   0 */ "Unknown", "LBUTTON", "RBUTTON", "CANCEL",
    /*   4 */ "MBUTTON", "XBUTTON1", "XBUTTON2", "Unknown",
    /*   8 */ "BACK", "TAB", "Unknown", "Unknown",
    /*  12 */ "CLEAR", "RETURN", "Unknown", "Unknown",
    /*  16 */ "Shift", "CTRL", "MENU", "PAUSE",
    /*  20 */ "CAPITAL", "HANGUL", "IME_ON", "JUNJA",
    /*  24 */ "FINAL", "KANJI", "IME_OFF", "ESCAPE",
    /*  28 */ "CONVERT", "NONCONVERT", "ACCEPT", "MODECHANGE",
    /*  32 */ "SPACE", "PRIOR", "NEXT", "END",
    /*  36 */ "HOME", "LEFT", "UP", "RIGHT",
    /*  40 */ "DOWN", "SELECT", "PRINT", "EXECUTE",
    /*  44 */ "SNAPSHOT", "INSERT", "DELETE", "HELP",
    /*  48 */ "0", "1", "2", "3",
    /*  52 */ "4", "5", "6", "7",
    /*  56 */ "8", "9", "Unknown", "Unknown",
    /*  60 */ "Unknown", "Unknown", "Unknown", "Unknown",
    /*  64 */ "Unknown", "A", "B", "C",
    /*  68 */ "D", "E", "F", "G",
    /*  72 */ "H", "I", "J", "K",
    /*  76 */ "L", "M", "N", "O",
    /*  80 */ "P", "Q", "R", "S",
    /*  84 */ "T", "U", "V", "W",
    /*  88 */ "X", "Y", "Z", "LWIN",
    /*  92 */ "RWIN", "APPS", "Unknown", "SLEEP",
    /*  96 */ "NUMPAD0", "NUMPAD1", "NUMPAD2", "NUMPAD3",
    /* 100 */ "NUMPAD4", "NUMPAD5", "NUMPAD6", "NUMPAD7",
    /* 104 */ "NUMPAD8", "NUMPAD9", "MULTIPLY", "ADD",
    /* 108 */ "SEPARATOR", "SUBTRACT", "DECIMAL", "DIVIDE",
    /* 112 */ "F1", "F2", "F3", "F4",
    /* 116 */ "F5", "F6", "F7", "F8",
    /* 120 */ "F9", "F10", "F11", "F12",
    /* 124 */ "F13", "F14", "F15", "F16",
    /* 128 */ "F17", "F18", "F19", "F20",
    /* 132 */ "F21", "F22", "F23", "F24",
    /* 136 */ "NAVIGATION_VIEW", "NAVIGATION_MENU", "NAVIGATION_UP", "NAVIGATION_DOWN",
    /* 140 */ "NAVIGATION_LEFT", "NAVIGATION_RIGHT", "NAVIGATION_ACCEPT", "NAVIGATION_CANCEL",
    /* 144 */ "NUMLOCK", "SCROLL", "OEM_NEC_EQUAL", "OEM_FJ_MASSHOU",
    /* 148 */ "OEM_FJ_TOUROKU", "OEM_FJ_LOYA", "OEM_FJ_ROYA", "Unknown",
    /* 152 */ "Unknown", "Unknown", "Unknown", "Unknown",
    /* 156 */ "Unknown", "Unknown", "Unknown", "Unknown",
    /* 160 */ "LSHIFT", "RSHIFT", "LCONTROL", "RCONTROL",
    /* 164 */ "LMENU", "RMENU", "BROWSER_BACK", "BROWSER_FORWARD",
    /* 168 */ "BROWSER_REFRESH", "BROWSER_STOP", "BROWSER_SEARCH", "BROWSER_FAVORITES",
    /* 172 */ "BROWSER_HOME", "VOLUME_MUTE", "VOLUME_DOWN", "VOLUME_UP",
    /* 176 */ "MEDIA_NEXT_TRACK", "MEDIA_PREV_TRACK", "MEDIA_STOP", "MEDIA_PLAY_PAUSE",
    /* 180 */ "LAUNCH_MAIL", "LAUNCH_MEDIA_SELECT", "LAUNCH_APP1", "LAUNCH_APP2",
    /* 184 */ "Unknown", "Unknown", "OEM_1", "OEM_PLUS",
    /* 188 */ "OEM_COMMA", "OEM_MINUS", "OEM_PERIOD", "OEM_2",
    /* 192 */ "OEM_3", "Unknown", "Unknown", "GAMEPAD_A",
    /* 196 */ "GAMEPAD_B", "GAMEPAD_X", "GAMEPAD_Y", "GAMEPAD_RIGHT_SHOULDER",
    /* 200 */ "GAMEPAD_LEFT_SHOULDER", "GAMEPAD_LEFT_TRIGGER", "GAMEPAD_RIGHT_TRIGGER", "GAMEPAD_DPAD_UP",
    /* 204 */ "GAMEPAD_DPAD_DOWN", "GAMEPAD_DPAD_LEFT", "GAMEPAD_DPAD_RIGHT", "GAMEPAD_MENU",
    /* 208 */ "GAMEPAD_VIEW", "GAMEPAD_LEFT_THUMBSTICK_BUTTON", "GAMEPAD_RIGHT_THUMBSTICK_BUTTON", "GAMEPAD_LEFT_THUMBSTICK_UP",
    /* 212 */ "GAMEPAD_LEFT_THUMBSTICK_DOWN", "GAMEPAD_LEFT_THUMBSTICK_RIGHT", "GAMEPAD_LEFT_THUMBSTICK_LEFT", "GAMEPAD_RIGHT_THUMBSTICK_UP",
    /* 216 */ "GAMEPAD_RIGHT_THUMBSTICK_DOWN", "GAMEPAD_RIGHT_THUMBSTICK_RIGHT", "GAMEPAD_RIGHT_THUMBSTICK_LEFT", "OEM_4",
    /* 220 */ "OEM_5", "OEM_6", "OEM_7", "OEM_8",
    /* 224 */ "Unknown", "OEM_AX", "OEM_102", "ICO_HELP",
    /* 228 */ "ICO_00", "PROCESSKEY", "ICO_CLEAR", "PACKET",
    /* 232 */ "Unknown", "OEM_RESET", "OEM_JUMP", "OEM_PA1",
    /* 236 */ "OEM_PA2", "OEM_PA3", "OEM_WSCTRL", "OEM_CUSEL",
    /* 240 */ "OEM_ATTN", "OEM_FINISH", "OEM_COPY", "OEM_AUTO",
    /* 244 */ "OEM_ENLW", "OEM_BACKTAB", "ATTN", "CRSEL",
    /* 248 */ "EXSEL", "EREOF", "PLAY", "ZOOM",
    /* 252 */ "NONAME", "PA1", "OEM_CLEAR", "Unknown",
};
// clang-format on
static_assert(keyNames[9] == "TAB" && keyNames[90] == "Z" && keyNames[144] == "NUMLOCK" &&
              keyNames[254] == "OEM_CLEAR");
static_assert(keyNames.front() == unknownKeyName && keyNames.back() == unknownKeyName);

constexpr std::array<std::string_view, 5> mouseNames{
    "Mouse Left", "Mouse Right", "Mouse Middle", "Mouse 5", "Mouse 6",
};
static_assert(!mouseNames.back().empty());

constexpr std::array<std::string_view, 16> controllerNames{
    "Controller Trigger Left",
    "Controller Trigger Right",
    "Controller A",
    "Controller B",
    "Controller X",
    "Controller Y",
    "Controller Dpad Up",
    "Controller Dpad Down",
    "Controller Dpad Left",
    "Controller Dpad Right",
    "Controller Stick Left",
    "Controller Stick Right",
    "Controller Left",
    "Controller Right",
    "Controller Select",
    "Controller Start",
};
static_assert(!controllerNames.back().empty());

std::string_view keyName(std::int32_t code) {
    if (code == keyCode::unbound) {
        return "Unbound";
    }
    // A row that a code points at, if there is one: the sum can't run over, for the offset has the other sign.
    const auto row = [](const auto& names, std::int32_t index) {
        const auto place = static_cast<std::size_t>(index);
        return place < names.size() ? names[place] : unknownKeyName;
    };
    if (code > 0) {
        return row(keyNames, code);
    }
    return code < -keyCode::gamepadTriggerOffset ? row(mouseNames, code + keyCode::mouseOffset)
                                                 : row(controllerNames, code + keyCode::gamepadTriggerOffset);
}

} // namespace velmor
