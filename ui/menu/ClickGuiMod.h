#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// The menu, as a module: it is on while the menu is open. Its settings are the menu's theme and habits.
class ClickGuiMod final : public Module {
public:
    static constexpr std::string_view className = "ClickGuiMod";

    ClickGuiMod();

    [[nodiscard]] std::string_view getName() const override { return "ClickGui"; }
    [[nodiscard]] bool isListed() const override { return false; }

    /// The mouse is the menu's while it is open, and the play's again when it closes.
    void onEnable() override;
    void onDisable() override;
    void onRender(UiRenderContext* context) override;
    void onTick(GameMode* gameMode) override;

    /// A key code. Takes the client out of the game.
    std::int32_t ejectKey{35}; // End
    bool showTooltips{true};
    EnumChoices category{this};

    // Fractions are of the game window's width or height, sizes in UI units, "smoothness" the step of an arc in
    // degrees.
    Color accentColor{1, 1, 1, 0.15F};
    Color accentOutlineColor{1, 1, 1, 0.45F};
    float accentHoverOpacity{0.35F};
    float guiWidth{0.75F};
    float guiHeight{0.75F};
    float moduleSectionTop{0.1F};
    float moduleSectionLeft{0.2F};
    float roundingRadius{8.4F};
    float roundingSmoothness{10};
    float roundingOutlineSize{1};

    bool customBackground{};
    float backgroundOpacity{0.5F};
    Color backgroundColor{0, 0, 0, 0.65F};
    Color backgroundOutlineColor{0, 0, 0, 0.85F};
    Color lightBackdropColor{0.75F, 0.75F, 0.75F, 0.25F};
    Color darkBackdropColor{0.25F, 0.25F, 0.25F, 0.75F};

    bool overrideModules{};
    Color moduleColor{1, 1, 1, 0.15F};
    Color moduleOutlineColor{1, 1, 1, 0.45F};
    float moduleHoverOpacity{0.35F};
    std::int32_t modulesPerRow{4};
    std::int32_t modulesPerColumn{3};
    float modulePadding{10};
    float moduleCornerRadius{4.2F};

    bool overrideConfigs{};
    Color configColor{1, 1, 1, 0.15F};
    Color configOutlineColor{1, 1, 1, 0.45F};
    float configHoverOpacity{0.35F};
    std::int32_t configsPerRow{5};
    std::int32_t configsPerColumn{4};
    float configPadding{10};
    float configCornerRadius{4.2F};

    bool overrideSettings{};
    Color settingsColor{1, 1, 1, 0.15F};
    Color settingsOutlineColor{1, 1, 1, 0.45F};
    float settingsCornerRadius{3.4F};

    bool overrideButtons{};
    Color buttonColor{1, 1, 1, 0.15F};
    Color buttonOutlineColor{1, 1, 1, 0.45F};
    float buttonHoverOpacity{0.35F};
    Color enabledColor{0.25F, 0.9F, 0.25F, 1};
    Color disabledColor{0.9F, 0.25F, 0.25F, 1};
    Color blockedColor{0.5F, 0.5F, 0.5F, 1};
    float hoverBrightness{1.1F};
    float buttonCornerRadius{4.2F};

    bool disableOnMove{};
    bool disableOnDamage{};
    bool displayNew{true};
    bool openAnimation{true};

    bool mousePositionFix{true};
    bool injectNotification{true};
    bool ignoreF1{};

    // The opening, stepped by each frame of the menu from 0 to the alphas of the backdrop's colours, and to 1.
    float backdropAlphaLight{};
    float backdropAlphaDark{};
    float openScale{};
    /// Set by a page that has the menu stay open through the load of a config: the next onEnable() doesn't play the
    /// opening again.
    bool reopen{};

private:
    void warnOfMissingBackground();

    void declareGeneral();
    void declareBackground();
    void declareModules();
    void declareConfigs();
    void declareSettings();
    void declareButtons();
    void declareBehaviour();

    bool backgroundWarned_{};
};

} // namespace velmor
