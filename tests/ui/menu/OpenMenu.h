#pragma once

#include "core/ClientPaths.h"
#include "core/Hashing.h"
#include "core/host/InputEvents.h"
#include "core/signatures/SignatureRegistry.h"
#include "modules/ModuleManager.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"

#include <cmath>
#include <optional>

namespace velmor {

/// The menu, open in a world, with a module beside it: used by what the player sees.
class OpenMenu : public UiFixture {
protected:
    class Lamp final : public Module {
    public:
        static constexpr std::string_view className = "Lamp";
        Lamp() : Module(0, 0, "") {
            addFloat("Size", "", &size, 0.5F, 0, 2);
            addColor("Light", "", &light, light);
        }
        std::string getName() const override { return "Lamp"; }

        float size{0.5F};
        Color light{1, 0, 0, 1};
    };

    OpenMenu() {
        ::setenv("LOCALAPPDATA", (folder() / "Local").c_str(), 1);
        recordChat();
        game.screen.matrices = &matrices;
        game.game.gui = &game.gui;
        game.enterWorld();
        moduleManager().initModules([](ModuleManager& manager) {
            manager.addModule<ClickGuiMod>();
            manager.addModule<Lamp>();
        });
        menu = moduleManager().getModule<ClickGuiMod>().get();
        lamp = moduleManager().getModule<Lamp>().get();
        menu->openAnimation = false;
        inputReady = true;
        menu->setEnabled(true);
        now += 10'000;
        setSteadyMillis(now);
    }
    ~OpenMenu() override {
        moduleManager().removeAll();
        moduleManager().releaseRetired();
        inputReady = false;
        clickGuiInput = {};
        pointer = {};
        menuPage = MenuPage::Modules;
        menuWindow = {};
        chat.clear();
    }

    void frame() {
        takeTexts();
        takeBatches();
        renderClickGui();
    }
    void wait(std::int64_t milliseconds) {
        setSteadyMillis(now += milliseconds);
        frame();
    }
    void setGuiSize(Vec2 size) { game.gui.guiSize = size; }

    void moveTo(Vec2 place) {
        game.game.cursorPosition = {place.x / game.gui.guiSize.x * game.gui.windowSize.x,
                                    place.y / game.gui.guiSize.y * game.gui.windowSize.y};
    }
    static void button(bool pressed) { notePointerButton(mouseButton::left, pressed); }
    /// And the frame after it, without the click.
    void click(Vec2 place) {
        moveTo(place);
        button(true);
        frame();
        button(false);
        frame();
    }

    [[nodiscard]] static RectF boxOf(const DrawnText& text) {
        std::size_t longest = 0;
        std::size_t lines = 0;
        for (std::size_t start = 0; start <= text.text.size(); ++lines) {
            const std::size_t end = std::min(text.text.find('\n', start), text.text.size());
            longest = std::max(longest, end - start);
            start = end + 1;
        }
        const float top = text.place.y + 1;
        return {text.place.x, top, text.place.x + 6 * text.scale * static_cast<float>(longest),
                top + 10 * text.scale * static_cast<float>(lines)};
    }
    [[nodiscard]] std::optional<Vec2> findText(const std::string& text) const {
        for (const DrawnText& drawn : game.context.texts) {
            if (drawn.text == text) {
                const RectF box = boxOf(drawn);
                return Vec2{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] std::vector<DrawnText> textsOfPage() const {
        std::vector<DrawnText> texts = game.context.texts;
        std::erase_if(texts, [](const DrawnText& text) {
            return text.place.x < menuWindow.sectionX || text.place.y + 1 < menuWindow.sectionY ||
                   text.text == menuWindow.tooltip;
        });
        return texts;
    }

    /// Everything is a number and on the panel, and no text of the page lies on another.
    void expectTidy() {
        constexpr float tolerance = 0.01F;
        const auto isOnPanel = [](float x, float y) {
            return x >= menuWindow.panelX - 1 - tolerance && x <= menuWindow.panelRight() + tolerance &&
                   y >= menuWindow.panelY - 1 - tolerance && y <= menuWindow.panelBottom() + tolerance;
        };
        const std::vector<DrawnText> texts = textsOfPage();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            const RectF a = boxOf(*text);
            EXPECT_TRUE(isOnPanel(a.x0, a.y0) && isOnPanel(a.x1, a.y1)) << text->text;
            for (auto other = texts.begin(); other != text; ++other) {
                const RectF b = boxOf(*other);
                const bool overlap = a.x0 < b.x1 - tolerance && b.x0 < a.x1 - tolerance && a.y0 < b.y1 - tolerance &&
                                     b.y0 < a.y1 - tolerance;
                EXPECT_FALSE(overlap) << text->text << " on " << other->text;
            }
        }
        for (const DrawnVertex& vertex : takeVertices()) {
            ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y));
            // What is left of the page is not its own: backdrop and tabs.
            if (vertex.x > menuWindow.sectionX && vertex.y > menuWindow.sectionY &&
                (vertex.x < game.gui.guiSize.x || vertex.y < game.gui.guiSize.y)) {
                ASSERT_TRUE(isOnPanel(vertex.x, vertex.y)) << vertex.x << ", " << vertex.y;
            }
        }
    }

    static std::vector<std::string> takeChat() { return std::exchange(chat, {}); }

    ClickGuiMod* menu{};
    Lamp* lamp{};

private:
    /// The client works its folders out once in a process.
    static const test::TempFolder& folder() {
        static const test::TempFolder all;
        return all;
    }
    static void showInChat(GameGui* /*gui*/, const std::string* text) { chat.push_back(*text); }
    static void recordChat() {
        constexpr std::uint64_t showLine = fnv1a64("displayClientMessage");
        SignatureRegistry::instance().add(showLine, {fixedCell(0)});
        const auto signature = SignatureRegistry::instance().get(showLine);
        signature->address = reinterpret_cast<std::byte*>(&showInChat);
        signature->resolved = true;
    }

    static inline std::vector<std::string> chat;
    static inline std::int64_t now;
    MatrixStack matrices;
};

} // namespace velmor
