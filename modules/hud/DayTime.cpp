#include "modules/hud/DayTime.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "ui/NumberText.h"

namespace velmor {
namespace {

enum Format : std::uint8_t { Ticks, Hours24, Hours12 };

constexpr std::int64_t ticksPerDay = 24000;
constexpr std::int64_t ticksPerHour = 1000;
/// The world's day begins at six in the morning.
constexpr std::int64_t dawn = 6 * ticksPerHour;

/// The tick of its day, for ticks before the first day too.
std::int64_t timeOfDay(std::int64_t ticks) {
    return (ticks % ticksPerDay + ticksPerDay) % ticksPerDay;
}

} // namespace

DayTime::DayTime()
    : TextModule("Displays level time", scrambled<"Time: ">()), morning_(scrambled<" am">()),
      afternoon_(scrambled<" pm">()), error_(scrambled<"Error">()) {
    format.add("Ticks", Ticks).add("24 hours", Hours24).add("12 hours", Hours12);
    addSize();
    addBrackets();
    addEnum("DayTime format", "Day time format", &format, Ticks);
}

void DayTime::appendValue(std::string& text) const {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || player->level == nullptr) {
        return;
    }
    const std::int64_t time = player->level->time;
    if (format.currentIndex == Ticks) {
        appendInt(text, timeOfDay(time));
    } else if (format.currentIndex == Hours24 || format.currentIndex == Hours12) {
        appendClock(text, timeOfDay(time + dawn));
    } else {
        text += error_;
    }
}

void DayTime::appendClock(std::string& text, std::int64_t time) const {
    const bool isMorning = time < ticksPerDay / 2;
    const std::int64_t hundredths = time % ticksPerHour / 10;
    const std::int64_t minutes = hundredths * 60 / 100;
    if (format.currentIndex == Hours24) {
        appendPadded(text, time / ticksPerHour, 2);
    } else {
        const std::int64_t hour = time % (ticksPerDay / 2) / ticksPerHour;
        appendInt(text, hour == 0 ? 12 : hour);
    }
    text += ':';
    appendPadded(text, minutes, 2);
    if (format.currentIndex == Hours12) {
        text += isMorning ? morning_ : afternoon_;
    }
}

} // namespace velmor
