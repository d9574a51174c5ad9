#pragma once

#include "ui/TextModule.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

struct LocalTime;

/// The time by the clock on the user's wall, and the date.
class Clock final : public TextModule {
public:
    static constexpr std::string_view className = "Clock";

    Clock();

    [[nodiscard]] std::string_view getName() const override { return "Clock"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 155); }

    EnumChoices timeFormat{this};
    EnumChoices timeSeparator{this};
    bool showSeconds{};
    bool showDate{true};
    bool fullYear{true};
    EnumChoices dateFormat{this};
    EnumChoices dateSeparator{this};

private:
    void appendValue(std::string& text) const override;
    void appendTime(std::string& text, const LocalTime& time) const;
    void appendDate(std::string& text, const LocalTime& time) const;
    void appendYear(std::string& text, std::int32_t year) const;

    const std::string morning_;
    const std::string afternoon_;
};

} // namespace velmor
