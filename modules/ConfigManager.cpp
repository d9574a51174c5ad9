#include "modules/ConfigManager.h"

#include "core/Chat.h"
#include "core/ClientPaths.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/platform/ReplaceFile.h"
#include "modules/CommandPrefix.h"
#include "modules/ModuleManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr char defaultPrefix = '.';
/// Some hundred times what all modules together write.
constexpr std::uintmax_t largestFile = 8U * 1024 * 1024;
/// A config is nested four deep. The JSON library copies and writes values by recursion, and a file of brackets alone
/// would use up the stack.
constexpr std::size_t deepestNesting = 64;

nlohmann::json emptyDocument() {
    return {{"from", "Velmor"}};
}

/// Null for a name that leads out of the folder, or that no file can have.
std::optional<fs::path> configPath(const std::string& name) {
    const bool isFileName = std::none_of(name.begin(), name.end(), [](char character) {
        return character == '/' || character == '\\' || character == ':' || static_cast<unsigned char>(character) < ' ';
    });
    if (!isFileName || name == "." || name == "..") {
        return std::nullopt;
    }
    return ClientPaths::configs() / (name + ".conf");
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
    if (!fs::is_regular_file(file, failure)) {
        throw std::runtime_error("it is no file");
    }
    if (fs::file_size(file, failure) > largestFile) {
        throw std::runtime_error("it is too big");
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad() || !stream.is_open()) {
        throw std::runtime_error("it can't be opened");
    }
    if (nestingDepth(text.view()) > deepestNesting) {
        throw std::runtime_error("it is nested too deep");
    }
    return std::move(text).str();
}

/// Frees the name `file`, keeping what it names under another. False if it still stands there.
bool moveAside(const fs::path& file) {
    std::error_code failure;
    for (int number = 1;; ++number) {
        fs::path aside = file;
        aside += number == 1 ? ".broken" : ".broken" + std::to_string(number);
        const fs::file_type taken = fs::symlink_status(aside, failure).type();
        if (taken == fs::file_type::not_found || taken == fs::file_type::none) {
            fs::rename(file, aside, failure);
            return !failure || failure == std::errc::no_such_file_or_directory;
        }
    }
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
        load("default", true, false, false);
    } catch (const std::exception& error) {
        logLine(fmt::format(fmt::runtime(scrambled<"The configuration was not taken over whole: {}">()), error.what()));
    }
}

void ConfigManager::load(std::string newName, bool create, bool skipSave, bool reset) {
    const std::optional<fs::path> file = configPath(newName);
    ClientPaths::ensureDirectory(ClientPaths::configs());
    std::error_code failure;
    const bool exists = file && fs::exists(*file, failure);
    if (!file || (!exists && !create)) {
        printChat(fmt::format("{}Could not load config {}{}{}!", chatColor::error, chatColor::name, newName,
                              chatColor::error));
        return;
    }
    if (newName != currentName && !skipSave) {
        save();
    }
    currentName = std::move(newName);
    fileIsDamaged = false;
    if (exists) {
        readDocument(*file);
        applyDocument();
    }
    if (reset) {
        resetAll();
    }
    if (create) {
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
    // Until all of it has gone over.
    const bool wasDamaged = std::exchange(fileIsDamaged, true);
    std::exception_ptr moduleError;
    try {
        moduleManager().loadAll(*document);
    } catch (const std::exception&) {
        moduleError = std::current_exception();
    }
    applyPrefix();
    if (moduleError) {
        std::rethrow_exception(moduleError);
    }
    fileIsDamaged = wasDamaged;
}

void ConfigManager::applyPrefix() {
    writeRelaxed(commandPrefix, defaultPrefix);
    const auto stored = document->find("prefix");
    if (stored != document->end()) {
        const auto text = stored->get<std::string>();
        writeRelaxed(commandPrefix, text.empty() ? defaultPrefix : text.front());
    }
}

void ConfigManager::resetAll() {
    *document = emptyDocument();
    writeRelaxed(commandPrefix, defaultPrefix);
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
        printChat(fmt::format("{}Could not delete config {}{}{}!", chatColor::error, chatColor::name, name,
                              chatColor::error));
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
            fs::copy_file(entry.path(), ClientPaths::configs() / (entry.path().stem().string() + ".conf"),
                          fs::copy_options::overwrite_existing);
        }
    }
    load("default", true, true, false);
    return true;
}

void ConfigManager::saveAs(std::string newName) {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    if (!configPath(newName)) {
        printChat(fmt::format("{}Could not save config {}{}{}!", chatColor::error, chatColor::name, newName,
                              chatColor::error));
        return;
    }
    fileIsDamaged = fileIsDamaged && newName == currentName;
    currentName = std::move(newName);
    save();
}

void ConfigManager::save() {
    ClientPaths::ensureDirectory(ClientPaths::configs());
    logLine(fmt::format(fmt::runtime(scrambled<"Saving the config {}">()), currentName));
    moduleManager().saveAll(*document);
    (*document)["prefix"] = std::string(1, readRelaxed(commandPrefix));

    // A prefix of one byte need not be a character; the library would throw for it.
    const std::string text = document->dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const fs::path file = *configPath(currentName);
    fileIsDamaged = fileIsDamaged && !moveAside(file);
    if (fileIsDamaged || !replaceFile(file, text)) {
        logLine(scrambled<"Could not write the config">());
    }
    printChat(fmt::format("{}Successfully saved config {}{}{}!", chatColor::success, chatColor::name, currentName,
                          chatColor::success));
}

} // namespace velmor
