#pragma once

#include "core/host/Geometry.h"
#include "modules/FileModule.h"
#include "ui/FilePicture.h"

#include <string_view>

namespace velmor {

/// A picture of the user's on the block that the player looks at.
class BlockOverlay final : public FileModule {
public:
    static constexpr std::string_view className = "BlockOverlay";

    BlockOverlay();

    [[nodiscard]] std::string_view getName() const override { return "BlockOverlay"; }
    [[nodiscard]] std::filesystem::path folder() const override;
    void onRenderWorld() override;

    Color color{1, 1, 1, 1};
    /// On all six faces, not only on the one that is looked at.
    bool fullBlock{};

protected:
    [[nodiscard]] std::string missingFileText() const override;

private:
    FilePicture picture_{*this};
};

} // namespace velmor
