#include "modules/FileModule.h"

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
}

std::optional<std::filesystem::path> FileModule::file() const {
    return findFile(folder(), fileName());
}

void FileModule::load(const nlohmann::json& config) {
    const nlohmann::json* const stored = findStored(config, *this, fileKey_.c_str());
    // Before the settings: to be switched on by them is to look for the file.
    setFileName(stored == nullptr ? defaultName_ : stored->get<std::string>());
    Module::load(config);
}

void FileModule::save(nlohmann::json& config) const {
    Module::save(config);
    config[getDisplayName()][fileKey_] = fileName();
}

} // namespace velmor
