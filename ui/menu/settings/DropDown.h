#pragma once

#include "core/host/Geometry.h"

namespace velmor {

struct EnumField;
struct SettingRow;

/// Has the list of choices of `row` drawn at the end of the present frame: below its box, or above it where there is no
/// room below. The answer is where that will be.
RectF placeDropDown(const SettingRow& row, EnumField& field);
/// The list that was placed in this frame, if one was, over everything else on the page. A click that nobody has taken
/// yet closes it. In a batch of its own; its texts are queued.
void drawOpenDropDown();

} // namespace velmor
