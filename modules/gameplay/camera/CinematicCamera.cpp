#include "modules/gameplay/camera/CinematicCamera.h"

namespace velmor {

CinematicCamera::CinematicCamera() : Module(0, 0, "Smooths camera movement") {
    addFloat("Sensitivity multiplier", "", &sensitivityMultiplier, 0.1F, 5);
}

} // namespace velmor
