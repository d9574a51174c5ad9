#pragma once

#include "modules/FileModule.h"

#include <string_view>

namespace velmor {

/// A sound of the user's for every hit.
class CustomHitSound final : public FileModule {
public:
    static constexpr std::string_view className = "CustomHitSound";

    CustomHitSound();

    [[nodiscard]] std::string_view getName() const override { return "CustomHitSound"; }
    [[nodiscard]] std::filesystem::path folder() const override;

    /// 0 to 1.
    float volume{0.75F};

protected:
    [[nodiscard]] std::string missingFileText() const override;
    /// Every hit looks for the file anew.
    [[nodiscard]] bool needsFile() const override { return false; }
};

} // namespace velmor
