#pragma once

#include "ui/TextModule.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

/// The time of day in the world.
class DayTime final : public TextModule {
public:
    static constexpr std::string_view className = "DayTime";

    DayTime();

    [[nodiscard]] std::string_view getName() const override { return "DayTime"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 95); }

    EnumChoices format{this};

private:
    void appendValue(std::string& text) const override;
    void appendClock(std::string& text, std::int64_t time) const;

    const std::string morning_;
    const std::string afternoon_;
    const std::string error_;
};

} // namespace velmor
