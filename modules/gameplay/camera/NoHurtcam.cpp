#include "modules/gameplay/camera/NoHurtcam.h"

#include "core/host/GameFunctions.h"

#include <array>

namespace velmor {
namespace {

/// Where the game begins to lean the camera.
CodeStretch lean(game::hurtCameraCode, game::hurtCameraCodeLength);

} // namespace

NoHurtcam::NoHurtcam() : Module(0, 0, "Disables rotation of the camera when hit."), upright_(lean) {}

void NoHurtcam::onEnable() {
    // A return at once.
    constexpr std::array<unsigned char, game::hurtCameraCodeLength> returnOnly{0xC3, 0x90, 0x90, 0x90, 0x90};
    upright_.setTo(std::as_bytes(std::span(returnOnly)));
}

} // namespace velmor
