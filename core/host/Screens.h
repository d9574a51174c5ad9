#pragma once

#include "core/host/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

struct ItemStack;

/// Bits of a control's component mask: what the control draws.
namespace uiComponent {
inline constexpr std::uint32_t image = 0x4000;
inline constexpr std::uint32_t text = 0x20000;
} // namespace uiComponent

/// What a figure in the interface is drawn with.
struct FigureRecord {
    float alpha{};
};

/// A part of a control, which does one thing for it.
struct ControlComponent {
    /// Null for one that draws no figure.
    std::shared_ptr<FigureRecord> figure;
};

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
    /// Bits of what it draws.
    std::uint32_t components{};
    std::vector<ControlComponent> componentList;

    virtual ~UiControl() = default;
    /// Asks for a new layout of this control; what it is drawn with follows its parent's place only then.
    virtual void markDirty() = 0;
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

/// A slot of one of the containers that a screen shows.
struct ContainerSlot {
    std::string container;
    std::int32_t slot{};
};

/// What answers for a container screen such as the inventory. A slot that it doesn't have counts as empty, and what is
/// asked of one does nothing.
class ContainerScreenController {
public:
    /// Null for an empty slot. Good until the next change.
    virtual const ItemStack* getItem(const ContainerSlot& slot) = 0;
    /// Takes all of a slot to the pointer, unless that carries something by then.
    virtual void take(const ContainerSlot& slot) = 0;
    /// Puts what the pointer has into an empty slot that may hold it.
    virtual void place(const ContainerSlot& slot) = 0;
    virtual void swap(const ContainerSlot& first, const ContainerSlot& second) = 0;
    /// Shows an item on its way from one slot to the other; moves nothing.
    virtual void animate(const ContainerSlot& from, const ContainerSlot& to) = 0;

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
