#include "modules/gameplay/items/ViewModel.h"

#include "core/host/MatrixMath.h"

namespace velmor {

ViewModel::ViewModel() : Module(0, 0, "Custom item view model.") {
    addBool("Swap hands", "Swaps the main hand and the offhand", &swapHands);
    addBool("Reset", "Reset transformation", &reset);
    addBool("Translate", "Reposition", &translates);
    addBool("Scale", "Rescaling", &scales);
    addBool("Rotate", "Rotation", &rotates);
    addFloat("TranslateX", "", &translation.x, -2, 2, [this] { return translates; });
    addFloat("TranslateY", "", &translation.y, -2, 2, [this] { return translates; });
    addFloat("TranslateZ", "", &translation.z, -2, 2, [this] { return translates; });
    addFloat("ScaleX", "", &factors.x, 0, 2, [this] { return scales; });
    addFloat("ScaleY", "", &factors.y, 0, 2, [this] { return scales; });
    addFloat("ScaleZ", "", &factors.z, 0, 2, [this] { return scales; });
    addFloat("AxisX", "", &angles.x, -180, 180, [this] { return rotates; });
    addFloat("AxisY", "", &angles.y, -180, 180, [this] { return rotates; });
    addFloat("AxisZ", "", &angles.z, -180, 180, [this] { return rotates; });
}

void ViewModel::onTick(GameMode* /*gameMode*/) {
    if (reset) {
        factors = {1, 1, 1};
        translation = {};
        angles = {};
        reset = false;
    }
}

void ViewModel::place(Matrix4& hand) const {
    if (swapHands) {
        scale(hand, {-1, 1, 1});
    }
    if (translates) {
        translate(hand, translation);
    }
    if (scales) {
        scale(hand, factors);
    }
    if (rotates) {
        rotate(hand, angles.x * radiansPerDegree, {1, 0, 0});
        rotate(hand, angles.y * radiansPerDegree, {0, 1, 0});
        rotate(hand, angles.z * radiansPerDegree, {0, 0, 1});
    }
}

} // namespace velmor
