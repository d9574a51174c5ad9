#include "modules/FileModule.h"

#include "core/Chat.h"
#include "core/SystemHelpers.h"
#include "core/base/FolderFiles.h"
#include "modules/StoredValue.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace velmor {

FileModule::FileModule(std::uint32_t category, const std::string& description, std::string fileKey,
                       std::string defaultName)
    : Module(0, category, description), fileKey_(std::move(fileKey)), defaultName_(std::move(defaultName)),
      name_(defaultName_) {}

std::string FileModule::fileName() const {
    const std::lock_guard locked(nameLock_);
    return name_;
}

void FileModule::setFileName(std::string newName) {
    const std::lock_guard locked(nameLock_);
    name_ = std::move(newName);
    nameVersion_.fetch_add(1, std::memory_order_release);
}

std::optional<std::filesystem::path> FileModule::file() const {
    return findFile(folder(), fileName());
}

void FileModule::onEnable() {
    if (file()) {
        return;
    }
    printChat(missingFileText());
    copyToClipboard(folder().string());
    if (needsFile()) {
        setEnabled(false);
    }
}

void FileModule::readOwn(const nlohmann::json& stored) {
    const nlohmann::json* const name = findStored(stored, fileKey_.c_str());
    setFileName(name == nullptr ? defaultName_ : name->get<std::string>());
}

void FileModule::writeOwn(nlohmann::json& stored) const {
    stored[fileKey_] = fileName();
}

void FileModule::resetOwn() {
    setFileName(defaultName_);
}

} // namespace velmor
