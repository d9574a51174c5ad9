#pragma once

#include "modules/Module.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

/// Texts that a key or a button of the mouse sends: a chat line, a command of the server's, or one of the client's.
class TextHotkey final : public Module {
public:
    static constexpr std::string_view className = "TextHotkey";

    TextHotkey();

    [[nodiscard]] std::string_view getName() const override { return "TextHotkey"; }
    void onKey(std::int32_t pressedKey, bool pressed, bool* cancel) override;
    void onMouse(std::int32_t button, bool pressed) override;

    // The hotkeys, by key code. Any thread.

    void setHotkey(std::int32_t keyCode, const std::string& message);
    void removeHotkey(std::int32_t keyCode);
    void clearHotkeys();
    [[nodiscard]] std::map<std::int32_t, std::string> hotkeys() const;

protected:
    void readOwn(const nlohmann::json& stored) override;
    void writeOwn(nlohmann::json& stored) const override;
    void resetOwn() override { clearHotkeys(); }

private:
    void sendFor(std::int32_t keyCode);
    [[nodiscard]] std::optional<std::string> messageOf(std::int32_t keyCode) const;

    mutable std::mutex lock_;
    std::map<std::int32_t, std::string> hotkeys_;
};

} // namespace velmor
