#include "modules/EnumChoices.h"

#include "core/base/Relaxed.h"

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

const EnumChoice none;

} // namespace

EnumChoices& EnumChoices::add(const std::string& name, std::uint8_t id, Condition condition) {
    const auto place = std::lower_bound(entries.begin(), entries.end(), id,
                                        [](const EnumChoice& entry, std::uint8_t wanted) { return entry.id < wanted; });
    if (place == entries.end() || place->id != id) {
        entries.insert(place, EnumChoice{name, id, std::move(condition)});
    }
    return *this;
}

const EnumChoice& EnumChoices::current() const {
    const auto index = static_cast<std::size_t>(readRelaxed(currentIndex));
    return index < entries.size() ? entries[index] : none;
}

} // namespace velmor
