#include "modules/ConfigManager.h"

#include "core/Chat.h"
#include "core/ClientPaths.h"
#include "core/Log.h"
#include "core/base/FolderFiles.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/platform/Files.h"
#include "modules/CommandPrefix.h"
#include "modules/ModuleManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Some hundred times what all modules together write.
constexpr std::size_t largestFile = 8U * 1024 * 1024;
/// A config is nested four deep. The JSON library copies and writes values by recursion, and a file of brackets alone
/// would use up the stack.
constexpr std::size_t deepestNesting = 64;

nlohmann::json emptyDocument() {
    return {{"from", "Velmor"}};
}

/// Null for a name that leads out of the folder, or that no file can have.
std::optional<fs::path> configPath(const std::string& name) {
    return isFileName(name) ? std::optional(ClientPaths::configs() / (name + ".conf")) : std::nullopt;
}

std::size_t nestingDepth(std::string_view json) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char character = json[i];
        if (inText) {
            i += character == '\\' ? 1 : 0;
            inText = character != '"';
        } else if (character == '"') {
            inText = true;
        } else if (character == '{' || character == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((character == '}' || character == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

/// Throws with a reason for the log.
std::string readText(const fs::path& file) {
    std::error_code failure;
    std::optional<std::string> text = readWholeFile(file, largestFile, failure);
    if (!text) {
        throw std::system_error(failure);
    }
    if (nestingDepth(*text) > deepestNesting) {
        throw std::runtime_error(scrambled<"it is nested too deep">());
    }
    return std::move(*text);
}

/// A free name beside `file`.
fs::path brokenName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file;
        name += number == 1 ? ".broken" : ".broken" + std::to_string(number);
        std::error_code failure;
        const fs::file_type taken = fs::symlink_status(name, failure).type();
        if (taken == fs::file_type::not_found || taken == fs::file_type::none) {
            return name;
        }
    }
}

/// Puts `text` in the place of `file`, and what stands there under another name. False, with it back in its place, if
/// that can't be done.
bool replaceBroken(const fs::path& file, const std::string& text) {
    const fs::path place = followLinks(file).value_or(file);
    const fs::path aside = brokenName(place);
    std::error_code failure;
    fs::rename(place, aside, failure);
    if (failure && failure != std::errc::no_such_file_or_directory) {
        return false;
    }
    if (replaceFile(place, text)) {
        return true;
    }
    fs::rename(aside, place, failure);
    return false;
}

/// Throws a filesystem_error.
void copyConfig(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    const std::optional<std::string> text = readWholeFile(from, largestFile, failure);
    if (!text || !replaceFile(to, *text)) {
        throw fs::filesystem_error("copy_file", from, to,
                                   failure ? failure : std::make_error_code(std::errc::io_error));
    }
}

void saySaved(const std::string& name) {
    printChat(fmt::format("{}Successfully saved config {}{}{}!", chatColor::success, chatColor::name, name,
                          chatColor::success));
}

void sayCouldNot(const char* action, const std::string& name) {
    printChat(fmt::format("{}Could not {} config {}{}{}!", chatColor::error, action, chatColor::name, name,
                          chatColor::error));
}

ConfigManager manager;

} // namespace

ConfigManager& configManager() {
    return manager;
}

ConfigManager::ConfigManager() : document(std::make_unique<nlohmann::json>(emptyDocument())) {}
ConfigManager::~ConfigManager() = default;

void ConfigManager::init() {
    logLine(scrambled<"Loading the configuration">());
    try {
        load("default", {.create = true});
    } catch (const std::exception& error) {
        logLine(fmt::format(fmt::runtime(scrambled<"The configuration was not taken over whole: {}">()), error.what()));
    }
}

void ConfigManager::load(std::string newName, ConfigLoad how) {
    const std::optional<fs::path> file = configPath(newName);
    ClientPaths::ensureDirectory(ClientPaths::configs());
    std::error_code failure;
    const bool exists = file && fs::exists(*file, failure);
    const bool canBeLoaded = file && (exists || how.create);
    if (!canBeLoaded || (newName != currentName && !how.skipSave && !save())) {
        sayCouldNot("load", newName);
        return;
    }
    // Before anything is given up for a file that can't be made.
    if (!exists && !write(newName)) {
        sayCouldNot("save", newName);
        return;
    }
    currentName = std::move(newName);
    fileIsDamaged = false;
    if (exists) {
        readDocument(*file);
        applyDocument();
    }
    if (how.reset) {
        resetAll();
    }
    if (how.create) {
        save();
    }
    printChat(fmt::format("{}Successfully {} config {}{}{}!", chatColor::success, exists ? "loaded" : "created",
                          chatColor::name, currentName, chatColor::success));
    showOldConfigHint();
}

/// What stands in `document` afterwards is an object: the file's, or what could be read of it.
void ConfigManager::readDocument(const fs::path& file) {
    document->clear();
    try {
        // By the operator: unlike parse() it leaves what was read before a fault, and what follows the first value
        // alone.
        std::istringstream(readText(file)) >> *document;
    } catch (const std::exception& error) {
        fileIsDamaged = true;
        logLine(fmt::format(fmt::runtime(scrambled<"Could not read a config: {}">()), error.what()));
    }
    if (!document->is_object()) {
        fileIsDamaged = true;
        *document = nlohmann::json::object();
    }
    (*document)["from"] = "Velmor";
}

void ConfigManager::applyDocument() {
    std::vector<std::string> unread = moduleManager().loadAll(*document);
    if (!applyPrefix()) {
        logLine(scrambled<"The command prefix takes its default, what is stored is none">());
        unread.emplace_back("prefix");
    }
    if (!unread.empty()) {
        fileIsDamaged = true;
        printChat(fmt::format("{}Not all of config {}{}{} could be read. At their defaults: {}{}", chatColor::error,
                              chatColor::name, currentName, chatColor::error, chatColor::name,
                              fmt::join(unread, ", ")));
    }
}

/// False if what is stored is none.
bool ConfigManager::applyPrefix() {
    writeRelaxed(commandPrefix, defaultCommandPrefix);
    const auto stored = document->find("prefix");
    if (stored == document->end()) {
        return true;
    }
    const auto* const text = stored->get_ptr<const std::string*>();
    if (text == nullptr || (!text->empty() && !isCommandPrefix(text->front()))) {
        return false;
    }
    writeRelaxed(commandPrefix, text->empty() ? defaultCommandPrefix : text->front());
    return true;
}

void ConfigManager::resetAll() {
    *document = emptyDocument();
    writeRelaxed(commandPrefix, defaultCommandPrefix);
    moduleManager().loadAll(*document);
}

void ConfigManager::showOldConfigHint() {
    if (!oldConfigHintShown && currentName != "default") {
        oldConfigHintShown = true;
        printChat(fmt::format("{}Enter \"{}{}config load default{}\" to load your old config!", chatColor::hint,
                              chatColor::white, readRelaxed(commandPrefix), chatColor::hint));
    }
}

void ConfigManager::remove(const std::string& name) {
    const std::optional<fs::path> file = configPath(name);
    ClientPaths::ensureDirectory(ClientPaths::configs());
    std::error_code failure;
    if (!file || !fs::is_regular_file(*file, failure)) {
        sayCouldNot("delete", name);
    } else if (fs::remove(*file)) {
        printChat(fmt::format("{}Deleted config {}{}{}!", chatColor::success, chatColor::name, name, chatColor::error));
    } else {
        printChat(fmt::format("{}Failed to delete config {}{}{}!", chatColor::error, chatColor::name, name,
                              chatColor::error));
    }
}

void ConfigManager::rename(const std::string& newName) {
    const fs::path file = *configPath(currentName);
    const std::optional<fs::path> target = configPath(newName);
    // The system would overwrite another config without a word.
    std::error_code failure;
    if (!target || (newName != currentName && fs::exists(*target, failure))) {
        const std::errc reason = target ? std::errc::file_exists : std::errc::invalid_argument;
        throw fs::filesystem_error("rename", file, target.value_or(newName), std::make_error_code(reason));
    }
    fs::rename(file, *target);
    currentName = newName;
}

bool ConfigManager::migrate() {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    for (const fs::directory_entry& entry : fs::directory_iterator(ClientPaths::root())) {
        if (entry.is_regular_file() && entry.path().extension() == ".h") {
            copyConfig(entry.path(), ClientPaths::configs() / (entry.path().stem().string() + ".conf"));
        }
    }
    load("default", {.create = true, .skipSave = true});
    return true;
}

void ConfigManager::saveAs(std::string newName) {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    if (!configPath(newName) || !write(newName)) {
        sayCouldNot("save", newName);
        return;
    }
    currentName = std::move(newName);
    fileIsDamaged = false;
    saySaved(currentName);
}

bool ConfigManager::save(SaveNotice notice) {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    const bool written = write(currentName);
    fileIsDamaged = fileIsDamaged && !written;
    if (notice == SaveNotice::Chat) {
        written ? saySaved(currentName) : sayCouldNot("save", currentName);
    }
    return written;
}

/// Puts what is set at present into the file of the config `name`.
bool ConfigManager::write(const std::string& name) {
    logLine(fmt::format(fmt::runtime(scrambled<"Saving the config {}">()), name));
    moduleManager().saveAll(*document);
    (*document)["prefix"] = std::string(1, readRelaxed(commandPrefix));

    // A prefix of one byte need not be a character; the library would throw for it.
    const std::string text = document->dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const fs::path file = *configPath(name);
    const bool keepsOld = fileIsDamaged && name == currentName;
    // What is too big to be read again is worse than what is there.
    const bool written = text.size() <= largestFile && (keepsOld ? replaceBroken(file, text) : replaceFile(file, text));
    if (!written) {
        logLine(scrambled<"Could not write the config">());
    }
    return written;
}

} // namespace velmor
