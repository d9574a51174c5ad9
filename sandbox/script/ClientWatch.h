#pragma once

#include <functional>
#include <string>

namespace sandbox {

/// Loads a library into the process and waits for it from outside: all that can be seen of it is its threads and its
/// code.
class ClientWatch {
public:
    /// The reason if it can't be loaded, otherwise an empty text.
    [[nodiscard]] std::string load(const std::string& path);
    [[nodiscard]] bool hasLoaded() const { return !path_.empty(); }

    /// Waits until its start-up has ended, which is when the first thread of its own has gone; if that was so before,
    /// until its code has left the process, for 120 frames at most. `runFrame` lets one frame go by.
    /// Gives whether the code is there; throws ScriptError if a start-up doesn't end.
    bool wait(const std::function<void()>& runFrame);

private:
    std::string path_;
    /// Of its start-up; 0 once that is over.
    int firstThread_{};
};

} // namespace sandbox
