#include "sandbox/game/WordFilter.h"

#include <array>
#include <string_view>

namespace sandbox {

std::string masked(std::string text) {
    constexpr std::array<std::string_view, 3> words{"blast", "darn", "heck"};
    for (const std::string_view word : words) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
            text.replace(at, word.size(), word.size(), '*');
        }
    }
    return text;
}

} // namespace sandbox
