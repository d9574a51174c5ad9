#include "modules/gameplay/world/SoundList.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmor {
namespace {

constexpr double hearingBlocks = 20;

// Sounds come from servers, as many as those like. More names than the game has of its own are kept, and of each the
// places near the player: one frame walks 19,200 places at most, with whatever came.
constexpr std::size_t mostNames = 600;
constexpr std::size_t mostLocations = 32;
constexpr std::size_t longestName = 150;

double squaredDistance(const Vec3& a, const Vec3& b) {
    const double x = double{a.x} - b.x;
    const double y = double{a.y} - b.y;
    const double z = double{a.z} - b.z;
    return x * x + y * y + z * z;
}

/// The one that stands for all of them.
const SoundLocation& foremost(const std::vector<SoundLocation>& locations, const Vec3& listener) {
    const auto global = std::find_if(locations.begin(), locations.end(), [](const auto& at) { return at.global; });
    const auto nearer = [&](const SoundLocation& a, const SoundLocation& b) {
        return squaredDistance(a.position, listener) < squaredDistance(b.position, listener);
    };
    return global != locations.end() ? *global : *std::min_element(locations.begin(), locations.end(), nearer);
}

void dropFarthest(std::vector<SoundLocation>& locations, const Vec3& listener) {
    const auto distance = [&](const SoundLocation& at) {
        return at.global ? -1 : squaredDistance(at.position, listener);
    };
    locations.erase(std::max_element(locations.begin(), locations.end(),
                                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); }));
}

} // namespace

void SoundList::add(std::string_view name, const SoundLocation& location) {
    const Vec3& place = location.position;
    if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.z) || name.size() > longestName) {
        return;
    }
    const std::lock_guard locked(lock_);
    std::vector<SoundLocation>& locations = soundOf(name).locations;
    std::erase_if(locations, [&](const SoundLocation& before) { return before.position == place; });
    locations.push_back(location);
    if (locations.size() > mostLocations) {
        dropFarthest(locations, listener_);
    }
}

SoundList::Sound& SoundList::soundOf(std::string_view name) {
    const std::size_t hash = std::hash<std::string_view>()(name);
    const auto found = std::find_if(sounds_.begin(), sounds_.end(),
                                    [&](const Sound& sound) { return sound.hash == hash && sound.name == name; });
    if (found != sounds_.end()) {
        return *found;
    }
    if (sounds_.size() == mostNames) {
        sounds_.pop_front();
    }
    return sounds_.emplace_back(Sound{std::string(name), hash, {}});
}

void SoundList::clear() {
    const std::lock_guard locked(lock_);
    sounds_.clear();
}

std::span<const AudibleSound> SoundList::audible(const Vec3& listener, std::int64_t now) {
    const std::lock_guard locked(lock_);
    listener_ = listener;
    for (Sound& sound : sounds_) {
        std::erase_if(sound.locations, [&](const SoundLocation& at) { return at.time < now - keptMillis; });
    }
    std::erase_if(sounds_, [](const Sound& sound) { return sound.locations.empty(); });
    std::size_t count = 0;
    for (const Sound& sound : sounds_) {
        const SoundLocation& location = foremost(sound.locations, listener);
        if (location.global || squaredDistance(location.position, listener) < hearingBlocks * hearingBlocks) {
            if (count == audible_.size()) {
                audible_.emplace_back();
            }
            audible_[count].name.assign(sound.name);
            audible_[count++].location = location;
        }
    }
    return {audible_.data(), count};
}

} // namespace velmor
