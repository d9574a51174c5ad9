#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace velmor {

/// The user's choices, as JSON files in the Configs folder: one file a config. Of the current one the whole document is
/// kept, so that what no module knows goes back into the file.
///
/// A file is never half written. One that could not be taken over whole (not JSON to its end, nested too deep, far too
/// big, no file at all, a value of the wrong type) is moved aside, to the first free name of `NAME.conf.broken`,
/// `NAME.conf.broken2` and so on, before a save puts anything in its place. A name that would lead out of the folder
/// is a config that doesn't exist.
///
/// No lock: what loads and saves is a start, an eject or an action of the user. Messages go to the chat.
class ConfigManager {
public:
    ConfigManager();
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    /// Loads the default config at start-up, when the modules exist. Never throws: an error is logged, and the modules
    /// stand as load() leaves them.
    void init();

    /// Makes `newName` the current config, saving the one before it unless `skipSave`. Where there is no such file,
    /// `create` makes one of what is set at present; `reset` gives everything its default first.
    ///
    /// Throws the JSON library's error if a value is of the wrong type, and a filesystem_error if there can't be a
    /// folder. After the former the config is current all the same: the modules that could not read theirs are at their
    /// defaults, the others have loaded, and nothing was written or said.
    void load(std::string newName, bool create, bool skipSave, bool reset);

    /// Writes the current config. A file that can't be written is only logged. Throws a filesystem_error if there can't
    /// be a folder.
    void save();

    /// Makes `newName` the current config without loading it, and writes what is set at present in the place of what
    /// it holds. Throws a filesystem_error as save() does; nothing has changed then.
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
    void applyPrefix();
    void resetAll();
    void showOldConfigHint();

    std::unique_ptr<nlohmann::json> document;
    std::string currentName{"default"};
    bool oldConfigHintShown{};
    /// The file of the current config holds something that `document` doesn't.
    bool fileIsDamaged{};
};

/// The process's store.
[[nodiscard]] ConfigManager& configManager();

} // namespace velmor
