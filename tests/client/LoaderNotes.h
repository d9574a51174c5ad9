#pragma once

namespace velmor::test {

// The loader's own lock puts the unloading of a library and the next loading in order, and the thread sanitizer doesn't
// see it. Without the sanitizer nothing of this does anything.

/// Notes where `library` lies, if it is loaded.
void noteLibrary(const char* library);
/// To be called before a library is loaded: what the one that was noted last did at its place is history.
void forgetNotedLibrary();

} // namespace velmor::test
