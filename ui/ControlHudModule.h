#pragma once

#include "core/host/ControlTree.h"
#include "ui/HudModule.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmor {

class UiControl;

/// An element that stands for a control of the game's own HUD. The game goes on drawing it; the element tells it where.
///
/// The control is the game's and may go at any time, with its tree: it is held weakly, and looked for anew once it has
/// gone. Until it was found and the game has laid it out, the element neither moves it nor is moved itself. Render
/// thread, but for a drag and for a config that loads, as all elements.
class ControlHudModule : public HudModule {
public:
    void onRender(UiRenderContext* context) override;
    /// Leaves the control where the game had it.
    void onDisable() override;
    void renderInEditor(bool selected) override;
    [[nodiscard]] Vec2 getSize() const override;
    /// Not before the control's place is known.
    void clampToScreen() override;

    bool move{true};

protected:
    /// `label` stands on the element in the HUD editor.
    ControlHudModule(const std::string& description, std::string label, std::string controlName);
    void addMove(const std::string& description);

    /// The name by which the control is looked for.
    [[nodiscard]] virtual const std::string& controlName() const { return controlName_; }
    /// Once for each time that the control is found.
    virtual void onCapture(const UiControl& captured);
    /// Gives the control what it is to have beside its place, in every frame.
    virtual void restyle(UiControl& shown);
    /// Puts the control at a place in its parent.
    virtual void applyPosition(UiControl& moved, Vec2 place);

    [[nodiscard]] std::shared_ptr<UiControl> heldControl() const { return control_.lock(); }
    Descendants descendants;

private:
    [[nodiscard]] std::shared_ptr<UiControl> findOwnControl();
    void follow(UiControl& control);
    void capture(UiControl& control);
    void followGame(const UiControl& control);
    /// Gives the element a place of the screen.
    void placeAt(Vec2 place);
    void put(UiControl& control, Vec2 place);
    void release();

    const std::string label_;
    const std::string controlName_;

    std::weak_ptr<UiControl> control_;
    /// The tree that the control was last looked for in, and when.
    std::weak_ptr<UiControl> root_;
    std::int64_t searchMillis_{};
    Vec2 controlSize_{-1, -1};
    /// Where the game has the control.
    Vec2 homePosition_{-1, -1};
    /// Where the control was left; anywhere else, the game has laid it out anew.
    Vec2 leftAt_{-1, -1};
    /// Home and size are known.
    bool captured_{};
    /// `move` in the frame before.
    bool lastMove_{};
};

} // namespace velmor
