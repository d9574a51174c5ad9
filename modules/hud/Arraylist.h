#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The modules that are on, down the right edge of the window with the widest first. A row slides in when its module is
/// switched on, and out again afterwards; a click on it switches the module.
class Arraylist final : public Module {
public:
    static constexpr std::string_view className = "Arraylist";

    Arraylist();

    [[nodiscard]] std::string_view getName() const override { return "Arraylist"; }
    void onRenderHud(UiRenderContext* context) override;

    /// In which the colours go round once.
    float colorSpeedSeconds{2};
    float saturation{0.5F};
    bool background{true};
    bool clickToggle{true};
    bool keybinds{true};
    float opacity{0.8F};
    Color color{1, 1, 1, 1};

private:
    struct Row {
        /// Lives as long as this module does.
        Module* module{};
        std::string label;
        /// What the label was made of: the module's name, and its key if that is shown or else 0.
        std::string name;
        std::int32_t key{};
        /// Of the label, in UI units.
        float width{};
        /// At the start of this frame.
        bool enabled{};
    };
    /// The mouse in this frame.
    struct Mouse {
        Vec2 place;
        bool isFree;
        bool isDown;
        bool isPressed;
    };

    /// Fills `shown_`.
    void collectRows();
    void label(Row& row) const;
    [[nodiscard]] Mouse readMouse();
    void drawBackground(const Row& row, const Row* next, const RectF& rect, Mouse& mouse) const;

    const std::string keyFormat_;
    bool leftWasDown_{};
    /// One for each module that may have a row, in the manager's order; made in the first frame.
    std::vector<Row> rows_;
    /// Those that have one in this frame, in the order of the list.
    std::vector<Row*> shown_;
};

} // namespace velmor
