#include "modules/hud/PackNames.h"

#include "modules/hud/PackLanguage.h"

#include <exception>
#include <system_error>
#include <utility>

namespace velmor {

PackNames::~PackNames() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

const std::string* PackNames::find(const std::string& path, const std::string& languageCode) {
    collect();
    const std::string_view folder = std::string_view(path).substr(path.rfind('/') + 1);
    const auto found = names_.find(folder);
    if (found != names_.end()) {
        return &found->second;
    }
    if (!thread_.joinable()) {
        start({std::string(folder), path, languageCode, translatedPackName});
    }
    return nullptr;
}

void PackNames::clear() {
    names_.clear();
    isStale_ = true;
}

void PackNames::collect() {
    if (thread_.joinable() && done_.load(std::memory_order_acquire)) {
        thread_.join();
        if (!isStale_) {
            names_.insert_or_assign(std::move(task_.folder), std::move(task_.name));
        }
    }
}

void PackNames::start(Task task) {
    task_ = std::move(task);
    isStale_ = false;
    done_.store(false, std::memory_order_relaxed);
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // The system has no thread left: the pack goes without its name.
        names_.insert_or_assign(task_.folder, task_.name);
    }
}

void PackNames::run() noexcept {
    try {
        task_.name = readPackName(task_.path, task_.languageCode);
    } catch (const std::exception&) {
        // There is no memory for such a file. The pack keeps the name that it has.
    }
    done_.store(true, std::memory_order_release);
}

} // namespace velmor
