// A frame with every element of the HUD on, both lists and what lies over the whole window: what it costs, how many
// vertices it makes, and what it allocates once warm. Beside it Dear ImGui draws as many texts, boxes and pictures.

#include "bench/CountingGame.h"
#include "bench/Fillers.h"
#include "core/CurrentScreen.h"
#include "core/detours/PlayerRoster.h"
#include "core/host/Components.h"
#include "core/host/Screens.h"
#include "core/lifecycle/RegisterModules.h"
#include "modules/FindModule.h"
#include "modules/ModuleManager.h"
#include "modules/hud/Arraylist.h"
#include "modules/hud/HealthWarning.h"
#include "modules/hud/Tablist.h"
#include "ui/ControlHudModule.h"
#include "ui/HudPass.h"
#include "ui/Text.h"

#include <imgui.h>
#include <string>
#include <vector>

namespace velmor {
namespace {

constexpr int rowCount = 85;
constexpr int playerCount = 50;

void registerAll(ModuleManager& manager) {
    registerModules(manager);
    addFillers<rowCount>(manager);
}

class CountingTextures final : public TextureStore {
public:
    Texture get(const ResourceKey& /*key*/, bool /*forceReload*/) override { return texture_; }
    bool isLoaded(const HashedName& /*name*/) override { return isUploaded_; }
    bool isValid(const HashedName& /*name*/) override { return isUploaded_; }
    void upload(const HashedName& /*name*/, const DecodedImage& /*image*/) override { isUploaded_ = true; }
    void unload(const HashedName& /*name*/) override {}
    Texture find(const HashedName& /*name*/) override { return texture_; }

private:
    const Texture texture_ = std::make_shared<TextureData>();
    bool isUploaded_{};
};

class Control final : public UiControl {
public:
    void markDirty() override { isDirty = true; }
    bool isDirty{};
};

std::shared_ptr<UiControl> add(const std::shared_ptr<UiControl>& parent, const std::string& name) {
    auto control = std::make_shared<Control>();
    control->name = name;
    control->parent = parent;
    control->position = {4, 4};
    control->size = {100, 20};
    parent->children.push_back(control);
    return control;
}

const MobEffect* findMobEffect(std::int32_t /*id*/) {
    static const MobEffect effect{"fire_resistance"};
    return &effect;
}

/// A player who wears, holds and feels something, among others on a server.
class FullGame : public CountingGame {
public:
    FullGame() {
        for (ItemStack& stack : armor_.slots) {
            stack = {"diamond_helmet", 1, 100, 363, true};
        }
        inventory.slots[0] = {"diamond_sword", 1, 10, 1561, true};
        player.armorContainer = &armor_;
        player.activeEffects = &effects_;
        attributes_[attributeId::health] = {5, 0, 20};
        entities.set(player.entity, AttributesComponent{attributes_.data(), 16});
        game.textures = &textures_;
        main.resourcePacks = {{"A pack of packs", "/packs/a"}, {"Another one", "/packs/b"}};
        main.languageCode = "en_US";
        connection.serverAddress = "play.example.net";
        const auto skin = std::make_shared<DecodedImage>(DecodedImage{64, 64, 4, {}});
        skin->pixels.resize(std::size_t{64} * 64 * 4);
        for (std::uint8_t i = 0; i < playerCount; ++i) {
            level.playerList.push_back({"Player" + std::to_string(i), 15, i == 0, i, {}, {i}, skin});
        }
        offerGameFunction("findMobEffect", findMobEffect);
        showHud();
    }

    /// The game's screen, with five controls among others.
    void showHud() {
        hud_.root = std::make_shared<Control>();
        for (const char* const name : {"boss_bar_control", "chat_panel", "paper_doll", "player_position", "sidebar"}) {
            const auto control = add(hud_.root, name);
            for (int i = 0; i < 8; ++i) {
                add(control, "part");
            }
        }
        client.worldRendered = true;
        currentScreen.name = screenName::hud;
        currentScreen.view = &hud_;
    }

private:
    struct Hud final : ScreenView {};

    ArmorContainer armor_;
    std::vector<Effect> effects_{{1, 900, 0}, {12, 150, 1}, {16, 4000, 2}, {22, 80, 9}};
    std::array<Attribute, 16> attributes_{};
    CountingTextures textures_;
    Hud hud_;
};

void everyElement(benchmark::State& state) {
    FullGame game;
    moduleManager().initModules(registerAll);
    for (Module* const module : moduleManager().getModules()) {
        const bool isFiller = module->getDescription() == "Fills a page";
        module->key = isFiller ? 65 : 0;
        module->enabled.set(module->isHudElement() || isFiller);
        module->slide.x = isFiller ? 100.0F : 0.0F;
    }
    Tablist& tablist = *findModule<Tablist>();
    tablist.displayHeads = true;
    tablist.enabled.set(true);
    findModule<Arraylist>()->enabled.set(true);
    findModule<HealthWarning>()->enabled.set(true);
    placeHudElements();
    PlayerRoster roster;
    game.measure(state, [&] {
        moduleManager().fireRender(nullptr);
        renderHudElements();
        moduleManager().fireRenderHud(nullptr);
        tablist.render(roster.read(game.level.playerList));
        flushText();
    });
    moduleManager().removeAll();
    moduleManager().releaseRetired();
    currentScreen = {};
    client.worldRendered = false;
}

/// The controls alone: no walk but through what lies in them.
void controlOverrides(benchmark::State& state) {
    FullGame game;
    moduleManager().initModules(registerAll);
    for (Module* const module : moduleManager().getModules()) {
        module->enabled.set(dynamic_cast<ControlHudModule*>(module) != nullptr);
    }
    placeHudElements();
    game.measure(state, [] {
        moduleManager().fireRender(nullptr);
        renderHudElements();
    });
    moduleManager().removeAll();
    moduleManager().releaseRetired();
    currentScreen = {};
    client.worldRendered = false;
}

BENCHMARK(everyElement)->Unit(benchmark::kMicrosecond);
BENCHMARK(controlOverrides)->Unit(benchmark::kMicrosecond);

// As many as the frame above shows: rows of both lists, 20 lines of elements, keys, pad, effects and armour.
constexpr int textCount = rowCount + playerCount + 55;
constexpr int boxCount = rowCount + 45;
constexpr int pictureCount = 2 * playerCount + 20;

void imguiElements(benchmark::State& state) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1280, 720};
    io.IniFilename = nullptr;
    unsigned char* pixels{};
    int width{};
    int height{};
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    const auto frame = [&] {
        io.DeltaTime = 1 / 60.0F;
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetForegroundDrawList();
        for (int i = 0; i < boxCount; ++i) {
            const float y = static_cast<float>(i) * 5;
            list.AddRectFilled({900, y}, {1000, y + 24}, IM_COL32(200, 20, 220, 200), 8);
        }
        for (int i = 0; i < pictureCount; ++i) {
            const float y = static_cast<float>(i) * 5;
            list.AddImage(io.Fonts->TexID, {300, y}, {332, y + 32});
        }
        for (int i = 0; i < textCount; ++i) {
            char text[24];
            std::snprintf(text, sizeof(text), "Filler %d [A]", i);
            // Aligned by its width, as all texts of a HUD are.
            const float y = static_cast<float>(i) * 3;
            list.AddText({1280 - ImGui::CalcTextSize(text).x, y}, IM_COL32(255, 255, 255, 255), text);
        }
        ImGui::Render();
    };
    frame();
    frame();
    for (auto _ : state) {
        frame();
    }
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    ImGui::DestroyContext();
}

BENCHMARK(imguiElements)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
