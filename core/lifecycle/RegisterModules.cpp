#include "core/lifecycle/RegisterModules.h"

#include "modules/ModuleManager.h"
#include "modules/gameplay/chat/Nick.h"
#include "modules/gameplay/input/TextHotkey.h"
#include "modules/gameplay/world/BlockOverlay.h"
#include "modules/gameplay/world/TNTTimer.h"
#include "modules/gameplay/world/Waila.h"
#include "modules/gameplay/world/Waypoints.h"
#include "modules/hud/ArrowsCount.h"
#include "modules/hud/BPS.h"
#include "modules/hud/BiomeMod.h"
#include "modules/hud/CPS.h"
#include "modules/hud/Clock.h"
#include "modules/hud/ComboCounter.h"
#include "modules/hud/Coordinates.h"
#include "modules/hud/DayTime.h"
#include "modules/hud/FPS.h"
#include "modules/hud/LevelMod.h"
#include "modules/hud/Ping.h"
#include "modules/hud/ReachDisplay.h"
#include "modules/hud/ServerDisplay.h"
#include "modules/hud/Watermark.h"
#include "modules/media/CustomCrosshair.h"
#include "modules/media/CustomHitSound.h"
#include "ui/Notifications.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {

void registerModules(ModuleManager& manager) {
    manager.addModule<CustomCrosshair>();
    manager.addModule<CustomHitSound>();
    manager.addModule<Notifications>();
    manager.addModule<BlockOverlay>();
    manager.addModule<ClickGuiMod>();
    manager.addModule<TextHotkey>();
    manager.addModule<Waypoints>();
    manager.addModule<TNTTimer>();
    manager.addModule<Waila>();
    manager.addModule<Nick>();
    manager.addModule<ServerDisplay>();
    manager.addModule<ComboCounter>();
    manager.addModule<ReachDisplay>();
    manager.addModule<ArrowsCount>();
    manager.addModule<Coordinates>();
    manager.addModule<Watermark>();
    manager.addModule<BiomeMod>();
    manager.addModule<LevelMod>();
    manager.addModule<DayTime>();
    manager.addModule<Clock>();
    manager.addModule<Ping>();
    manager.addModule<BPS>();
    manager.addModule<CPS>();
    manager.addModule<FPS>();
}

} // namespace velmor
