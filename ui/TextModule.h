#pragma once

#include "ui/FontHudModule.h"

#include <string>

namespace velmor {

/// An element that shows one line of text with one value. The family's look stands here; a member gives its text, and
/// declares "Size" and "Brackets" last, with what it has of its own around them.
class TextModule : public FontHudModule {
public:
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    bool shadow{true};
    bool rainbow{};
    Color color{200 / 255.0F, 200 / 255.0F, 200 / 255.0F, 1.0F};
    bool prefix{true};
    bool background{true};
    Color backgroundColor{177 / 255.0F, 4 / 255.0F, 249 / 255.0F, 1.0F};
    bool outline{};
    float outlineSize{2.0F};
    Color outlineColor{127 / 255.0F, 4 / 255.0F, 180 / 255.0F, 1.0F};
    bool roundCorners{true};
    /// The step of an arc in degrees.
    float roundness{10.0F};
    /// In UI units at a size of 1.
    float radius{4.2F};
    float size{1.0F};
    bool brackets{true};

protected:
    explicit TextModule(const std::string& description, std::uint32_t category = 0);
    void addSize();
    void addBrackets();

    /// What is shown, without the brackets.
    [[nodiscard]] virtual std::string text() const = 0;

    /// Width and height that the background adds in all.
    [[nodiscard]] float backgroundPad() const;
    /// Where the text begins inside the background.
    [[nodiscard]] float textInset() const;
    void drawBackground() const;
    /// Moves the family's rainbow on, whether this element shows it or not.
    [[nodiscard]] Color textColor() const;

private:
    [[nodiscard]] std::string bracketedText() const;
    void drawPlainOutline(const Vec2& position, const Vec2& extent) const;
};

} // namespace velmor
