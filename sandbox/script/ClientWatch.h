#pragma once

#include <functional>
#include <string>

namespace sandbox {

/// Loads a library into the process and waits for it from outside: all that can be seen of it is its threads and its
/// code.
class ClientWatch {
public:
    /// The reason if it can't be loaded, otherwise an empty text.
    [[nodiscard]] std::string load(const std::string& path, bool gameIsStarting);
    [[nodiscard]] bool hasLoaded() const { return !path_.empty(); }

    /// Waits until its start-up has ended; if that was so before, until its code has left the process, for 120 frames
    /// at most. A start-up that waits for the game to start has ended when the library's first thread has gone; another
    /// one when all of its threads have come to rest. `runFrame` lets one frame go by. Gives whether the code is there;
    /// throws ScriptError if a start-up doesn't end.
    bool wait(const std::function<void()>& runFrame);

private:
    std::string path_;
    /// Until wait() has seen the end of that.
    bool startsUp_{};
    /// Of a start-up that waits for the game; 0 for another one.
    int firstThread_{};
};

} // namespace sandbox
