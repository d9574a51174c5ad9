#pragma once

#include "ui/FontHudModule.h"

#include <string>

namespace velmor {

/// An element that shows one line of text with one value. The family's look stands here; a member gives its value, and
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
    /// `label` is what stands before the value while "Prefix" is on.
    TextModule(const std::string& description, std::string label, std::uint32_t category = 0);
    void addSize();
    void addBrackets();

    /// Appends the value. One that appends nothing, as most do without a player, has nothing drawn at all.
    virtual void appendValue(std::string& text) const = 0;
    [[nodiscard]] virtual bool showsLabel() const { return prefix; }

    [[nodiscard]] const std::string& label() const { return label_; }
    /// Size of an element with a text of that width.
    [[nodiscard]] Vec2 sizeAround(float width) const;
    /// Width and height that the background adds in all.
    [[nodiscard]] float backgroundPad() const;
    /// Where the text begins inside the background, on both axes.
    [[nodiscard]] float textInset() const;
    /// For an element of that size at its position. Gives the place of the text.
    Vec2 drawBackground(Vec2 extent) const;
    /// Moves the family's rainbow on, whether this element shows it or not.
    [[nodiscard]] Color textColor() const;

private:
    void appendLine(std::string& line) const;
    void drawPlainOutline(const RectF& rect) const;

    const std::string label_;
};

} // namespace velmor
