#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace velmor {

/// Where a save tells what came of it, beside the log.
enum class SaveNotice : std::uint8_t { Chat, None };

struct ConfigLoad {
    bool create{};   ///< Where there is no such file, make one of what is set at present.
    bool skipSave{}; ///< Don't save the config before.
    bool reset{};    ///< Give everything its default first.
};

/// The user's choices, as JSON files in the Configs folder: one file a config. Of the current one the whole document is
/// kept, so that what no module knows goes back into the file.
///
/// A file is never half written, and none is written that would be too big to be read again. One that could not be
/// taken over whole (not JSON to its end, nested too deep, far too big, no file at all, a value of the wrong type) is
/// moved aside, to the first free name of `NAME.conf.broken`, `NAME.conf.broken2` and so on, before a save puts
/// anything in its place. A file that is a symbolic link is followed; a name that would lead out of the folder is a
/// config that doesn't exist.
///
/// No lock: what loads and saves is a start, an eject or an action of the user. Messages go to the chat.
class ConfigManager {
public:
    ConfigManager();
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    /// Loads the default config at start-up, when the modules exist. Never throws: an error is logged.
    void init();

    /// Makes `newName` the current config. If the one before can't be saved, or the new one can't be made, that is said
    /// and nothing changes.
    ///
    /// Modules that can't read what the file has for them are at their defaults afterwards, and a line in the chat
    /// names them. Throws a filesystem_error if there can't be a folder.
    void load(std::string newName, ConfigLoad how = {});

    /// Writes the current config. False, with the file as it was, if that can't be done. Throws a filesystem_error if
    /// there can't be a folder.
    bool save(SaveNotice notice = SaveNotice::Chat);

    /// Makes `newName` the current config without loading it, and writes what is set at present in the place of what
    /// it holds. If that can't be done it is said, and nothing has changed. Throws a filesystem_error as save() does.
    void saveAs(std::string newName);

    /// Deletes a config's file, and says so. The current one may be deleted: its next save makes the file again. Throws
    /// a filesystem_error if the system refuses.
    void remove(const std::string& name);

    /// Gives the current config another name. Throws a filesystem_error if there is such a config already, or if the
    /// system refuses; the name stays then.
    void rename(const std::string& newName);

    /// Brings over the configs of older versions: every `NAME.h` in the client's folder becomes `NAME.conf`, in the
    /// place of what has that name; then the default config is loaded. Always true. Throws a filesystem_error if a file
    /// can't be copied.
    bool migrate();

    /// The current config, without folder and ending.
    [[nodiscard]] const std::string& name() const { return currentName; }

private:
    void readDocument(const std::filesystem::path& file);
    void applyDocument();
    bool applyPrefix();
    void resetAll();
    void showOldConfigHint();
    [[nodiscard]] bool write(const std::string& name);

    std::unique_ptr<nlohmann::json> document;
    std::string currentName{"default"};
    bool oldConfigHintShown{};
    /// The file of the current config holds something that `document` doesn't.
    bool fileIsDamaged{};
};

/// The process's store.
[[nodiscard]] ConfigManager& configManager();

} // namespace velmor
