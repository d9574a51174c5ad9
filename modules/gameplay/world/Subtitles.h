#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"
#include "modules/gameplay/world/SoundList.h"

#include <span>
#include <string_view>

namespace velmor {

/// The names of the sounds around the player, at the lower right of the screen: a row a sound, which fades while it is
/// kept, with an arrow towards the side that it came from.
class Subtitles final : public Module {
public:
    static constexpr std::string_view className = "Subtitles";

    Subtitles();

    [[nodiscard]] std::string_view getName() const override { return "Subtitles"; }
    void onDisable() override { sounds_.clear(); }
    void onRenderHud(UiRenderContext* context) override;
    void onPacketReceive(Packet* packet, bool* cancel) override;

    /// A sound has played; `global` ones are heard at any distance. Any thread.
    void addSound(std::string_view name, const Vec3& position, bool global);

    float size{1};
    Color textColor{1, 1, 1, 1};
    Color backgroundColor{0, 0, 0, 0.8F};

private:
    struct Layout;

    [[nodiscard]] Layout layOut(std::span<const AudibleSound> sounds) const;
    void drawBackground(const Layout& layout, std::size_t rows) const;
    void drawRow(const AudibleSound& sound, const Layout& layout, float top, const LocalPlayer& player,
                 std::int64_t now) const;
    [[nodiscard]] Color fadedColor(const AudibleSound& sound, std::int64_t now) const;

    SoundList sounds_;
};

} // namespace velmor
