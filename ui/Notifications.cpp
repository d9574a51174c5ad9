#include "ui/Notifications.h"

namespace velmor {

Notifications::Notifications() : Module(0, 4, "Displays additional notifications") {
    const auto withOutline = [this] { return outline; };
    addBool("Shadow", "Displays a shadow behind the text", &shadow);
    addBool("Rainbow text", "", &rainbow);
    addColor("Text color", "", &textColor, [this] { return !rainbow; });
    addColor("Background color", "", &backgroundColor);
    addBool("Outline", "", &outline);
    addFloat("Outline size", "", &outlineSize, 1.0F, 4.0F, withOutline);
    addColor("Outline color", "", &outlineColor, withOutline);
    addColor("Progress color", "", &progressColor);
}

} // namespace velmor
