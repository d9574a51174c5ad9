#include "core/lifecycle/RegisterModules.h"

#include "hive/HiveMapAvoider.h"
#include "hive/HiveUtilsMod.h"
#include "hive/Requeue.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/camera/CinematicCamera.h"
#include "modules/gameplay/camera/FOVChanger.h"
#include "modules/gameplay/camera/Freelook.h"
#include "modules/gameplay/camera/GuiScaleChanger.h"
#include "modules/gameplay/camera/LowBob.h"
#include "modules/gameplay/camera/NoHurtcam.h"
#include "modules/gameplay/camera/SnapLook.h"
#include "modules/gameplay/camera/Zoom.h"
#include "modules/gameplay/chat/AntiSpam.h"
#include "modules/gameplay/chat/DeathLogger.h"
#include "modules/gameplay/chat/MessageLogger.h"
#include "modules/gameplay/chat/Nick.h"
#include "modules/gameplay/chat/NoFilter.h"
#include "modules/gameplay/input/AutoJump.h"
#include "modules/gameplay/input/AutoSneak.h"
#include "modules/gameplay/input/AutoSprint.h"
#include "modules/gameplay/input/CPSLimiter.h"
#include "modules/gameplay/input/DCPrevent.h"
#include "modules/gameplay/input/JavaInventory.h"
#include "modules/gameplay/input/NullMovement.h"
#include "modules/gameplay/input/StickSensitivity.h"
#include "modules/gameplay/input/TextHotkey.h"
#include "modules/gameplay/input/Twerk.h"
#include "modules/gameplay/items/GlintColor.h"
#include "modules/gameplay/items/ItemPhysics.h"
#include "modules/gameplay/items/ProjectileScaler.h"
#include "modules/gameplay/items/Swing.h"
#include "modules/gameplay/items/ViewModel.h"
#include "modules/gameplay/world/BlockOutline.h"
#include "modules/gameplay/world/BlockOverlay.h"
#include "modules/gameplay/world/ChunkBorders.h"
#include "modules/gameplay/world/Compass.h"
#include "modules/gameplay/world/FogColor.h"
#include "modules/gameplay/world/FullBright.h"
#include "modules/gameplay/world/Hitbox.h"
#include "modules/gameplay/world/HurtColor.h"
#include "modules/gameplay/world/LowFire.h"
#include "modules/gameplay/world/Nametag.h"
#include "modules/gameplay/world/NightMode.h"
#include "modules/gameplay/world/NoAnimTextures.h"
#include "modules/gameplay/world/NoRender.h"
#include "modules/gameplay/world/SlimeChunk.h"
#include "modules/gameplay/world/Subtitles.h"
#include "modules/gameplay/world/TNTTimer.h"
#include "modules/gameplay/world/TimeChanger.h"
#include "modules/gameplay/world/Waila.h"
#include "modules/gameplay/world/Waypoints.h"
#include "modules/gameplay/world/WeatherChanger.h"
#include "modules/hud/ArmorHud.h"
#include "modules/hud/Arraylist.h"
#include "modules/hud/ArrowsCount.h"
#include "modules/hud/BPS.h"
#include "modules/hud/BiomeMod.h"
#include "modules/hud/BossBar.h"
#include "modules/hud/CPS.h"
#include "modules/hud/Chat.h"
#include "modules/hud/Clock.h"
#include "modules/hud/ComboCounter.h"
#include "modules/hud/ControllerDisplay.h"
#include "modules/hud/Coordinates.h"
#include "modules/hud/DayTime.h"
#include "modules/hud/EffectDisplay.h"
#include "modules/hud/FPS.h"
#include "modules/hud/HealthWarning.h"
#include "modules/hud/Keystrokes.h"
#include "modules/hud/LevelMod.h"
#include "modules/hud/Minimap.h"
#include "modules/hud/PackDisplay.h"
#include "modules/hud/PaperDoll.h"
#include "modules/hud/Ping.h"
#include "modules/hud/Position.h"
#include "modules/hud/ReachDisplay.h"
#include "modules/hud/Scoreboard.h"
#include "modules/hud/ServerDisplay.h"
#include "modules/hud/Tablist.h"
#include "modules/hud/Watermark.h"
#include "modules/media/CustomCrosshair.h"
#include "modules/media/CustomHitSound.h"
#include "ui/Notifications.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {

void registerModules(ModuleManager& manager) {
    manager.addModule<ControllerDisplay>();
    manager.addModule<ProjectileScaler>();
    manager.addModule<StickSensitivity>();
    manager.addModule<CinematicCamera>();
    manager.addModule<CustomCrosshair>();
    manager.addModule<GuiScaleChanger>();
    manager.addModule<CustomHitSound>();
    manager.addModule<HiveMapAvoider>();
    manager.addModule<NoAnimTextures>();
    manager.addModule<WeatherChanger>();
    manager.addModule<HealthWarning>();
    manager.addModule<JavaInventory>();
    manager.addModule<MessageLogger>();
    manager.addModule<Notifications>();
    manager.addModule<BlockOutline>();
    manager.addModule<BlockOverlay>();
    manager.addModule<ChunkBorders>();
    manager.addModule<HiveUtilsMod>();
    manager.addModule<NullMovement>();
    manager.addModule<ClickGuiMod>();
    manager.addModule<DeathLogger>();
    manager.addModule<ItemPhysics>();
    manager.addModule<TimeChanger>();
    manager.addModule<AutoSprint>();
    manager.addModule<CPSLimiter>();
    manager.addModule<FOVChanger>();
    manager.addModule<FullBright>();
    manager.addModule<GlintColor>();
    manager.addModule<SlimeChunk>();
    manager.addModule<TextHotkey>();
    manager.addModule<Arraylist>();
    manager.addModule<AutoSneak>();
    manager.addModule<DCPrevent>();
    manager.addModule<HurtColor>();
    manager.addModule<NightMode>();
    manager.addModule<NoHurtcam>();
    manager.addModule<Subtitles>();
    manager.addModule<ViewModel>();
    manager.addModule<Waypoints>();
    manager.addModule<AntiSpam>();
    manager.addModule<AutoJump>();
    manager.addModule<FogColor>();
    manager.addModule<Freelook>();
    manager.addModule<NoFilter>();
    manager.addModule<NoRender>();
    manager.addModule<SnapLook>();
    manager.addModule<TNTTimer>();
    manager.addModule<Compass>();
    manager.addModule<LowFire>();
    manager.addModule<Nametag>();
    manager.addModule<Requeue>();
    manager.addModule<Tablist>();
    manager.addModule<Hitbox>();
    manager.addModule<LowBob>();
    manager.addModule<Swing>();
    manager.addModule<Twerk>();
    manager.addModule<Waila>();
    manager.addModule<Nick>();
    manager.addModule<Zoom>();
    manager.addModule<EffectDisplay>();
    manager.addModule<ServerDisplay>();
    manager.addModule<ComboCounter>();
    manager.addModule<ReachDisplay>();
    manager.addModule<ArrowsCount>();
    manager.addModule<Coordinates>();
    manager.addModule<PackDisplay>();
    manager.addModule<Keystrokes>();
    manager.addModule<Scoreboard>();
    manager.addModule<PaperDoll>();
    manager.addModule<Watermark>();
    manager.addModule<ArmorHud>();
    manager.addModule<BiomeMod>();
    manager.addModule<LevelMod>();
    manager.addModule<Position>();
    manager.addModule<BossBar>();
    manager.addModule<DayTime>();
    manager.addModule<Minimap>();
    manager.addModule<Clock>();
    manager.addModule<Chat>();
    manager.addModule<Ping>();
    manager.addModule<BPS>();
    manager.addModule<CPS>();
    manager.addModule<FPS>();
}

} // namespace velmor
