#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace velmor {

struct Waypoint {
    Vec3 position;
    /// As the game numbers them: 0 overworld, 1 nether. Any other number is kept as well.
    std::int32_t dimension{};

    friend bool operator==(const Waypoint&, const Waypoint&) = default;
};

/// Places in the world by their names. Any thread.
class WaypointStore {
public:
    /// In byte order of the names.
    using Map = std::map<std::string, Waypoint>;

    /// False if the name is taken.
    bool add(const std::string& name, const Waypoint& waypoint);
    /// False if there is none of that name.
    bool remove(const std::string& name);
    /// Gives the number of those that there were.
    std::size_t removeAll();
    [[nodiscard]] std::optional<Waypoint> find(const std::string& name) const;
    /// The waypoints of this moment. What is given does not change any more, so it can be walked at leisure.
    [[nodiscard]] std::shared_ptr<const Map> all() const;

    /// The form in the config: an object with a member for each waypoint.
    [[nodiscard]] nlohmann::json toJson() const;
    /// Takes over all of `list` in place of what there is; null empties the store. Throws the JSON library's error for
    /// a missing or a wrong value; the store is then empty.
    void fromJson(const nlohmann::json& list);

private:
    mutable std::mutex lock_;
    /// Replaced as a whole by every change.
    std::shared_ptr<const Map> map_ = std::make_shared<Map>();
};

} // namespace velmor
