#pragma once

#include "core/host/Geometry.h"
#include "ui/RoundedRect.h"

#include <string>

/// The dark box at the end of a row that shows a value as a text. Into the batch of triangles that is open.
namespace velmor {

struct SettingRow;

[[nodiscard]] RectF valueBox(const SettingRow& row);

/// The side at which something else goes on has square corners.
enum class OpenSide { None, Below, Above };
void drawValueBox(const SettingRow& row, OpenSide open = OpenSide::None);
/// `end` is as far as it may reach.
void drawValueText(const SettingRow& row, const std::string& text, float end);

} // namespace velmor
