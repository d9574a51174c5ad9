#include "ui/FontHudModule.h"

#include "ui/Text.h"

namespace velmor {

FontHudModule::FontHudModule(std::int32_t defaultKey, std::uint32_t category, const std::string& description)
    : HudModule(defaultKey, category, description) {
    font.add("Noto Sans", 0).add("Mojangles", 1);
    addEnum("Font", "", &font, 0);
}

int FontHudModule::fontIndex() const {
    return font.currentIndex == 1 ? velmor::fontIndex::mojangles : velmor::fontIndex::notoSans;
}

} // namespace velmor
