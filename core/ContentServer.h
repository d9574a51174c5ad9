#pragma once

#include <string>
#include <string_view>

namespace velmor {

/// Base address of the content server that this build was made for; empty if it was made for none.
[[nodiscard]] std::string contentServer();

/// The address of `path`, which starts with a slash, on the server at `base`; empty, which no request is made to, for
/// an empty base.
[[nodiscard]] std::string contentAddress(const std::string& base, std::string_view path);

} // namespace velmor
