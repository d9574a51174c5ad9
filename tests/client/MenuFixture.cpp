#include "tests/client/MenuFixture.h"

namespace velmor::test {

void MenuTest::openMenu() {
    // As long as the opening takes.
    play("key 76 tap\nrun 15");
    ASSERT_TRUE(menuIsOpen());
}

std::optional<RectF> MenuTest::boxOf(const std::string& text) {
    for (const auto& op : clientOps()) {
        if (op.at("op") == "text" && op.at("text") == text) {
            const float x = op.at("x");
            const float y = op.at("y");
            const float scale = op.at("scale");
            return RectF{x, y, x + 6 * scale * static_cast<float>(text.size()), y + 10 * scale};
        }
    }
    return std::nullopt;
}

void MenuTest::moveTo(Vec2 place) {
    const float pixels = run("get gui.scale").at("value");
    run("mouse " + std::to_string(static_cast<int>(place.x * pixels)) + ' ' +
        std::to_string(static_cast<int>(place.y * pixels)));
}

void MenuTest::pointAt(const std::string& text) {
    const auto box = boxOf(text);
    ASSERT_TRUE(box) << text;
    moveTo({(box->x0 + box->x1) / 2, (box->y0 + box->y1) / 2});
    run("run 1");
}

void MenuTest::clickOn(const std::string& text) {
    pointAt(text);
    play("mouse click 1\nrun 2");
}

std::vector<nlohmann::json> MenuTest::vertices() {
    std::vector<nlohmann::json> all;
    for (const auto& op : clientOps()) {
        if (op.at("op") == "batch") {
            all.insert(all.end(), op.at("vertices").begin(), op.at("vertices").end());
        }
    }
    return all;
}

} // namespace velmor::test
