#include "core/host/RegisterSignatures.h"

#include "core/base/Hashing.h"
#include "core/signatures/ScrambledPattern.h"
#include "core/signatures/SignatureRegistry.h"

#include <cstdint>
#include <string_view>

namespace velmor {
namespace {

struct Entry {
    std::uint64_t key;
    ScrambledPattern pattern;
};

template <std::size_t count>
void registerEntries(const Entry (&entries)[count]) {
    for (const Entry& entry : entries) {
        SignatureRegistry::instance().add(entry.key, entry.pattern.cells());
    }
}

// A stretch of code that modules patch may hold any bytes, since it may be patched when it is looked for.
consteval Pattern codeStretch(std::size_t length) {
    constexpr std::string_view text = "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? 0F 1F 84 00";
    return Pattern(text.substr(2 * (16 - length)));
}

// What stands at the start of a function, behind a call of one, or behind an instruction that names an object, is a
// no-op with a tag.
#define GAME_FUNCTION(name, ...) Entry{fnv1a64(#name), Pattern("0F 1F 84 00").tag(fnv1a32(#name))},
#define GAME_CALL_TARGET(name, ...) Entry{fnv1a64(#name), Pattern("E8 ? ? ? ? 0F 1F 84 00").tag(fnv1a32(#name))},
#define GAME_OBJECT(name, ...) Entry{fnv1a64(#name), Pattern("48 8B 05 ? ? ? ? 0F 1F 84 00").tag(fnv1a32(#name))},
#define GAME_TABLE(name) Entry{fnv1a64(#name), Pattern("48 8D 05 ? ? ? ? 0F 1F 84 00").tag(fnv1a32(#name))},
#define GAME_CODE(name, length) Entry{fnv1a64(#name), codeStretch(length).tag(fnv1a32(#name))},

void registerFrameSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/Frame.inc"
    };
    registerEntries(entries);
}

void registerWorldSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/World.inc"
    };
    registerEntries(entries);
}

void registerInterfaceSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/Interface.inc"
    };
    registerEntries(entries);
}

void registerInputSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/Input.inc"
    };
    registerEntries(entries);
}

void registerItemSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/Items.inc"
    };
    registerEntries(entries);
}

void registerCodeSignatures() {
    static constexpr Entry entries[]{
#include "core/host/functions/Code.inc"
    };
    registerEntries(entries);
}

} // namespace

void registerSignatures() {
    registerFrameSignatures();
    registerWorldSignatures();
    registerInterfaceSignatures();
    registerInputSignatures();
    registerItemSignatures();
    registerCodeSignatures();
}

} // namespace velmor
