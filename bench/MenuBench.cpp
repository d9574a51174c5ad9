// A frame of each page of the menu: what it costs, how many vertices it makes and what it allocates once warm. Beside
// each stands Dear ImGui with as many widgets as are seen on that page.

#include "bench/CountingGame.h"
#include "bench/Fillers.h"
#include "core/ClientPaths.h"
#include "core/host/Components.h"
#include "core/lifecycle/RegisterModules.h"
#include "hive/HiveMapAvoider.h"
#include "modules/ModuleManager.h"
#include "tests/support/TempFolder.h"
#include "ui/HudPass.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/ColorPicker.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"

#include <cstdlib>
#include <filesystem>
#include <imgui.h>
#include <string>
#include <vector>

namespace velmor {
namespace {

constexpr int moduleCount = 85;
constexpr int rowCount = 40;
constexpr int configCount = 12;

/// One setting of each kind after the other.
class ManySettings final : public Module {
public:
    static constexpr std::string_view className = "ManySettings";

    ManySettings() : Module(0, 0, "Many settings") {
        choices.reserve(rowCount);
        for (int i = 0; settings.size() < rowCount; ++i) {
            const std::string number = std::to_string(i);
            addFloat("Size of the thing " + number, "", &fraction, 0, 1);
            addInt("Number of things " + number, "", &count, 0, 10);
            addBool("Whether it shows " + number, "", &on);
            addColor("Colour of it " + number, "", &color);
            choices.emplace_back(this);
            for (std::uint8_t id = 0; id < 8; ++id) {
                choices.back().add("Choice " + std::to_string(id), id);
            }
            addEnum("Kind of it " + number, "", &choices.back(), 0);
            addKey("Key for it " + number, "", &boundKey);
        }
    }
    [[nodiscard]] std::string_view getName() const override { return "Many settings"; }

    float fraction{0.5F};
    std::int32_t count{3};
    bool on{true};
    Color color{0.3F, 0.6F, 0.9F, 1};
    std::vector<EnumChoices> choices;
    std::int32_t boundKey{65};
};

void registerAll(ModuleManager& manager) {
    registerModules(manager);
    manager.addModule<ManySettings>();
    addFillers<60>(manager);
}

/// The open menu, in a window of 640 by 360 UI units.
class MenuGame : public CountingGame {
public:
    MenuGame() {
        setenv("LOCALAPPDATA", (folder_ / "LocalState").c_str(), 1);
        std::filesystem::create_directories(ClientPaths::configs());
        for (int i = 0; i < configCount - 1; ++i) {
            test::writeFile(ClientPaths::configs() / ("config" + std::to_string(i) + ".conf"), "{}");
        }
        entities.set(player.entity, AttributesComponent{attributes_.data(), 8});
        connection.serverAddress = "play.example.net";
        client.fps = 60;
        moduleManager().initModules(registerAll);
        menu = moduleManager().getModule<ClickGuiMod>().get();
        menu->enabled.set(true);
        menu->openScale = 1;
        placeHudElements();
        renderClickGui();
    }
    ~MenuGame() {
        moduleManager().removeAll();
        moduleManager().releaseRetired();
        menuWindow = {};
        menuPage = MenuPage::Modules;
        clickGuiInput = {};
    }

    void click(Vec2 place) {
        StandInGame::game.cursorPosition = {place.x * 2, place.y * 2};
        notePointerButton(1, true);
        renderClickGui();
        notePointerButton(1, false);
        renderClickGui();
    }

    ClickGuiMod* menu;

private:
    test::TempFolder folder_;
    std::array<Attribute, 8> attributes_{};
};

void modulesPage(benchmark::State& state) {
    MenuGame game;
    showPage(MenuPage::Modules);
    clickGuiInput.scroll = 1e6F;
    renderClickGui();
    clickGuiInput.scroll /= 2;
    game.measure(state, renderClickGui);
}

void configsPage(benchmark::State& state) {
    MenuGame game;
    showPage(MenuPage::Configs);
    game.measure(state, renderClickGui);
}

void settingsPage(benchmark::State& state) {
    MenuGame game;
    const auto module = moduleManager().getModule<ManySettings>();
    showSettingsOf(*module);
    renderClickGui();
    // The first list of choices, by its row: "Key" and "Visible" stand above the own settings.
    constexpr float row = 10.1F;
    game.click({menuWindow.panelRight() - 20, menuWindow.sectionY + 21.5F + 6.5F * row});
    bool isOpen = false;
    for (const auto& setting : module->settings) {
        isOpen = isOpen || setting->dropDownOpen;
    }
    if (!isOpen) {
        state.SkipWithError("no list of choices is open");
    }
    game.measure(state, renderClickGui);
}

/// 280 settings, of which most are hidden and more are shown than the page has room for.
void mapsPage(benchmark::State& state) {
    MenuGame game;
    const auto module = moduleManager().getModule<HiveMapAvoider>();
    showSettingsOf(*module);
    constexpr std::int32_t gravity = 10;
    std::get<EnumField>(module->getSetting("Game")->field).set(gravity);
    clickGuiInput.settingsScroll = 12;
    game.measure(state, renderClickGui);
}

void colorPicker(benchmark::State& state) {
    MenuGame game;
    const auto module = moduleManager().getModule<ManySettings>();
    showSettingsOf(*module);
    openColorPicker(std::get<ColorField>(module->getSetting("Colour of it 0")->field));
    game.measure(state, renderClickGui);
}

void hudEditor(benchmark::State& state) {
    MenuGame game;
    for (Module* const module : moduleManager().getModules()) {
        module->enabled.set(module->enabled.get() || module->isHudElement());
    }
    showPage(MenuPage::HudEditor);
    game.measure(state, renderClickGui);
}

BENCHMARK(modulesPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(configsPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(settingsPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(mapsPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(colorPicker)->Unit(benchmark::kMicrosecond);
BENCHMARK(hudEditor)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

namespace {

/// A window of the same size, without a picture: what is measured ends where the lists of vertices are ready.
class ImGuiWindow {
public:
    ImGuiWindow() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {1280, 720};
        io.IniFilename = nullptr;
        unsigned char* pixels{};
        int width{};
        int height{};
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~ImGuiWindow() { ImGui::DestroyContext(); }
    ImGuiWindow(const ImGuiWindow&) = delete;
    ImGuiWindow& operator=(const ImGuiWindow&) = delete;

    template <typename Page>
    void measure(benchmark::State& state, const Page& page) {
        frame(page);
        frame(page);
        for (auto _ : state) {
            frame(page);
        }
        state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
        state.counters["indices"] = ImGui::GetDrawData()->TotalIdxCount;
    }

private:
    template <typename Page>
    void frame(const Page& page) {
        ImGui::GetIO().DeltaTime = 1 / 60.0F;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({160, 90});
        ImGui::SetNextWindowSize({960, 540});
        ImGui::Begin("Menu", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
        drawShell();
        ImGui::SetCursorPos({192, 54});
        ImGui::BeginChild("page");
        page();
        ImGui::EndChild();
        ImGui::End();
        ImGui::Render();
    }

    static void drawShell() {
        static char search[35]{};
        ImGui::InputText("##search", search, sizeof(search));
        ImGui::SameLine();
        ImGui::Button("X");
        for (const char* tab : {"Modules", "Config Manager", "Client Settings", "HUD Editor", "Copy Client Path"}) {
            ImGui::Button(tab, {182, 40});
        }
    }
};

void cards(int count, int columns, float height, const char* first, const char* second) {
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "Filler %d", i);
        if (i % columns != 0) {
            ImGui::SameLine();
        }
        ImGui::BeginChild(name, {170, height}, true);
        ImGui::TextUnformatted(name);
        ImGui::Button(first);
        ImGui::SameLine();
        ImGui::Button(second);
        ImGui::EndChild();
    }
}

void imguiModules(benchmark::State& state) {
    ImGuiWindow().measure(state, [] { cards(16, 4, 110, "on", "*"); });
}

void imguiConfigs(benchmark::State& state) {
    ImGuiWindow().measure(state, [] {
        cards(12, 5, 80, "SAVE", "DEL");
        ImGui::Button("+", {170, 80});
    });
}

// As many rows as are seen at once, each with its label, and an open list of eight choices.
void imguiSettings(benchmark::State& state) {
    constexpr int seenRows = 20;
    float fraction = 0.5F;
    int count = 3;
    bool on = true;
    float color[4]{0.3F, 0.6F, 0.9F, 1};
    ImGuiWindow().measure(state, [&] {
        char label[32];
        for (int i = 0; i < seenRows; ++i) {
            std::snprintf(label, sizeof(label), "Size of the thing %d", i);
            switch (i % 6) {
            case 0:
                ImGui::SliderFloat(label, &fraction, 0, 1);
                break;
            case 1:
                ImGui::SliderInt(label, &count, 0, 10);
                break;
            case 2:
                ImGui::Checkbox(label, &on);
                break;
            case 3:
                ImGui::ColorButton(label, {color[0], color[1], color[2], color[3]});
                ImGui::SameLine();
                ImGui::TextUnformatted(label);
                break;
            case 4:
                if (ImGui::BeginCombo(label, "Choice 0")) {
                    ImGui::EndCombo();
                }
                break;
            default:
                ImGui::Button("A");
                ImGui::SameLine();
                ImGui::TextUnformatted(label);
                break;
            }
        }
        ImGui::BeginChild("choices", {200, 160}, true);
        for (int i = 0; i < 8; ++i) {
            std::snprintf(label, sizeof(label), "Choice %d", i);
            ImGui::Selectable(label);
        }
        ImGui::EndChild();
    });
}

void imguiPicker(benchmark::State& state) {
    float color[4]{0.3F, 0.6F, 0.9F, 1};
    ImGuiWindow().measure(state, [&] {
        ImGui::ColorPicker4("color", color, ImGuiColorEditFlags_AlphaBar);
        ImGui::Button("Save");
        ImGui::SameLine();
        ImGui::Button("Cancel");
    });
}

BENCHMARK(imguiModules)->Unit(benchmark::kMicrosecond);
BENCHMARK(imguiConfigs)->Unit(benchmark::kMicrosecond);
BENCHMARK(imguiSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(imguiPicker)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
