#pragma once

#include "core/host/FontNames.h"
#include "core/host/Render.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace sandbox {

using velmor::fontNames;

/// Height of a line of every font at scale 1.0, in UI units.
inline constexpr float lineHeight = 10;

/// Real: measured with the glyphs that are drawn. Fixed: every character is 6 units wide, so that expectations can be
/// worked out by hand.
enum class FontMode { Real, Fixed };

/// The fonts as the client asks for them. A colour code (the section sign and the character behind it) takes no room;
/// a text of several lines is as wide as its longest. Broken UTF-8 counts as one character a byte.
class Fonts final : public velmor::FontRepository {
public:
    explicit Fonts(FontMode mode);
    ~Fonts();

    velmor::Font* find(const std::string& name) override;
    /// Index of a font that find() gave.
    [[nodiscard]] int indexOf(const velmor::Font* font) const;

private:
    class MeasuredFont;
    std::array<std::unique_ptr<MeasuredFont>, fontNames.size()> fonts_;
};

} // namespace sandbox
