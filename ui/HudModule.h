#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velmor {

/// The corner of the window that a position is measured from. The numbers are those of the "Anchor" setting.
enum class Anchor : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

/// A module with a place on the screen.
///
/// `x` and `y` lead from the anchored corner to the element's top left corner, so on a right or bottom anchor they hold
/// the element's own size too; that is what keeps it in its corner when the window changes size. Both at -1 mean that
/// the element was never placed. Everything here is in UI units and belongs to the render thread, but for a config that
/// loads and a drag in the HUD editor.
class HudModule : public Module {
public:
    /// Gives an element that was never placed its place of first use.
    virtual void setDefaultPosition() {}
    /// At the element's position.
    virtual void render() {}
    /// What the HUD editor draws. The base adds an outline to render() if `selected`.
    virtual void renderInEditor(bool selected);
    /// (0, 0) while there is nothing to show. May be asked outside a frame.
    [[nodiscard]] virtual Vec2 getSize() const { return {}; }
    /// Whether a point of the screen is on the element; the right and the bottom edge are not.
    [[nodiscard]] virtual bool contains(float pointX, float pointY) const;

    [[nodiscard]] bool isHudElement() const override { return true; }
    [[nodiscard]] bool showsInArraylist() const override { return false; }

    /// Where the element's top left corner is on the screen.
    [[nodiscard]] Vec2 getPosition() const { return anchoredToAbsolute({x, y}); }
    [[nodiscard]] Vec2 anchoredToAbsolute(Vec2 offsets) const;
    /// The same for any anchor. It is its own inverse: a place on the screen gives offsets.
    [[nodiscard]] static Vec2 absoluteForAnchor(Anchor anchor, Vec2 offsets);
    /// Moves the element back into the window. One that is larger than the window keeps its far edge inside.
    virtual void clampToScreen();
    /// A frame one unit outside of the right and the bottom edge, red under the pointer. Nothing for a size of (0, 0).
    void drawEditorOutline() const;

    static constexpr float neverPlaced = -1.0F;
    float x{neverPlaced};
    float y{neverPlaced};
    EnumChoices anchor{this};

protected:
    void readOwn(const nlohmann::json& stored) override;
    void writeOwn(nlohmann::json& stored) const override;
    /// Back to never placed; the next frame gives the element its place of first use.
    void resetOwn() override;

    HudModule(std::int32_t defaultKey, std::uint32_t category, const std::string& description);

    /// The place of first use, for setDefaultPosition().
    void placeFirst(Anchor corner, float offsetX, float offsetY);
};

} // namespace velmor
