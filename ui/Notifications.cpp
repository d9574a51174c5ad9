#include "ui/Notifications.h"

namespace velmor {

Notifications::Notifications() : Module(0, 4, "Displays additional notifications") {
    const auto withOutline = [this] { return outline; };
    addBool("Shadow", "Displays a shadow behind the text", &shadow, true);
    addBool("Rainbow text", "", &rainbow, false);
    addColor("Text color", "", &textColor, textColor, [this] { return !rainbow; });
    addColor("Background color", "", &backgroundColor, backgroundColor);
    addBool("Outline", "", &outline, false);
    addFloat("Outline size", "", &outlineSize, 2.0F, 1.0F, 4.0F, withOutline);
    addColor("Outline color", "", &outlineColor, outlineColor, withOutline);
    addColor("Progress color", "", &progressColor, progressColor);
}

} // namespace velmor
