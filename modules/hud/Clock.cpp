#include "modules/hud/Clock.h"

#include "core/base/Scrambled.h"
#include "core/platform/Clock.h"
#include "core/platform/LocalTime.h"
#include "ui/NumberText.h"

namespace velmor {
namespace {

enum TimeFormat : std::uint8_t { Hours24, Hours12 };
enum DateFormat : std::uint8_t { DayFirst, MonthFirst, YearFirst };

} // namespace

Clock::Clock()
    : TextModule("Displays the system's time", scrambled<"Clock: ">()), morning_(scrambled<" am">()),
      afternoon_(scrambled<" pm">()) {
    timeFormat.add("24 hours", Hours24).add("12 hours", Hours12);
    timeSeparator.add(":", 0).add(".", 1);
    dateFormat.add("DDMMYY", DayFirst).add("MMDDYY", MonthFirst).add("YYMMDD", YearFirst);
    dateSeparator.add(".", 0).add("-", 1).add("/", 2);
    addSize();
    addBrackets();
    addEnum("Time format", "", &timeFormat, Hours24);
    addEnum("Time separator", "", &timeSeparator, 0);
    addBool("Seconds", "", &showSeconds);
    addBool("Date", "", &showDate);
    addBool("Full year", "", &fullYear);
    addEnum("Date format", "", &dateFormat, DayFirst);
    addEnum("Date separator", "", &dateSeparator, 0);
}

void Clock::appendValue(std::string& text) const {
    const LocalTime now = localTime(systemMilliseconds());
    appendTime(text, now);
    if (showDate) {
        text += ' ';
        appendDate(text, now);
    }
}

void Clock::appendTime(std::string& text, const LocalTime& time) const {
    const std::string& separator = timeSeparator.current().name;
    const bool inHalves = timeFormat.currentIndex == Hours12;
    if (inHalves) {
        appendInt(text, time.hour % 12 == 0 ? 12 : time.hour % 12);
    } else {
        appendPadded(text, time.hour, 2);
    }
    text += separator;
    appendPadded(text, time.minute, 2);
    if (showSeconds) {
        text += separator;
        appendPadded(text, time.second, 2);
    }
    if (inHalves) {
        text += time.hour < 12 ? morning_ : afternoon_;
    }
}

void Clock::appendDate(std::string& text, const LocalTime& time) const {
    const std::string& separator = dateSeparator.current().name;
    const bool yearFirst = dateFormat.currentIndex == YearFirst;
    const bool monthFirst = yearFirst || dateFormat.currentIndex == MonthFirst;
    if (yearFirst) {
        appendYear(text, time.year);
        text += separator;
    }
    appendPadded(text, monthFirst ? time.month : time.day, 2);
    text += separator;
    appendPadded(text, monthFirst ? time.day : time.month, 2);
    if (!yearFirst) {
        text += separator;
        appendYear(text, time.year);
    }
}

void Clock::appendYear(std::string& text, std::int32_t year) const {
    appendPadded(text, fullYear ? year : year % 100, fullYear ? 4 : 2);
}

} // namespace velmor
