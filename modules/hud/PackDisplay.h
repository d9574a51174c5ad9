#pragma once

#include "core/host/Render.h"
#include "modules/hud/PackNames.h"
#include "ui/FontHudModule.h"

#include <cstdint>
#include <string_view>

namespace velmor {

struct ResourcePack;

/// One of the packs that are applied, with its icon; after some time the next one.
class PackDisplay final : public FontHudModule {
public:
    static constexpr std::string_view className = "PackDisplay";

    PackDisplay();

    [[nodiscard]] std::string_view getName() const override { return "PackDisplay"; }
    void onTick(GameMode* gameMode) override;
    void onRender(UiRenderContext* context) override;
    void setDefaultPosition() override { placeFirst(Anchor::BottomRight, 182, 26); }
    void render() override;
    /// On every page of the menu; render() leaves all but the editor out.
    void renderInEditor(bool selected) override;
    /// By the name in the pack's manifest, whatever its language files say.
    [[nodiscard]] Vec2 getSize() const override;

    bool noBackground{};
    float size{1};
    bool switchPack{true};
    /// In ticks.
    std::int32_t switchDelay{100};

private:
    /// Null if there is none.
    [[nodiscard]] const ResourcePack* shownPack() const;
    void draw();
    void appendName(std::string& text, const ResourcePack& pack);
    void drawBackground(Vec2 place, float textWidth) const;
    void drawIcon(const ResourcePack& pack, Vec2 place);

    // Through core/base/Relaxed.h.
    std::int32_t ticksSinceSwitch_{};
    std::int32_t packIndex_{};

    PackNames names_;
    /// Of the pack that was drawn last.
    std::string iconFolder_;
    ResourceKey iconKey_;
};

} // namespace velmor
