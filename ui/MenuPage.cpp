#include "ui/MenuPage.h"

namespace velmor {

MenuPage menuPage{MenuPage::Modules};

} // namespace velmor
