#pragma once

#include <cstdint>
#include <string>

/// Numbers in texts, appended to a text that is being built.
namespace velmor {

void appendInt(std::string& text, std::int64_t value);
/// With leading zeros up to `digits`, at most 9. For values from 0 on.
void appendPadded(std::string& text, std::int64_t value, int digits);
/// With `decimals` digits behind the point, at most 9.
void appendFixed(std::string& text, float value, int decimals);

} // namespace velmor
