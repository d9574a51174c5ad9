#pragma once

#include "tests/client/ClientFixture.h"

#include "core/host/Geometry.h"

#include <optional>

namespace velmor::test {

/// A player in front of the open menu, who points at what he reads.
class MenuTest : public ClientTest {
protected:
    void openMenu();
    bool menuIsOpen() { return run("query view").at("mouseGrabbed") == false; }

    /// The box of a text that the client drew in the last frame, in UI units.
    std::optional<RectF> boxOf(const std::string& text);
    bool shows(const std::string& text) { return boxOf(text).has_value(); }

    /// In UI units.
    void moveTo(Vec2 place);
    void pointAt(const std::string& text);
    /// A click, and the two frames in which it has its effect and shows it.
    void clickOn(const std::string& text);
    /// What the client's batches of the last frame come to.
    std::vector<nlohmann::json> vertices();
};

} // namespace velmor::test
