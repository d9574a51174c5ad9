#pragma once

#include "core/host/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

struct SoundLocation {
    Vec3 position;
    /// Heard at any distance.
    bool global{};
    /// When it sounded, by systemMilliseconds().
    std::int64_t time{};
};

/// A sound that can be heard, and where: at the first of its places that is global, or else the nearest one.
struct AudibleSound {
    std::string name;
    SoundLocation location;
};

/// What has sounded in the last three seconds, by name. Sounds come on any thread, audible() is the render thread's.
class SoundList {
public:
    static constexpr std::int64_t keptMillis = 3000;

    /// One that was heard at exactly that place before is replaced. A sound at a place that isn't finite is no sound,
    /// and neither is one whose name is too long to be read.
    void add(std::string_view name, const SoundLocation& location);
    void clear();
    /// Forgets what is too old, and gives what is heard at `listener` in the order in which the names first came. Good
    /// until the next call, which allocates nothing if it has no more to tell.
    [[nodiscard]] std::span<const AudibleSound> audible(const Vec3& listener, std::int64_t now);

private:
    struct Sound {
        std::string name;
        /// Of the name: a flood of sounds would compare millions of them.
        std::size_t hash;
        /// In the order in which they came. Never empty.
        std::vector<SoundLocation> locations;
    };

    Sound& soundOf(std::string_view name);

    std::mutex lock_;
    /// A deque: the first one goes when there are too many.
    std::deque<Sound> sounds_;
    /// As audible() was told last.
    Vec3 listener_;
    /// Of the render thread. Those behind the ones in use keep the room of their names.
    std::vector<AudibleSound> audible_;
};

} // namespace velmor
