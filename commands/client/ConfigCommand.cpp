#include "commands/client/ConfigCommand.h"

#include "core/ClientPaths.h"
#include "core/base/FolderFiles.h"
#include "modules/ConfigManager.h"

#include <array>
#include <utility>

namespace velmor {
namespace {

constexpr std::array<std::string_view, 1> configEnding{".conf"};

std::vector<std::string> configFiles() {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    return listFiles(ClientPaths::configs(), configEnding);
}

/// In as many lines as the chat needs for them.
void printNames(std::string line, const std::vector<std::string>& names) {
    constexpr std::size_t longestLine = 4096; // the chat drops what is longer
    bool startsLine = true;
    for (const std::string& name : names) {
        if (line.size() + name.size() + 2 > longestLine) {
            printChat(line);
            line = chatColor::success;
            startsLine = true;
        }
        line += (std::exchange(startsLine, false) ? "" : ", ") + name;
    }
    printChat(line);
}

} // namespace

ConfigCommand::ConfigCommand()
    : Command("config", "Config stuff", "<load|new|save|delete|migrate|list|rename> [name]", {"cfg"}) {}

bool ConfigCommand::execute(const Arguments& args) {
    const std::string& action = args.at(1);
    if (action == "save" || action == "s") {
        configManager().save();
    } else if (action == "list") {
        list();
    } else if (action == "migrate" && args.size() > 2 && args[2] == "info") {
        print("{}Copies old configs (.h) to the Configs directory and renames them to NAME.conf. The default config "
              "will be loaded after migrating",
              chatColor::label);
    } else if (action == "migrate") {
        migrate();
    } else {
        return executeNamed(action, args.at(2));
    }
    return true;
}

bool ConfigCommand::executeNamed(const std::string& action, const std::string& configName) {
    if (configName.empty()) {
        return false;
    }
    if (action == "load" || action == "l") {
        configManager().load(configName);
    } else if (action == "new" || action == "n") {
        configManager().load(configName, {.create = true});
    } else if (action == "delete" || action == "d") {
        configManager().remove(configName);
    } else if (action == "rename") {
        rename(configName);
    } else {
        return false;
    }
    return true;
}

void ConfigCommand::migrate() {
    if (configManager().migrate()) {
        print("{}Successfully migrated configs!", chatColor::success);
    } else {
        print("{}Failed to migrate configs", chatColor::error);
    }
}

void ConfigCommand::list() {
    const std::vector<std::string> files = configFiles();
    if (files.empty()) {
        print("{}No configs found", chatColor::error);
    } else {
        printNames(fmt::format("{}Configs: {}", chatColor::label, chatColor::success), files);
    }
}

void ConfigCommand::rename(const std::string& newName) {
    const std::string oldName = configManager().name();
    configManager().rename(newName);
    print("{}Renamed {}{} {}to {}{}", chatColor::success, chatColor::label, oldName, chatColor::success,
          chatColor::label, newName);
}

std::vector<std::string> ConfigCommand::getCompletions(const Arguments& args) const {
    if (args.size() == 2) {
        return {"load", "new", "save", "delete", "migrate", "list", "rename"};
    }
    std::vector<std::string> names;
    if (args.size() == 3 && (args[1] == "load" || args[1] == "l" || args[1] == "delete" || args[1] == "d")) {
        for (const std::string& file : configFiles()) {
            names.push_back(file.substr(0, file.size() - configEnding[0].size()));
        }
    }
    return names;
}

} // namespace velmor
