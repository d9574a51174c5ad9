#include "sandbox/world/Block.h"

#include <array>

namespace sandbox {

namespace {

enum class Form { Gas, Cube, Leaves, Fluid, Plant, Entity };

struct Row {
    std::string_view name;
    Form form;
};

constexpr std::array<Row, static_cast<std::size_t>(Block::Count)> rows{{
    {"air", Form::Gas},           {"stone", Form::Cube},          {"grass_block", Form::Cube},
    {"dirt", Form::Cube},         {"sand", Form::Cube},           {"gravel", Form::Cube},
    {"snow", Form::Cube},         {"bedrock", Form::Cube},        {"coal_ore", Form::Cube},
    {"iron_ore", Form::Cube},     {"oak_log", Form::Cube},        {"oak_leaves", Form::Leaves},
    {"birch_log", Form::Cube},    {"birch_leaves", Form::Leaves}, {"cactus", Form::Cube},
    {"water", Form::Fluid},       {"lava", Form::Fluid},          {"red_stone", Form::Cube},
    {"pale_stone", Form::Cube},   {"poppy", Form::Plant},         {"dandelion", Form::Plant},
    {"short_grass", Form::Plant}, {"chest", Form::Entity},
}};

Form formOf(Block block) {
    return rows[static_cast<std::size_t>(block)].form;
}

} // namespace

std::string_view blockName(Block block) {
    return rows[static_cast<std::size_t>(block)].name;
}
bool isOpaque(Block block) {
    return formOf(block) == Form::Cube;
}
bool isFluid(Block block) {
    return formOf(block) == Form::Fluid;
}
bool isPlant(Block block) {
    return formOf(block) == Form::Plant;
}
bool isBlockEntity(Block block) {
    return formOf(block) == Form::Entity;
}
bool isSolid(Block block) {
    const Form form = formOf(block);
    return form == Form::Cube || form == Form::Leaves || form == Form::Entity;
}

} // namespace sandbox
