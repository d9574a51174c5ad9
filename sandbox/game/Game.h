#pragma once

#include "sandbox/game/ChatBox.h"
#include "sandbox/game/Connection.h"
#include "sandbox/game/Entities.h"
#include "sandbox/game/GameObjects.h"
#include "sandbox/game/GameRenderer.h"
#include "sandbox/game/Gui.h"
#include "sandbox/game/GuiItems.h"
#include "sandbox/game/HiveServer.h"
#include "sandbox/game/InputRecord.h"
#include "sandbox/game/InventoryController.h"
#include "sandbox/game/LabelStyle.h"
#include "sandbox/game/Main.h"
#include "sandbox/game/Mob.h"
#include "sandbox/game/Region.h"
#include "sandbox/game/Screen.h"
#include "sandbox/game/SubClient.h"
#include "sandbox/game/ViewRecord.h"
#include "sandbox/world/Camera.h"
#include "sandbox/world/World.h"
#include "sandbox/world/WorldMesh.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct GameSetup {
    Vec2 windowSize{1280, 720};
    float guiScale{2};
    FontMode fonts{FontMode::Real};
};

/// The game's number for the system that it runs on.
inline constexpr std::int32_t ownPlatform = 15;

/// Of a server that names no other.
inline constexpr std::uint16_t usualPort = 19132;

/// What a server wrote on the screen.
struct ScreenText {
    std::string text;
    /// 0: not to be seen any more.
    std::int32_t ticksLeft{};
};

/// What the hud shows beside what the player's own state says.
struct HudState {
    ScreenText title;
    ScreenText actionBar;
    /// Empty: no boss.
    std::string bossName;
    bool sidebar{};
    /// The sidebar is the one that TheHive's server sends.
    bool hiveSidebar{};
};

/// The stand-in game: one in a process at a time. Its functions are reached through their entries, from its own code
/// too; the bodies lie in the *Functions.cpp files and find the game through game(). All of it runs on one thread.
class Game {
public:
    explicit Game(const GameSetup& setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- What happens to the game ---

    /// Time goes by: the ticks that are due, and one frame.
    void frame(std::int64_t nanoseconds);
    void resize(Vec2 windowSize);

    void enterWorld();
    void leaveWorld();
    /// A world on a server, by way of the game's own function for it.
    void connect(const std::string& address, std::uint16_t port);
    void changeDimension(std::int32_t id);

    /// Puts a screen over the others; see canBeOpened(). Not outside a world.
    void openScreen(const std::string& name);
    void closeScreen();

    void pressKey(std::int32_t key, bool down);
    /// `pressed` of the wheel is 1 upwards and -1 downwards.
    void pressMouse(std::int8_t button, std::int8_t pressed);
    void moveMouse(Vec2 position);
    void turnMouse(Vec2 delta);
    void typeInChat(const std::string& text);
    void submitChat();

    /// Hands it to its handler as one that came from the server; false if it is null or has none.
    bool receive(std::shared_ptr<velmor::Packet> packet);
    void handlePacket(std::int32_t id, const velmor::NetworkHandler& handler, const velmor::Packet& packet);

    /// Null outside a world or for a type without a name.
    Mob* spawn(const std::string& type, Vec3 eyes);
    /// Into the list of those in the world.
    void listPlayer(const Mob& player);
    /// As spawn(), on the ground some way ahead of the player.
    void addAhead(const std::string& type);
    /// Null if there is no such actor.
    [[nodiscard]] velmor::Actor* findActor(std::uint64_t runtimeId);
    /// By the player, at an actor; false if nothing was hit.
    bool attack(std::uint64_t runtimeId);

    // --- For the bodies ---

    void tick();
    [[nodiscard]] velmor::LocalPlayer* player();
    [[nodiscard]] bool isInWorld() const { return level != nullptr; }
    [[nodiscard]] bool isHeld(const std::string& action);
    /// From 0 to 1, of the way from the last tick to the next.
    [[nodiscard]] float partialTick() const;
    void label(const std::string& text, Vec2 position, const LabelStyle& style);
    void box(velmor::RectF area, const Color& color);
    /// Sky, landscape and rain, which cost too much for a frame that nobody looks at. At most `chunkBudget` chunks of
    /// the landscape are built in this call.
    void completePicture(DrawList& list, int chunkBudget) const;
    /// What is met first by a look from the eyes: a block within 5, an actor within 3 blocks.
    [[nodiscard]] velmor::HitResult lookFrom(Vec3 eyes, velmor::Rotation look) const;
    /// What a click in play does to what the player looks at: an attack, or a block less.
    void hitAimed();
    /// Makes an actor look hurt, and heard.
    void hurt(velmor::Actor& actor);
    /// A tick of a dropped item's way to the ground.
    void fallDown(Mob& item) const;
    /// Whether a picture is the skin of a player who is in the world.
    [[nodiscard]] bool isSkin(const velmor::DecodedImage& image) const;
    /// Makes the chat box follow whoever changed its text.
    void followChatBox();

    // --- The game's objects ---

    GameRenderer renderer;
    Main main;
    SubClient client{main};
    Gui gui;
    Sender sender;
    Endpoint networkHandler;
    HiveServer hive;
    velmor::GameTimer gameTimer;
    velmor::GameTimer renderTimer{60};
    velmor::GameTimers timers{&gameTimer, &renderTimer};
    velmor::LevelRenderState levelRender;
    std::shared_ptr<ChatBox> chatBox = std::make_shared<ChatBox>();
    InventoryController inventory;
    GuiItems itemRenderer{renderer};
    /// What a script says that the player looks at, in place of what he does.
    std::optional<velmor::HitResult> aim;

    /// Null outside a world, all of them.
    std::unique_ptr<World> world;
    std::unique_ptr<Region> region;
    std::unique_ptr<GameLevel> level;
    std::unique_ptr<GameDimension> dimension;
    std::unique_ptr<Entities> entities;
    std::vector<std::unique_ptr<Mob>> mobs;
    /// Where one stands as long as nobody breaks it.
    velmor::BlockPosition chest;

    /// Of what is about to lie before the player's eyes.
    std::optional<ImageOp> overlay;
    Camera camera;
    velmor::CameraRecord cameraRecord;
    velmor::FogState fog;
    HudState hud;

    /// The hud or the start screen, and what lies over it, if anything does.
    std::unique_ptr<Screen> baseScreen;
    std::unique_ptr<Screen> topScreen;

    // --- What the game remembers of itself ---

    ViewRecord view;
    InputRecord input;
    /// Virtual-key codes, and codes of the gamepad's table of mappings.
    std::set<std::int32_t> heldKeys;
    std::set<std::int32_t> heldPadButtons;
    /// Left and right, each axis from -1 to 1.
    std::array<Vec2, 2> sticks{};
    std::int32_t animationTick{};
    std::uint64_t frames{};
    std::uint64_t ticks{};
    std::uint64_t worldFrames{};
    std::uint64_t containerUpdates{};
    std::int32_t playerEvents{};
    /// What the mouse has moved by in play since the last frame, in pixels.
    Vec2 mouseTravel;
    std::uint64_t contentRebuilds{};
    std::int32_t lastPacketHandled{};
    std::vector<std::string> sounds;
    /// Called by the end of a frame; to show it in a window.
    std::function<void()> onPresent;

private:
    void createWorldObjects(std::int32_t dimensionId);
    void initialise(velmor::Actor& actor, const std::string& type);
    /// Keeps the level's list of actors true.
    void listActors();
    void drawScreens();
    void drawLayer(Screen& screen);
    void updateHudControls();
    /// In the middle of the screen's width.
    void showScreenText(Control& control, const ScreenText& shown);
    /// In a world of this machine, whose local server tells of it; on a server nothing happens, for that decides.
    void breakBlock(const velmor::BlockPosition& position);

    mutable std::unique_ptr<WorldMesh> mesh_;
    std::unique_ptr<Screen> toasts_;
    std::unique_ptr<Screen> popups_;
    std::unique_ptr<Screen> top_;
    velmor::GameApp app_{&main};
    velmor::GameRoot root_{&app_};
    /// By name; never taken out while the game runs.
    std::map<std::string, velmor::ActorTypeRecord> actorTypes_;
    std::int64_t sinceTick_{};
    std::uint64_t lastRuntimeId_{};
};

/// The game of this process. Only to be called while there is one.
[[nodiscard]] Game& game();

} // namespace sandbox
