#pragma once

namespace velmor::test {

/// From here on the process gets all threads but the `number`-th, counted from 1, as if it were at its limit just then.
void refuseThread(int number);
/// Whether that one was asked for.
[[nodiscard]] bool threadWasRefused();

} // namespace velmor::test
