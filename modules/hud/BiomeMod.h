#pragma once

#include "ui/TextModule.h"

#include <string>
#include <string_view>

namespace velmor {

/// The biome around the player, with its name in its own colour.
class BiomeMod final : public TextModule {
public:
    static constexpr std::string_view className = "BiomeMod";

    BiomeMod();

    [[nodiscard]] std::string_view getName() const override { return "Biome"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 125); }
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    bool biomeColor{true};

private:
    void appendValue(std::string& text) const override;
    /// What stands before the name.
    void appendLabel(std::string& text) const;

    const std::string greyBracket_;
};

} // namespace velmor
