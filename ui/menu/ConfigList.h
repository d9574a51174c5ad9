#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

/// The configs that the user has, for a page that asks in every frame: the folder is read once a second, so that what
/// others change there shows as well. Nothing here throws; a folder that can't be read has no configs. Render thread.
class ConfigList {
public:
    /// Without folder and ending. In the directory's order, but a name that was there before keeps its place: systems
    /// give a file that is written anew another one. Good until the next call.
    [[nodiscard]] const std::vector<std::string>& names();
    /// Has the folder read again by the next call of names().
    void expire() { readAt_.reset(); }

private:
    void takeOver(std::vector<std::string> found);

    std::vector<std::string> names_;
    /// By steadyMillis(); none if the folder is to be read.
    std::optional<std::int64_t> readAt_;
};

} // namespace velmor
