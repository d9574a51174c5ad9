#pragma once

#include "modules/Module.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace velmor {

/// A module that shows or plays a file of the user's, out of one of the client's folders. The file's name is stored
/// beside the settings; a command of the chat sets it.
class FileModule : public Module {
public:
    /// Where the files lie.
    [[nodiscard]] virtual std::filesystem::path folder() const = 0;
    /// Tells the user of a file that isn't there, with the folder on his clipboard, and goes off then if it can't do
    /// without.
    void onEnable() override;

    /// As the user or the config gave it. Any thread, as setFileName().
    [[nodiscard]] std::string fileName() const;
    void setFileName(std::string newName);
    /// Another number after each setFileName().
    [[nodiscard]] std::uint32_t nameVersion() const { return nameVersion_.load(std::memory_order_acquire); }
    /// The file at this moment; none if it isn't in the folder.
    [[nodiscard]] std::optional<std::filesystem::path> file() const;

protected:
    /// `fileKey` is the name's key in the config.
    FileModule(std::uint32_t category, const std::string& description, std::string fileKey, std::string defaultName);

    /// What the user reads about a file that isn't there.
    [[nodiscard]] virtual std::string missingFileText() const = 0;
    [[nodiscard]] virtual bool needsFile() const { return true; }

    void readOwn(const nlohmann::json& stored) override;
    void writeOwn(nlohmann::json& stored) const override;
    void resetOwn() override;

private:
    const std::string fileKey_;
    const std::string defaultName_;
    /// The chat's thread writes the name while others read it.
    mutable std::mutex nameLock_;
    std::string name_;
    std::atomic<std::uint32_t> nameVersion_{1};
};

} // namespace velmor
