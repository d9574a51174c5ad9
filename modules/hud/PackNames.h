#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace velmor {

/// The names of packs as their language files have them, by folder. A thread of its own reads them, one folder at a
/// time, and ends with each. All of this is for one thread at a time.
class PackNames {
public:
    PackNames() = default;
    /// Waits for the thread, which is done after one file. At the end of the process, when this stays, it may still
    /// run: it touches nothing but its own task.
    ~PackNames();
    PackNames(const PackNames&) = delete;
    PackNames& operator=(const PackNames&) = delete;

    /// The name of the pack at `path`, whose folder is the last part of that. Null as long as it isn't known: it is
    /// looked for from then on. Good until the next call.
    [[nodiscard]] const std::string* find(const std::string& path, const std::string& languageCode);
    /// What is being read just now counts for nothing any more.
    void clear();

private:
    struct Task {
        std::string folder;
        std::string path;
        std::string languageCode;
        std::string name;
    };

    void collect();
    void start(Task task);
    void run() noexcept;

    std::map<std::string, std::string, std::less<>> names_;
    /// The thread's, from its start until `done_`.
    Task task_;
    std::atomic<bool> done_{};
    /// The names were cleared since it began.
    bool isStale_{};
    std::thread thread_;
};

} // namespace velmor
