#pragma once

#include <string>
#include <string_view>

namespace velmor {

/// Base address of the content server: the one that this build was made for. A build for none asks the server that the
/// process names, and if it names none, this is empty.
[[nodiscard]] std::string contentServer();

/// The address of `path`, which starts with a slash, on the server at `base`; empty, which no request is made to, for
/// an empty base.
[[nodiscard]] std::string contentAddress(const std::string& base, std::string_view path);

} // namespace velmor
