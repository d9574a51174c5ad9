#pragma once

#include "core/Client.h"
#include "core/detours/DetourGroups.h"
#include "core/detours/InstallHooks.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/RegisterSignatures.h"
#include "core/signatures/SignatureRegistry.h"
#include "modules/ModuleManager.h"
#include "sandbox/script/ScriptRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace velmor::test {

/// The game with all hooks on it, and the test's own modules. The game goes first, so that its code is its own at the
/// end.
class HookedGameTest : public testing::Test {
protected:
    explicit HookedGameTest(void (*addModules)(ModuleManager&)) {
        registerSignatures();
        SignatureRegistry::instance().resolveAll();
        hookLibraryInit();
        GameMain& main = *(*game::gameAppPointer())->app->main;
        client.gameMain = &main;
        client.gameClient = main.clients()[0];
        moduleManager().initModules(addModules);
        installHooks();
        enableAllHooks();
    }
    ~HookedGameTest() override {
        disableAllHooks();
        hookLibraryUninit();
        waitUntilHooksUnused({});
        clearPacketHooks();
        moduleManager().removeAll();
        moduleManager().releaseRetired();
    }

    nlohmann::json run(const std::string& command) {
        auto answer = nlohmann::json::parse(runner_.execute(command));
        EXPECT_TRUE(answer.at("ok").get<bool>()) << command << ": " << answer.dump();
        return answer;
    }

private:
    sandbox::ScriptRunner runner_{{{1280, 720}, 2, sandbox::FontMode::Fixed}};
};

} // namespace velmor::test
