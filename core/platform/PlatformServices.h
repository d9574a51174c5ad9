#pragma once

#include <stddef.h>
#include <stdint.h>

/// What a process may offer to a library that is loaded into it, in a table that it exports under the C name
/// `platformServices`. Any entry may be null, and so may the table; the system's own service, or a neutral answer,
/// then takes its place.
extern "C" {

struct PlatformServices {
    /// The process's clocks: nanoseconds from any fixed start, and milliseconds since 1970.
    int64_t (*steadyNanoseconds)(void);
    int64_t (*systemMilliseconds)(void);
    /// Returns when that time has gone by on the process's clock.
    void (*sleepMilliseconds)(uint32_t milliseconds);
    /// Major, minor, build and revision of the installed game.
    void (*packageVersion)(uint16_t version[4]);
    /// Runs `task(argument)` on the thread that renders and returns when it has ended; false if it never will.
    bool (*runOnUiThread)(void (*task)(void*), void* argument);
    /// Puts plain text on the clipboard.
    void (*setClipboardText)(const char* text, size_t length);
    /// A base address such as http://127.0.0.1:8080, which takes the place of scheme and host of every web request;
    /// null or empty for none. Any thread. The text stays as it is while the process lives.
    const char* (*webServer)(void);
    /// A number that nobody foresees; where the process is to do the same each time, the next one of a fixed row. Any
    /// thread.
    uint32_t (*randomSeed)(void);
};

} // extern "C"
