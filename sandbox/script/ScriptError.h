#pragma once

#include <stdexcept>

namespace sandbox {

/// Why a line of a script was refused. Nothing has changed by then.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace sandbox
