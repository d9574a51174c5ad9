#include "modules/gameplay/world/WaypointStore.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace velmor {
namespace {

/// A number that no float holds would not survive the next save.
float readCoordinate(const nlohmann::json& value) {
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value.get<double>(), -limit, limit));
}

Waypoint readWaypoint(const nlohmann::json& stored) {
    const nlohmann::json& position = stored.at("pos");
    return {{readCoordinate(position.at("x")), readCoordinate(position.at("y")), readCoordinate(position.at("z"))},
            stored.at("dim").get<std::int32_t>()};
}

} // namespace

bool WaypointStore::add(const std::string& name, const Waypoint& waypoint) {
    const std::lock_guard locked(lock_);
    auto changed = std::make_shared<Map>(*map_);
    if (!changed->emplace(name, waypoint).second) {
        return false;
    }
    map_ = std::move(changed);
    return true;
}

bool WaypointStore::remove(const std::string& name) {
    const std::lock_guard locked(lock_);
    auto changed = std::make_shared<Map>(*map_);
    if (changed->erase(name) == 0) {
        return false;
    }
    map_ = std::move(changed);
    return true;
}

std::size_t WaypointStore::removeAll() {
    const std::lock_guard locked(lock_);
    return std::exchange(map_, std::make_shared<Map>())->size();
}

std::optional<Waypoint> WaypointStore::find(const std::string& name) const {
    const auto map = all();
    const auto found = map->find(name);
    return found == map->end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const WaypointStore::Map> WaypointStore::all() const {
    const std::lock_guard locked(lock_);
    return map_;
}

nlohmann::json WaypointStore::toJson() const {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [name, waypoint] : *all()) {
        const Vec3& position = waypoint.position;
        list[name] = {{"pos", {{"x", position.x}, {"y", position.y}, {"z", position.z}}}, {"dim", waypoint.dimension}};
    }
    return list;
}

void WaypointStore::fromJson(const nlohmann::json& list) {
    removeAll();
    auto read = std::make_shared<Map>();
    // Not items(): it is for objects alone, where this throws for anything else but null.
    if (!list.is_null()) {
        for (const auto& [name, stored] : list.get_ref<const nlohmann::json::object_t&>()) {
            read->emplace(name, readWaypoint(stored));
        }
    }
    const std::lock_guard locked(lock_);
    map_ = std::move(read);
}

} // namespace velmor
