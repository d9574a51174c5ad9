#pragma once

#include <string>

namespace velmor {

/// The pictures that the menu shows, as paths; empty where there is no such file. They are looked for when the menu
/// opens, not in every frame.
struct MenuImages {
    std::string logo;
    std::string background;
};

extern MenuImages menuImages;

void findMenuImages();

} // namespace velmor
