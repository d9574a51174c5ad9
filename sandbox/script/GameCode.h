#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sandbox {

/// The game's machine code as it was when this was made, to be compared with what stands there now.
class GameCode {
public:
    GameCode();

    struct Site {
        std::string role;
        /// In hex.
        std::string bytes;
        bool original{};
    };
    /// The stretches that modules patch.
    [[nodiscard]] std::vector<Site> sites() const;
    /// Whether all code of the executable is as it was.
    [[nodiscard]] bool isOriginal() const;

private:
    struct Stretch {
        const char* role; ///< Null: not one of the patch sites.
        const std::byte* place;
        std::vector<std::byte> bytes;

        [[nodiscard]] bool isOriginal() const;
    };

    std::vector<Stretch> sites_;
    std::vector<Stretch> text_;
};

} // namespace sandbox
