#include "core/detours/LookSmoothing.h"

#include "core/Client.h"
#include "core/host/GameOptions.h"
#include "modules/FindModule.h"
#include "modules/gameplay/camera/CinematicCamera.h"
#include "modules/gameplay/camera/Zoom.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmor {
namespace {

/// How soon a smooth view follows; none if no module wants one.
std::optional<float> wantedSpeed(const Zoom* zoom) {
    if (zoom != nullptr && zoom->smoothCamera) {
        return zoom->sensitivityMultiplier;
    }
    const CinematicCamera* const cinematic = findEnabled<CinematicCamera>();
    return cinematic == nullptr ? std::nullopt : std::optional(cinematic->sensitivityMultiplier);
}

float fieldOfView() {
    const GameOption* const option = findOption(optionId::fieldOfView);
    return option == nullptr || option->type != OptionType::Float ? 0 : option->value;
}

} // namespace

Vec2 LookSmoothing::next(Vec2 delta, std::int64_t now) {
    constexpr float usualMillis = 13;
    const Zoom* const zoom = findEnabled<Zoom>();
    if (zoom != nullptr && zoom->adjustSensitivity) {
        const float factor = 2 * zoom->factor();
        delta = {delta.x * factor, delta.y * factor};
    }
    const auto millis = static_cast<float>(now - std::exchange(lastCall_, now));
    const std::optional<float> speed = wantedSpeed(zoom);
    const float view = fieldOfView();
    if (!speed || view == 0) {
        pending_ = {};
        return delta;
    }
    // A share of what is left, by the time that has gone by: in the end all of it is handed on and no more, however
    // unevenly the calls come. After a long pause that is all at once.
    const float share = std::min(millis / usualMillis * *speed / view, 1.0F);
    const Vec2 handedOn{pending_.x * share, pending_.y * share};
    pending_ = {pending_.x - handedOn.x + delta.x, pending_.y - handedOn.y + delta.y};
    return handedOn;
}

} // namespace velmor
