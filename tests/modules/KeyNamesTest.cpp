#include "modules/KeyNames.h"

#include "modules/KeyCode.h"

#include <gtest/gtest.h>
#include <limits>

namespace velmor {
namespace {

TEST(KeyNamesTest, AnyNumberHasAName) {
    const struct {
        std::int32_t code;
        std::string_view name;
    } cases[] = {
        {0, "Unbound"},
        {255, "Unknown"},
        {-1, "Unknown"}, // a gamepad button beyond those that have a name
        {-37, "Controller Start"},
        {keyCode::ofGamepadTrigger(1), "Controller Trigger Right"},
        {-94, "Unknown"},
        {keyCode::ofMouseIndex(*keyCode::mouseIndex(6)), "Mouse 6"},
        {-100, "Unknown"},
        {std::numeric_limits<std::int32_t>::max(), "Unknown"},
        {std::numeric_limits<std::int32_t>::min(), "Unknown"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(keyName(row.code), row.name) << row.code;
    }
}

} // namespace
} // namespace velmor
