#pragma once

#include "core/ClientPaths.h"
#include "core/host/InputEvents.h"
#include "modules/ModuleManager.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace velmor {

/// The menu, open in a world, with a module beside it: used by what the player sees.
class OpenMenu : public UiFixture {
protected:
    class Lamp final : public Module {
    public:
        static constexpr std::string_view className = "Lamp";
        Lamp() : Module(0, 0, "") {
            addFloat("Size", "", &size, 0, 2);
            addColor("Light", "", &light);
        }
        std::string_view getName() const override { return "Lamp"; }

        float size{0.5F};
        Color light{1, 0, 0, 1};
    };

    static void registerLamp(ModuleManager& manager) {
        manager.addModule<ClickGuiMod>();
        manager.addModule<Lamp>();
    }

    /// `registerAll` may have other modules beside the menu.
    explicit OpenMenu(void (*registerAll)(ModuleManager&) = registerLamp) {
        ::setenv("LOCALAPPDATA", (folder() / "Local").c_str(), 1);
        offerGameFunction("displayClientMessage", &GameObjects::Gui::show);
        game.enterWorld();
        moduleManager().initModules(registerAll);
        menu = moduleManager().getModule<ClickGuiMod>().get();
        lamp = moduleManager().getModule<Lamp>().get();
        menuWindow.settingsTarget = lamp;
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

    void moveTo(Vec2 place) {
        const auto [size, pixels] = std::pair(game.gui.guiSize, game.gui.windowSize);
        game.game.cursorPosition = {place.x / size.x * pixels.x, place.y / size.y * pixels.y};
        frame();
    }
    static void button(bool pressed) { notePointerButton(mouseButton::left, pressed); }
    void press(Vec2 place) {
        button(true);
        moveTo(place);
    }
    void release() {
        button(false);
        frame();
    }
    void click(Vec2 place) {
        press(place);
        release();
    }

    [[nodiscard]] static RectF boxOf(const DrawnText& text) {
        const Vec2 place{text.place.x, text.place.y + 1};
        std::istringstream lines(text.text);
        Vec2 size;
        for (std::string line; std::getline(lines, line); size.y += 10 * text.scale) {
            size.x = std::max(size.x, 6 * text.scale * static_cast<float>(line.size()));
        }
        return {place.x, place.y, place.x + size.x, place.y + size.y};
    }
    [[nodiscard]] static Vec2 middleOf(const DrawnText& text) {
        const RectF box = boxOf(text);
        return {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    }
    /// Of the page alone, without the tooltip.
    [[nodiscard]] std::vector<DrawnText> textsOfPage() const {
        std::vector<DrawnText> texts = game.context.texts;
        std::erase_if(texts, [](const DrawnText& text) {
            return text.place.x < menuWindow.sectionX || text.place.y + 1 < menuWindow.sectionY ||
                   text.text == menuWindow.tooltip;
        });
        return texts;
    }
    [[nodiscard]] std::optional<Vec2> findText(const std::string& text) const {
        const std::vector<DrawnText> texts = textsOfPage();
        const auto found =
            std::find_if(texts.begin(), texts.end(), [&](const auto& drawn) { return drawn.text == text; });
        return found == texts.end() ? std::nullopt : std::optional(middleOf(*found));
    }

    /// Everything of the page is a number and on the panel, and no text lies on another.
    void expectTidy() {
        const auto isOnPanel = [](float x, float y) {
            return x >= menuWindow.panelX - 1.01F && x <= menuWindow.panelRight() + 0.01F &&
                   y >= menuWindow.panelY - 1.01F && y <= menuWindow.panelBottom() + 0.01F;
        };
        const std::vector<DrawnText> texts = textsOfPage();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            const RectF a = boxOf(*text);
            EXPECT_TRUE(isOnPanel(a.x0, a.y0) && isOnPanel(a.x1, a.y1)) << text->text;
            for (auto other = texts.begin(); other != text; ++other) {
                const RectF b = boxOf(*other);
                EXPECT_FALSE(std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.01F &&
                             std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.01F)
                    << text->text << " on " << other->text;
            }
        }
        for (const auto& [x, y, z, color] : takeVertices()) {
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
            const bool isBackdrop = x >= game.gui.guiSize.x && y >= game.gui.guiSize.y;
            if (x > menuWindow.sectionX && y > menuWindow.sectionY && !isBackdrop) {
                ASSERT_TRUE(isOnPanel(x, y)) << x << ", " << y;
            }
        }
    }

    std::vector<std::string> takeChat() { return std::exchange(game.gui.shown, {}); }

    ClickGuiMod* menu{};
    Lamp* lamp{};

private:
    /// The client works its folders out once in a process.
    static const test::TempFolder& folder() {
        static const test::TempFolder all;
        return all;
    }
    static inline std::int64_t now;
};

} // namespace velmor
