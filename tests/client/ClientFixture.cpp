#include "tests/client/ClientFixture.h"

#include "tests/client/LoaderNotes.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace velmor::test {
namespace {

sandbox::GameSetup fixedSetup(const TempFolder& folder) {
    std::filesystem::create_directories(folder / "LocalState");
    setenv("LOCALAPPDATA", (folder / "LocalState").c_str(), 1);
    sandbox::GameSetup setup;
    setup.fonts = sandbox::FontMode::Fixed;
    return setup;
}

} // namespace

std::string playInANewProcess(const TempFolder& folder, const std::filesystem::path& script) {
    std::filesystem::create_directories(folder / "LocalState");
    const std::string command = "LOCALAPPDATA='" + (folder / "LocalState").string() +
                                "' '" SANDBOX_PROGRAM "' --font fixed --client '" VELMOR_LIBRARY "' --script '" +
                                script.string() + "'";
    std::FILE* const pipe = popen(command.c_str(), "r");
    std::string answers;
    char buffer[4096];
    for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
        answers.append(buffer, count);
    }
    EXPECT_EQ(pclose(pipe), 0) << script;
    return answers;
}

nlohmann::json on(nlohmann::json settings) {
    settings["enabled"] = true;
    return settings;
}

ClientTest::ClientTest() : runner_(fixedSetup(folder_)) {}

ClientTest::~ClientTest() {
    // The library writes into the folder until it has gone.
    const auto get = nlohmann::json::parse(runner_.execute("query code"));
    if (!get.value("text", true)) {
        runner_.execute("key 35 tap");
        runner_.execute("client wait");
    }
}

nlohmann::json ClientTest::run(const std::string& command) {
    auto answer = nlohmann::json::parse(runner_.execute(command));
    EXPECT_TRUE(answer.at("ok").get<bool>()) << command << ": " << answer.dump();
    return answer;
}

void ClientTest::play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        run(line);
    }
}

void ClientTest::bringIn() {
    forgetNotedLibrary();
    run(std::string("client ") + VELMOR_LIBRARY);
    noteLibrary(VELMOR_LIBRARY);
}

void ClientTest::loadClient() {
    bringIn();
    ASSERT_TRUE(run("client wait").at("loaded").get<bool>());
}

void ClientTest::startInWorld() {
    loadClient();
    play("world enter\nrun 2");
}

void ClientTest::start(const nlohmann::json& modules) {
    writeConfig(modules);
    startInWorld();
    run("run 4");
}

void ClientTest::switchAllOn() {
    play("chat .config save\nrun 1");
    nlohmann::json modules = config();
    for (auto& [name, module] : modules.items()) {
        if (module.is_object() && module.contains("enabled")) {
            module["enabled"] = name != "ClickGui";
        }
    }
    writeConfig(modules);
    play("chat .config load default\nrun 1");
}

void ClientTest::eject() {
    run("key 35 tap");
    ASSERT_FALSE(run("client wait").at("loaded").get<bool>());
}

std::vector<nlohmann::json> ClientTest::clientOps() {
    std::vector<nlohmann::json> ops;
    nlohmann::json frame = run("query frame");
    for (auto& op : frame.at("ops")) {
        if (op.at("by") == "client") {
            ops.push_back(std::move(op));
        }
    }
    return ops;
}

std::vector<std::string> ClientTest::clientTexts() {
    std::vector<std::string> texts;
    for (const auto& op : clientOps()) {
        if (op.at("op") == "text") {
            texts.push_back(op.at("text"));
        }
    }
    return texts;
}

std::string ClientTest::shown() {
    run("run 1");
    std::string all;
    for (const std::string& text : clientTexts()) {
        all += text + '\n';
    }
    return all;
}

nlohmann::json ClientTest::codeState() {
    return run("query code");
}

bool ClientTest::isChanged(const std::string& role) {
    const nlohmann::json state = codeState();
    const nlohmann::json& sites = state.at("sites");
    const auto site = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.at("role") == role; });
    return !site->at("original").template get<bool>();
}

nlohmann::json ClientTest::nextView() {
    run("run 1");
    return view();
}

std::filesystem::path ClientTest::root() const {
    return folder_.path() / "RoamingState" / "Velmor";
}

nlohmann::json ClientTest::config() const {
    return nlohmann::json::parse(file("Configs/default.conf"));
}

void ClientTest::writeConfig(const nlohmann::json& modules) const {
    nlohmann::json config = modules;
    config["ClickGui"].emplace("Inject notification", false);
    std::filesystem::create_directories(root() / "Configs");
    writeFile(root() / "Configs" / "default.conf", config.dump());
}

} // namespace velmor::test
