#include "core/base/Hashing.h"
#include "core/platform/PlainCode.h"
#include "sandbox/entries/Entries.h"
#include "tests/client/ClientFixture.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace velmor::test {
namespace {

using nlohmann::json;

struct Part {
    const char* name;
    const void* place;
};

// What modules change or replace of how the game looks.
const Part parts[]{
#define GAME_FUNCTION(name, ...) {#name, reinterpret_cast<const void*>(&game_##name)},
#define GAME_CALL_TARGET(name, ...) {#name, reinterpret_cast<const void*>(&game_##name)},
#define GAME_OBJECT(name, ...)
#define GAME_TABLE(name)
#define GAME_CODE(name, length) {#name, code_##name},
#include "core/host/functions/Code.inc"
#include "core/host/functions/Items.inc"
#include "core/host/functions/World.inc"
};

/// Code has no shadow that a sanitizer could write to.
VELMOR_PLAIN_CODE void flipByte(unsigned char* place) {
    *place ^= 0xFF;
}

/// As long as this lives, the game's code has no mark of that name by which it could be found.
class WithoutMark {
public:
    explicit WithoutMark(const Part& part) {
        constexpr std::size_t farthest = 40;
        const std::uint32_t tag = fnv1a32(part.name);
        const auto* const mark = reinterpret_cast<const unsigned char*>(&tag);
        const auto* const start = static_cast<const unsigned char*>(part.place);
        place_ = const_cast<unsigned char*>(std::search(start, start + farthest, mark, mark + sizeof tag));
        EXPECT_NE(place_, start + farthest) << part.name;
        flip();
    }
    ~WithoutMark() { flip(); }
    WithoutMark(const WithoutMark&) = delete;
    WithoutMark& operator=(const WithoutMark&) = delete;

private:
    void flip() const {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        auto* const start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(place_) / page * page);
        EXPECT_EQ(::mprotect(start, 2 * page, PROT_READ | PROT_WRITE | PROT_EXEC), 0);
        flipByte(place_);
        EXPECT_EQ(::mprotect(start, 2 * page, PROT_READ | PROT_EXEC), 0);
    }

    unsigned char* place_;
};

/// A game of a build in which something can't be found.
class MissingPartsTest : public ClientTest {
protected:
    /// What the game computed for a frame with all modules on.
    json viewWithAll() {
        std::filesystem::remove_all(root() / "Configs");
        json plain;
        for (const char* const module : {"GlintColor", "FogColor", "HurtColor"}) {
            plain[module]["Rainbow"] = false;
        }
        plain["NightMode"]["enabled"] = false;
        writeConfig(plain);
        play("set time.system 1704110400000");
        startInWorld();
        play("set player.position [0.5, 90, 0.5]\nset player.onFire true\nset player.headBlock 4\n"
             "give 0 diamond_sword enchanted=true\nspawn pig 2 90 5 hurtTime=1000\nspawn arrow 1 90 5\n"
             "aim block 0 88 3 1");
        play("spawn item 3 90 6 item=\"stone\" onGround=true\nspawn tnt 4 90 6\nrun 1");
        switchAllOn();
        play("set level.time 1000\nset player.position [0.5, 90, 0.5]\nset player.rotation [0, 0]\nrun 6");
        json seen = view();
        eject();
        run("world leave");
        // Which are another number each time, or follow from where he has fallen to.
        for (const char* const count :
             {"frames", "ticks", "worldFrames", "containerUpdates", "playerEvents", "contentRebuilds",
              "lastPacketHandled", "sounds", "animationTick", "cameraPosition"}) {
            seen.erase(count);
        }
        return seen;
    }
};

TEST_F(MissingPartsTest, OneFeatureIsDeadAndNoOther) {
    const json whole = viewWithAll();
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        json without;
        {
            const WithoutMark gone(part);
            without = viewWithAll();
        }
        EXPECT_EQ(codeState().at("text"), true);
        std::string changed;
        int count = 0;
        for (const auto& [member, value] : whole.items()) {
            if (without.at(member) != value) {
                changed += member + ' ';
                ++count;
            }
        }
        // Where the world is seen from decides on what is computed of it.
        const bool isPerspective = std::strcmp(part.name, "cameraPerspective") == 0;
        EXPECT_LE(count, isPerspective ? 6 : 2) << changed;
        ASSERT_FALSE(HasFatalFailure());
    }
}

} // namespace
} // namespace velmor::test
