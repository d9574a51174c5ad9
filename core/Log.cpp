#include "core/Log.h"

#include "core/platform/Clock.h"
#include "core/platform/OpenFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace velmor {
namespace {

/// In the place of the library's own, which waits for whatever lies under the name.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FileSink(const std::string& path) : file(path.c_str(), OpenFile::Mode::Append) { file.clear(); }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        file.write({line.data(), line.size()});
    }
    void flush_() override {}

    OpenFile file;
};

// Kept here and not in the library's registry, so that there is nothing to take apart when the client leaves.
std::mutex loggerLock;
std::shared_ptr<spdlog::logger> logger;

std::shared_ptr<spdlog::logger> currentLogger() {
    const std::lock_guard lock(loggerLock);
    return logger;
}

void setLogger(std::shared_ptr<spdlog::logger> next) {
    const std::lock_guard lock(loggerLock);
    logger.swap(next);
}

std::shared_ptr<spdlog::logger> openLogger(const std::string& file) {
    auto sink = std::make_shared<FileSink>(file);
    auto opened = std::make_shared<spdlog::logger>("velmor_logger", std::move(sink));
    opened->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %v");
    opened->set_level(spdlog::level::info);
    // By default it would complain on the game's own standard error.
    opened->set_error_handler([](const std::string&) {});
    return opened;
}

} // namespace

void startLog(const std::string& file) {
    setLogger(openLogger(file));
}

void stopLog() {
    setLogger(nullptr);
}

void logLine(std::string_view text) {
    if (const auto current = currentLogger()) {
        const spdlog::log_clock::time_point now{std::chrono::milliseconds(systemMilliseconds())};
        current->log(now, spdlog::source_loc{}, spdlog::level::info, {text.data(), text.size()});
    }
}

} // namespace velmor
