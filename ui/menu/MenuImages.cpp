#include "ui/menu/MenuImages.h"

#include "core/base/Scrambled.h"
#include "ui/Images.h"

#include <filesystem>
#include <system_error>

namespace velmor {

MenuImages menuImages;

namespace {

std::string pathIfThere(const std::string& name) {
    std::string path = clientImagePath(name);
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) ? path : std::string();
}

} // namespace

void findMenuImages() {
    menuImages = {pathIfThere(scrambled<"icon.png">()), pathIfThere(scrambled<"background.png">())};
}

} // namespace velmor
