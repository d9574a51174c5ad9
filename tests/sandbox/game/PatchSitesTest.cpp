#include "tests/sandbox/script/Script.h"

#include "sandbox/entries/Entries.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace sandbox {
namespace {

// Within reach of the game's code, as what a client allocates there has to be.
const float noAmplitude = 0;

using Bytes = std::vector<unsigned char>;

/// Overwrites a stretch of code, and gives what stood there.
Bytes patch(const unsigned char* place, const Bytes& bytes) {
    auto* const target = const_cast<unsigned char*>(place);
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto* const start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(target) / page * page);
    Bytes before(target, target + bytes.size());
    EXPECT_EQ(::mprotect(start, 2 * page, PROT_READ | PROT_WRITE | PROT_EXEC), 0);
    std::memcpy(target, bytes.data(), bytes.size());
    EXPECT_EQ(::mprotect(start, 2 * page, PROT_READ | PROT_EXEC), 0);
    return before;
}

Bytes noOperations(std::size_t length) {
    return Bytes(length, 0x90);
}

Bytes displacementTo(const float& target, const unsigned char* place) {
    Bytes bytes(4);
    const auto displacement = static_cast<std::int32_t>(reinterpret_cast<const unsigned char*>(&target) - place - 4);
    std::memcpy(bytes.data(), &displacement, bytes.size());
    return bytes;
}

struct Case {
    const char* role;
    const unsigned char* place;
    Bytes replacement;
    /// Of `query view`: what it is with the original code (empty: anything else), and with the replaced one.
    const char* seen;
    const char* original;
    const char* replaced;
};

TEST(PatchSites, EachHasItsEffectOnlyAsLongAsItsBytesStand) {
    const std::vector<Case> cases{
        {"fovBoundsCode", velmor::code_fovBoundsCode, noOperations(16), "fieldOfView", "110.0", "200.0"},
        {"viewBobCode", velmor::code_viewBobCode, displacementTo(noAmplitude, velmor::code_viewBobCode), "bob", "",
         "0"},
        {"fireOverlayCode", velmor::code_fireOverlayCode, noOperations(5), "fireOverlay", "", "null"},
        {"hurtCameraCode", velmor::code_hurtCameraCode, {0xC3, 0x90, 0x90, 0x90, 0x90}, "cameraRoll", "", "0"},
        {"thirdPersonCrosshairCode", velmor::code_thirdPersonCrosshairCode, noOperations(6), "crosshair", "false",
         "true"},
        {"playerTurnCode", velmor::code_playerTurnCode, noOperations(4), "turn", "12.5", "0"},
    };
    Script script;
    script("world enter");
    script("set options.49 200");
    script("key 87 down");
    script("run 10");
    script("key 87 up");
    script("run 10");
    script("set player.onFire true");
    const auto isOriginal = [&](const std::string& role) {
        const auto answer = script("query code");
        const auto& sites = answer["sites"];
        const auto site = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s["role"] == role; });
        EXPECT_EQ((*site)["original"], answer["text"]) << "nothing else is replaced";
        return answer["text"] == true;
    };
    const auto look = [&](const Case& c) {
        script("set player.hurtTime 5");
        script(std::string("set options.3 ") + (std::string(c.seen) == "crosshair" ? "1" : "0"));
        script("set player.rotation [0,0]");
        script("mouse turn 100 0");
        script("run 1");
        const auto turn = script("get player.rotation")["value"][1];
        const auto seen = std::string(c.seen) == "turn" ? turn : script.view(c.seen);
        return seen == 0 ? "0" : seen.dump();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        const std::string original = look(c);
        EXPECT_TRUE(*c.original == 0 ? original != c.replaced : original == c.original) << original;
        const Bytes before = patch(c.place, c.replacement);
        EXPECT_FALSE(isOriginal(c.role));
        EXPECT_EQ(look(c), c.replaced);
        patch(c.place, before);
        EXPECT_TRUE(isOriginal(c.role));
        EXPECT_NE(look(c), c.replaced);
    }
}

} // namespace
} // namespace sandbox
