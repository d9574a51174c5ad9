#include "ui/menu/MenuPage.h"

namespace velmor {

MenuPage menuPage{MenuPage::Modules};

} // namespace velmor
