#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The game's root objects. They live from the moment when the game has started until the process ends.
namespace velmor {

class FontRepository;
class GameGui;
class GameOptions;
class ItemRenderer;
class LocalPlayer;
class MaterialRegistry;
class NetworkHandler;
class PacketSender;
class TextureStore;
struct LevelRenderState;

struct GameTimer {
    float ticksPerSecond{20.0F};
};

struct GameTimers {
    GameTimer* gameTimer{};
    GameTimer* renderTimer{};
};

/// The signed-in user.
struct User {
    std::string displayName;
    /// What servers know the account by; digits.
    std::string xuid{};
};

/// 1 is keyboard and mouse; 4 uses the second table of key mappings, as a gamepad does.
enum class InputMode : std::int32_t { KeyboardAndMouse = 1, Touch = 2, Gamepad = 4 };

/// A pack of textures, sounds and texts that is applied.
struct ResourcePack {
    /// As its manifest says; "pack.name" stands for what its language files have under that key.
    std::string name;
    /// Its folder, with "/" between the parts.
    std::string path;
};

class GameClient {
public:
    GameTimers* timers{};
    GameGui* gui{};
    PacketSender* packetSender{};
    NetworkHandler* networkHandler{};
    MaterialRegistry* materials{};
    LevelRenderState* levelRender{};
    /// What mouse events come from.
    void* mouseDevice{};
    /// The pointer in window pixels.
    Vec2 cursorPosition;
    InputMode inputMode{InputMode::KeyboardAndMouse};
    ItemRenderer* itemRenderer{};
    TextureStore* textures{};

    /// Null outside a world.
    virtual LocalPlayer* getLocalPlayer() = 0;
    virtual GameOptions* getOptions() = 0;
    /// Null while nobody is signed in.
    virtual User* getUser() = 0;
    virtual void grabMouse() = 0;
    virtual void releaseMouse() = 0;

protected:
    ~GameClient() = default;
};

class GameMain {
public:
    /// The player is in play and no screen is over the world.
    bool mouseGrabbed{};
    /// Words that not everybody likes to read are masked in the chat.
    bool wordFilter{true};
    FontRepository* fonts{};
    /// In the order in which they are applied.
    std::vector<ResourcePack> resourcePacks;
    /// Such as "en_US".
    std::string languageCode;

    /// True until the objects of the game may be touched.
    virtual bool isStarting() = 0;
    /// By sub-client id; 0 is the one that the user plays.
    virtual std::map<std::int32_t, GameClient*>& clients() = 0;

protected:
    ~GameMain() = default;
};

struct GameApp {
    GameMain* main{};
};

/// What the game's static pointer points at.
struct GameRoot {
    GameApp* app{};
};

} // namespace velmor
