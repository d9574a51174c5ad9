#include "core/Assets.h"

#include "core/ClientPaths.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmor {
namespace {

TEST(Assets, TheLogoIsFetchedWhereItIsMissingOrABrokenRemainder) {
    const test::TempFolder folder;
    setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);
    const std::string logo(500, 'L');
    const test::LoopbackServer good({{"/logo.png", test::Reply::ok(logo)}});
    const test::LoopbackServer without({});

    using Content = std::optional<std::string>;
    struct Case {
        const char* name;
        std::string server;
        Content before;
        Content after;
    };
    const std::string remainder(99, 'r');
    const std::string whole(100, 'w');
    const Case cases[] = {
        {"missing", good.address(), {}, logo},       {"99 bytes", good.address(), remainder, logo},
        {"100 bytes", good.address(), whole, whole}, {"99 bytes, nothing to be had", without.address(), remainder, {}},
        {"99 bytes, no server", "", remainder, {}},
    };
    for (const auto& [name, server, before, after] : cases) {
        SCOPED_TRACE(name);
        const auto icon = ClientPaths::images() / "icon.png";
        std::filesystem::remove_all(ClientPaths::root());
        if (before) {
            ClientPaths::ensureDirectory(ClientPaths::images());
            test::writeFile(icon, *before);
        }
        fetchAssets(server);
        EXPECT_EQ(std::filesystem::exists(icon) ? Content(test::readFile(icon)) : Content(), after);
        EXPECT_TRUE(std::filesystem::is_directory(ClientPaths::crosshair()));
        EXPECT_TRUE(std::filesystem::is_directory(ClientPaths::blockOverlay()));
    }
}

} // namespace
} // namespace velmor
