#include "sandbox/game/Materials.h"

namespace sandbox {
namespace {

// Multiplies before it mixes in the byte, which is taken with its sign.
std::uint64_t hashOf(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char character : name) {
        hash = hash * 0x100000001b3 ^ static_cast<std::uint64_t>(static_cast<signed char>(character));
    }
    return hash;
}

} // namespace

velmor::Material* Materials::find(std::uint64_t hash, const std::string& name) {
    if (name.empty() || hash != hashOf(name)) {
        return nullptr;
    }
    auto& entry = entries_[hash];
    if (entry == nullptr) {
        entry = std::make_unique<Entry>();
        entry->name = name;
    }
    return entry.get();
}

} // namespace sandbox
