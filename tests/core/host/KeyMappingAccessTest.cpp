#include "core/host/KeyMappingAccess.h"

#include "core/host/GameOptions.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(KeyMappingAccess, OnlyTheFirstKeyCountsIfThereIsOne) {
    const KeyMapping two{"key.sprint", {17, 16}};
    const KeyMapping none{"key.sprint", {}};
    EXPECT_EQ(firstKey(&two), 17);
    EXPECT_TRUE(mappingIs(&two, 17));
    EXPECT_FALSE(mappingIs(&two, 16));
    for (const KeyMapping* const mapping : {&none, static_cast<const KeyMapping*>(nullptr)}) {
        EXPECT_FALSE(firstKey(mapping).has_value());
        EXPECT_FALSE(mappingIs(mapping, 0));
    }
}

} // namespace
} // namespace velmor
