#include "sandbox/Fonts.h"

#include "sandbox/present/TextReader.h"

#include <algorithm>

namespace sandbox {

class Fonts::MeasuredFont final : public velmor::Font {
public:
    MeasuredFont(FontMode mode, int index) : mode_(mode), index_(index) {}

    float getLineLength(const std::string& text, float scale, bool showColorCodes) override {
        TextReader reader{text, showColorCodes ? ColorCodes::Show : ColorCodes::Obey};
        float longest = 0;
        float line = 0;
        while (const auto character = reader.next()) {
            line = *character == U'\n' ? 0 : line + advanceOf(mode_, index_, *character, reader.style().bold);
            longest = std::max(longest, line);
        }
        return longest * scale;
    }

    float getLineHeight() override { return lineHeight; }

private:
    FontMode mode_;
    int index_;
};

Fonts::Fonts(FontMode mode) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        fonts_[i] = std::make_unique<MeasuredFont>(mode, static_cast<int>(i));
    }
}

Fonts::~Fonts() = default;

velmor::Font* Fonts::find(const std::string& name) {
    const auto found = std::find(fontNames.begin(), fontNames.end(), name);
    return found == fontNames.end() ? nullptr : fonts_[static_cast<std::size_t>(found - fontNames.begin())].get();
}

int Fonts::indexOf(const velmor::Font* font) const {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& each) { return each.get() == font; });
    return found == fonts_.end() ? 0 : static_cast<int>(found - fonts_.begin());
}

} // namespace sandbox
