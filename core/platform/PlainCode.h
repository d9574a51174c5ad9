#pragma once

/// Marks a function that runs while other threads are held, or in the handler that holds them. A held thread may be
/// anywhere and own any lock, one of a sanitizer's runtime too. So nothing of such a function may be instrumented, nor
/// lead into the versions that a sanitizer puts in the place of the library's functions: it calls nothing but functions
/// marked like it, goes to the system by systemCall(), and takes plain pointers and arrays. Even an inline function of
/// the standard library is one of its own, and instrumented, where it isn't inlined.
#ifdef __clang__
#define VELMOR_PLAIN_CODE __attribute__((noinline, disable_sanitizer_instrumentation, no_sanitize("undefined")))
#else
#define VELMOR_PLAIN_CODE __attribute__((noinline, no_sanitize("address", "undefined", "thread")))
#endif
