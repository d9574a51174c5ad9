#include "tests/sandbox/script/Script.h"

#include "sandbox/entries/Entries.h"

#include <cstring>
#include <functional>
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
    const auto displacement = static_cast<std::int32_t>(reinterpret_cast<const unsigned char*>(&target) - place - 4);
    Bytes bytes(sizeof(displacement));
    std::memcpy(bytes.data(), &displacement, sizeof(displacement));
    return bytes;
}

struct Case {
    const char* role;
    const unsigned char* place;
    Bytes replacement;
    /// What can be seen, with the original code and with the replaced one.
    std::function<std::string(Script&)> look;
    const char* original;
    const char* replaced;
};

TEST(PatchSites, EachHasItsEffectOnlyAsLongAsItsBytesStand) {
    const auto turned = [](Script& s) {
        s("set player.rotation [0,0]");
        s("mouse turn 100 0");
        return s("get player.rotation")["value"].dump();
    };
    const std::vector<Case> cases{
        {"fovBoundsCode", velmor::code_fovBoundsCode, noOperations(16),
         [](Script& s) { return s.view("fieldOfView").dump(); }, "110.0", "200.0"},
        {"playerTurnCode", velmor::code_playerTurnCode, noOperations(4), turned, "[0.0,12.5]", "[0.0,0.0]"},
        {"viewBobCode", velmor::code_viewBobCode, displacementTo(noAmplitude, velmor::code_viewBobCode),
         [](Script& s) { return std::string(s.view("bob") == 0 ? "still" : "bobs"); }, "bobs", "still"},
        {"fireOverlayCode", velmor::code_fireOverlayCode, noOperations(5),
         [](Script& s) { return std::string(s.view("fireOverlay").is_null() ? "none" : "burns"); }, "burns", "none"},
        {"hurtCameraCode",
         velmor::code_hurtCameraCode,
         {0xC3, 0x90, 0x90, 0x90, 0x90},
         [](Script& s) { return std::string(s.view("cameraRoll") == 0 ? "upright" : "leans"); },
         "leans",
         "upright"},
        {"thirdPersonCrosshairCode", velmor::code_thirdPersonCrosshairCode, noOperations(6),
         [](Script& s) {
             s("set options.3 1");
             const std::string drawn = s.view("crosshair").dump();
             s("set options.3 0");
             return drawn;
         },
         "false", "true"},
    };
    Script script;
    script("world enter");
    script("set options.49 200");
    script("key 87 down");
    script("run 10");
    script("key 87 up");
    script("run 10");
    script("set player.onFire true");
    const auto code = [&](const std::string& role) {
        const auto answer = script("query code");
        for (const auto& site : answer["sites"]) {
            if (site["role"] == role) {
                return std::pair<bool, bool>(site["original"], answer["text"]);
            }
        }
        ADD_FAILURE() << "no site " << role;
        return std::pair(false, false);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        script("set player.hurtTime 5");
        EXPECT_EQ(c.look(script), c.original);
        const Bytes before = patch(c.place, c.replacement);
        EXPECT_EQ(code(c.role), std::pair(false, false));
        script("set player.hurtTime 5");
        EXPECT_EQ(c.look(script), c.replaced);
        patch(c.place, before);
        EXPECT_EQ(code(c.role), std::pair(true, true));
        script("set player.hurtTime 5");
        EXPECT_EQ(c.look(script), c.original);
    }
}

} // namespace
} // namespace sandbox
