#include "ui/menu/ClickGuiMod.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/ClientPaths.h"
#include "core/CurrentScreen.h"
#include "core/SystemHelpers.h"
#include "core/base/Relaxed.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/MenuImages.h"
#include "ui/menu/MenuWindow.h"

#include <utility>

namespace velmor {
namespace {

/// What the settings page shows for each value of "Category"; the last one shows nothing.
enum Category : std::uint8_t { General, Background, Modules, Configs, Settings, Buttons, Menu, Misc, Nothing };

constexpr std::int32_t openKey = 76; // L

} // namespace

ClickGuiMod::ClickGuiMod() : Module(openKey, 4, "The clickgui - toggle everything just by clicking on it!") {
    category.add("General GUI", General)
        .add("Background", Background)
        .add("Modules", Modules)
        .add("Configs", Configs)
        .add("Settings", Settings)
        .add("Buttons", Buttons)
        .add("ClickGUI", Menu)
        .add("Misc", Misc)
        .add(" ", Nothing);
    addKey("Eject", "Key used to eject the client", &ejectKey);
    addBool("Show Tooltips", "Shows this", &showTooltips);
    addEnum("Category", "What category of settings to change", &category, Nothing);
    declareGeneral();
    declareBackground();
    declareModules();
    declareConfigs();
    declareSettings();
    declareButtons();
    declareBehaviour();
}

void ClickGuiMod::onEnable() {
    if (!std::exchange(reopen, false)) {
        backdropAlphaLight = 0;
        backdropAlphaDark = 0;
        openScale = 0;
    }
    clickGuiInput.justOpened = true;
    // A config that is read at the start may have stored an open menu. The game is not to be touched then.
    if (readRelaxed(inputReady)) {
        client.gameClient->releaseMouse();
        findMenuImages();
        warnOfMissingBackground();
    }
}

void ClickGuiMod::warnOfMissingBackground() {
    if (!customBackground || backgroundWarned_ || !menuImages.background.empty()) {
        return;
    }
    backgroundWarned_ = true;
    printChat("Background file not found! Place your desired background as background.png in the directory copied to "
              "your clipboard. Press Win + R and paste the text, then press enter");
    copyToClipboard(ClientPaths::images().string());
}

void ClickGuiMod::onDisable() {
    leavePage();
    if (readRelaxed(inputReady) && currentScreen.name == screenName::hud) {
        client.gameClient->grabMouse();
    }
}

void ClickGuiMod::onRender(UiRenderContext* /*context*/) {
    // The game grabs the mouse again on occasions of its own.
    if (isMouseGrabbed() && currentScreen.name == screenName::hud) {
        client.gameClient->releaseMouse();
    }
}

void ClickGuiMod::onTick(GameMode* /*gameMode*/) {
    const LocalPlayer* const player = readLocalPlayer();
    if (readRelaxed(disableOnDamage) && player != nullptr && player->hurtTime != 0) {
        setEnabled(false);
    }
}

void ClickGuiMod::declareGeneral() {
    const auto shown = [this] { return category.currentIndex == General; };
    addColor("Accent color", "", &accentColor, shown);
    addColor("Accent outline color", "", &accentOutlineColor, shown);
    addFloat("Accent hover opac", "", &accentHoverOpacity, 0, 1, shown);
    addFloat("GUI width", "Width of the ClickGui relative to the game window", &guiWidth, 0.55F, 1, shown);
    addFloat("GUI height", "Height of the ClickGui relative to the game window", &guiHeight, 0.55F, 1, shown);
    addFloat("Module sect. top", "How far down the module section starts", &moduleSectionTop, 0.05F, 0.35F, shown);
    addFloat("Module sect. left", "How far right the module section starts", &moduleSectionLeft, 0.05F, 0.5F, shown);
    addFloat("Rounding radius", "Roundness of GUI corners", &roundingRadius, 0, 15, shown);
    addFloat("Rounding smoothness", "Smoothness of GUI corners (lower = smoother)", &roundingSmoothness, 0.5F, 20,
             shown);
    addFloat("Rounding outline size", "Outline size of GUI corners", &roundingOutlineSize, 0, 2, shown);
}

void ClickGuiMod::declareBackground() {
    const auto shown = [this] { return category.currentIndex == Background; };
    const auto withImage = [this] { return category.currentIndex == Background && customBackground; };
    const auto withoutImage = [this] { return category.currentIndex == Background && !customBackground; };
    addBool("Custom background", "Renders a custom background image. The background will get resized to the GUI size",
            &customBackground, shown);
    addFloat("Background opacity", "", &backgroundOpacity, 0, 1, withImage);
    addColor("BG color", "", &backgroundColor, withoutImage);
    addColor("BG outline color", "", &backgroundOutlineColor, withoutImage);
    addColor("Light backdrop color", "", &lightBackdropColor, shown);
    addColor("Dark backdrop color", "", &darkBackdropColor, shown);
}

// The blanks behind "Override accent" tell the four settings of that label apart in the config.

void ClickGuiMod::declareModules() {
    const auto shown = [this] { return category.currentIndex == Modules; };
    const auto overridden = [this] { return category.currentIndex == Modules && overrideModules; };
    addBool("Override accent ", "Set a different color for modules", &overrideModules, shown);
    addColor("Module color", "", &moduleColor, overridden);
    addColor("Module outline color", "", &moduleOutlineColor, overridden);
    addFloat("Module hover opac", "", &moduleHoverOpacity, 0, 1, overridden);
    addInt("Modules per row", "Number of modules shown in one row", &modulesPerRow, 2, 10, shown);
    addInt("Modules per col", "Number of modules shown in one column", &modulesPerColumn, 2, 10, shown);
    addFloat("Padding", "Space between each module", &modulePadding, 0, 20, shown);
    addFloat("Corner radius", "Roundness of module corners", &moduleCornerRadius, 0, 10, shown);
}

void ClickGuiMod::declareConfigs() {
    const auto shown = [this] { return category.currentIndex == Configs; };
    const auto overridden = [this] { return category.currentIndex == Configs && overrideConfigs; };
    addBool("Override accent  ", "Set a different color for configs", &overrideConfigs, shown);
    addColor("Config color", "", &configColor, overridden);
    addColor("Config outline color", "", &configOutlineColor, overridden);
    addFloat("Config hover opac", "", &configHoverOpacity, 0, 1, overridden);
    addInt("Configs per row", "Number of configs shown in one row", &configsPerRow, 2, 10, shown);
    addInt("Configs per col", "Number of configs shown in one column", &configsPerColumn, 2, 10, shown);
    addFloat("Padding ", "Space between each config", &configPadding, 0, 20, shown);
    addFloat("Corner roundness", "Roundness of config corners", &configCornerRadius, 0, 10, shown);
}

void ClickGuiMod::declareSettings() {
    const auto shown = [this] { return category.currentIndex == Settings; };
    const auto overridden = [this] { return category.currentIndex == Settings && overrideSettings; };
    addBool("Override accent   ", "Set a different color for the settings background", &overrideSettings, shown);
    addColor("Settings BG color", "", &settingsColor, overridden);
    addColor("Settings BG outline color", "", &settingsOutlineColor, overridden);
    addFloat("Corner rounding", "Roundness of settings background corners", &settingsCornerRadius, 0, 15, shown);
}

void ClickGuiMod::declareButtons() {
    const auto shown = [this] { return category.currentIndex == Buttons; };
    const auto overridden = [this] { return category.currentIndex == Buttons && overrideButtons; };
    addBool("Override accent", "Set a different color for buttons (tabs on left, back, exit, etc)", &overrideButtons,
            shown);
    addColor("Button color", "", &buttonColor, overridden);
    addColor("Button outline color", "", &buttonOutlineColor, overridden);
    addFloat("Button hover opac", "", &buttonHoverOpacity, 0, 1, overridden);
    addColor("Enabled button col", "", &enabledColor, shown);
    addColor("Disabled button col", "", &disabledColor, shown);
    addColor("Blocked button col", "", &blockedColor, shown);
    addFloat("Hover brightness", "How bright the toggle buttons get when you hover over them (<1 darker, >1 brighter)",
             &hoverBrightness, 0, 2, shown);
    addFloat("Roundness radius", "Roundness of buttons corners", &buttonCornerRadius, 0, 10, shown);
}

void ClickGuiMod::declareBehaviour() {
    const auto inMenu = [this] { return category.currentIndex == Menu; };
    const auto inMisc = [this] { return category.currentIndex == Misc; };
    addBool("Disable on move", "Disables the clickgui when moving", &disableOnMove, inMenu);
    addBool("Disable on damage", "Disables the clickgui when taking damage", &disableOnDamage, inMenu);
    addBool("Display new", "Displays NEW for recently added modules/settings", &displayNew, inMenu);
    addBool("Open animation", "Plays a slight animation when opening the clickgui", &openAnimation, inMenu);
    addBool("Mouse pos fix", "Fixes mouse positioning issues when going into the inventory", &mousePositionFix, inMisc);
    addBool("Inject notification", "Displays a notification when the client is injected", &injectNotification, inMisc);
    addBool("Ignore F1", "Ignores whether the UI is hidden with F1 or not", &ignoreF1, inMisc);
}

} // namespace velmor
