#include "sandbox/script/GameCode.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/script/Json.h"

#include <algorithm>
#include <cstring>

#include <link.h>

namespace sandbox {
namespace {

struct CodePlace {
    const char* role;
    const void* place;
    std::size_t length;
};

constexpr CodePlace codePlaces[]{
#define GAME_FUNCTION(name, ...)
#define GAME_CALL_TARGET(name, ...)
#define GAME_OBJECT(name, ...)
#define GAME_TABLE(name)
#define GAME_CODE(name, length) {#name, velmor::code_##name, length},
#include "core/host/functions/Code.inc"
#undef GAME_FUNCTION
#undef GAME_CALL_TARGET
#undef GAME_OBJECT
#undef GAME_TABLE
#undef GAME_CODE
};

std::vector<std::byte> copyOf(const std::byte* place, std::size_t length) {
    std::vector<std::byte> bytes(length);
    std::memcpy(bytes.data(), place, length);
    return bytes;
}

} // namespace

bool GameCode::Stretch::isOriginal() const {
    return std::memcmp(place, bytes.data(), bytes.size()) == 0;
}

GameCode::GameCode() {
    for (const CodePlace& code : codePlaces) {
        const auto* const place = static_cast<const std::byte*>(code.place);
        sites_.push_back({code.role, place, copyOf(place, code.length)});
    }
    // The first object that is told of is the executable itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* self) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& segment = info->dlpi_phdr[i];
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0) {
                    const auto* const place = reinterpret_cast<const std::byte*>(info->dlpi_addr + segment.p_vaddr);
                    static_cast<GameCode*>(self)->text_.push_back({nullptr, place, copyOf(place, segment.p_filesz)});
                }
            }
            return 1;
        },
        this);
}

std::vector<GameCode::Site> GameCode::sites() const {
    std::vector<Site> result;
    for (const Stretch& site : sites_) {
        result.push_back({site.role, inHex({site.place, site.bytes.size()}), site.isOriginal()});
    }
    return result;
}

bool GameCode::isOriginal() const {
    return std::all_of(text_.begin(), text_.end(), [](const Stretch& stretch) { return stretch.isOriginal(); });
}

} // namespace sandbox
