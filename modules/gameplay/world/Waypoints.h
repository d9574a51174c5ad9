#pragma once

#include "modules/Module.h"
#include "modules/gameplay/world/WaypointHologram.h"
#include "modules/gameplay/world/WaypointStore.h"

#include <memory>
#include <string_view>

namespace velmor {

/// Places that the user has stored, each shown where it is.
class Waypoints final : public Module {
public:
    static constexpr std::string_view className = "Waypoints";

    Waypoints();

    [[nodiscard]] std::string_view getName() const override { return "Waypoints"; }
    void onRender(UiRenderContext* context) override;

    float size{0.6F};
    /// Also those of another dimension.
    bool interdimensional{true};
    bool showCoordinates{};

    const std::shared_ptr<WaypointStore> store{std::make_shared<WaypointStore>()};

protected:
    void readOwn(const nlohmann::json& stored) override;
    void writeOwn(nlohmann::json& stored) const override;
    void resetOwn() override { store->removeAll(); }

private:
    WaypointHologram hologram_;
};

} // namespace velmor
