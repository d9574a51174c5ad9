#pragma once

#include "core/host/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

/// Bits of a control's component mask: what the control draws.
namespace uiComponent {
inline constexpr std::uint32_t image = 0x4000;
inline constexpr std::uint32_t text = 0x20000;
} // namespace uiComponent

/// One control of a screen's tree.
class UiControl {
public:
    std::string name;
    std::weak_ptr<UiControl> parent;
    Vec2 position;
    Vec2 size;
    std::string text;
    /// The picture that it shows, of the game's packs; empty for none.
    std::string picture;
    std::vector<std::shared_ptr<UiControl>> children;
    std::uint32_t components{};

    virtual ~UiControl() = default;
};

/// One screen, drawn in a layer of its own.
class ScreenView {
public:
    std::string name;
    std::shared_ptr<UiControl> root;
    /// Set to have the screen make its content anew; the game clears it.
    bool contentChanged{};

protected:
    ~ScreenView() = default;
};

/// What answers for a container screen such as the inventory.
class ContainerScreenController {
protected:
    ~ContainerScreenController() = default;
};

/// A line on its way into the chat.
struct ChatMessage {
    std::string text;
};

/// The screen in which a chat line is typed.
class ChatScreen {
public:
    std::string typedText;
    /// Set by whoever changes `typedText` in the player's place; the box then follows it, and clears this.
    bool textChanged{};

protected:
    ~ChatScreen() = default;
};

/// One line of the list under the chat box.
struct ChatSuggestion {
    std::string displayText;
    std::string completedText;
    std::string description;
    std::size_t matchStart{};
};

struct ChatSuggestions {
    std::vector<ChatSuggestion> entries;
};

} // namespace velmor
