#include "core/Log.h"

#include "core/platform/Clock.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>

namespace velmor {
namespace {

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
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file);
    auto opened = std::make_shared<spdlog::logger>("velmor_logger", std::move(sink));
    opened->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %v");
    opened->set_level(spdlog::level::info);
    opened->flush_on(spdlog::level::info);
    // By default it would complain on the game's own standard error.
    opened->set_error_handler([](const std::string&) {});
    return opened;
}

} // namespace

void startLog(const std::string& file) {
    try {
        setLogger(openLogger(file));
    } catch (const spdlog::spdlog_ex&) {
        return;
    }
    // The sink appends, so the file can be emptied behind its back.
    std::ofstream(file, std::ios::trunc);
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
