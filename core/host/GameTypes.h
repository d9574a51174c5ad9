#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The names of the game's types, for headers that only point at them.
namespace velmor {

enum class InputMode : std::int32_t;
class Actor;
class BlockRegion;
class ChatScreen;
class ContainerScreenController;
class Dimension;
class Font;
class FontRepository;
class GameClient;
class GameGui;
class GameMain;
class GameMode;
class GameOptions;
class Level;
class LocalPlayer;
class Packet;
class ScreenContext;
class ScreenView;
class Tessellator;
class UiControl;
class UiRenderContext;
struct ActorRenderContext;
struct BlockPosition;
struct BlockRecord;
struct CameraRecord;
struct ChatMessage;
struct ChatSuggestions;
struct Color;
struct DecodedImage;
struct FogState;
struct GameOption;
struct GameRoot;
struct GamepadButtonEvent;
struct GamepadStickEvent;
struct GamepadTriggerEvent;
struct ItemRenderRecord;
struct ItemStack;
struct KeyMapping;
struct MapColor;
struct MobEffect;
struct MoveInputComponent;
struct NametagParameters;
struct Vec2;
struct Vec3;

} // namespace velmor
