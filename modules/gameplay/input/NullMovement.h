#pragma once

#include "modules/Module.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

/// Of two opposite keys of the movement that are held at once, one counts: the latest, or the first.
class NullMovement final : public Module {
public:
    static constexpr std::string_view className = "NullMovement";

    NullMovement();

    [[nodiscard]] std::string_view getName() const override { return "NullMovement"; }

    /// A key event in play that is about to go to the game. Tells the game of the other key by `tellGame`, which is its
    /// own handler, and sets `*cancel` if the game is not to have the event. For a module that is on, on the input
    /// thread.
    void followKey(std::int32_t pressedKey, bool pressed, bool* cancel,
                   void (*tellGame)(std::int32_t key, bool pressed)) const;

    /// The first one counts.
    bool ignoreSecond{};
    bool forwardBackward{};
    bool leftRight{true};

private:
    const std::string forward_;
    const std::string back_;
    const std::string left_;
    const std::string right_;
};

} // namespace velmor
