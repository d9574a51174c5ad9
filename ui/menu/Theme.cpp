#include "ui/menu/Theme.h"

#include "ui/menu/ClickGuiMod.h"

namespace velmor {

Theme makeTheme(const ClickGuiMod& settings) {
    Theme theme;
    const Color& accent = settings.accentColor;
    const Color& accentOutline = settings.accentOutlineColor;
    const float accentHoverAlpha = settings.accentHoverOpacity;

    theme.panelFill = settings.backgroundColor;
    theme.panelOutline = settings.backgroundOutlineColor;
    theme.accent = accent;
    theme.accentOutline = accentOutline;
    theme.accentHover = withAlpha(accent, accentHoverAlpha);

    const bool ownModules = settings.overrideModules;
    theme.moduleFill = ownModules ? settings.moduleColor : accent;
    theme.moduleOutline = ownModules ? settings.moduleOutlineColor : accentOutline;
    theme.moduleHover = withAlpha(theme.moduleFill, ownModules ? settings.moduleHoverOpacity : accentHoverAlpha);

    const bool ownConfigs = settings.overrideConfigs;
    theme.configFill = ownConfigs ? settings.configColor : accent;
    theme.configOutline = ownConfigs ? settings.configOutlineColor : accentOutline;
    theme.configHover = withAlpha(theme.configFill, ownConfigs ? settings.configHoverOpacity : accentHoverAlpha);

    theme.settingsFill = settings.overrideSettings ? settings.settingsColor : accent;
    theme.settingsOutline = settings.overrideSettings ? settings.settingsOutlineColor : accentOutline;

    const bool ownButtons = settings.overrideButtons;
    theme.buttonFill = ownButtons ? settings.buttonColor : accent;
    theme.buttonOutline = ownButtons ? settings.buttonOutlineColor : accentOutline;
    theme.buttonHover = withAlpha(theme.buttonFill, ownButtons ? settings.buttonHoverOpacity : accentHoverAlpha);

    theme.enabledCol = settings.enabledColor;
    theme.disabledCol = settings.disabledColor;
    theme.blockedCol = settings.blockedColor;
    theme.enabledHover = brightened(theme.enabledCol, settings.hoverBrightness);
    theme.disabledHover = brightened(theme.disabledCol, settings.hoverBrightness);
    theme.blockedHover = brightened(theme.blockedCol, settings.hoverBrightness);
    return theme;
}

} // namespace velmor
