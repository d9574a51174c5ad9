#include "sandbox/script/PlayerListValue.h"

#include "sandbox/game/Game.h"
#include "sandbox/game/PlayerEntries.h"
#include "sandbox/present/PngFile.h"
#include "sandbox/script/ReadJson.h"
#include "sandbox/script/ScriptError.h"
#include "sandbox/script/WorldAccess.h"

#include <charconv>

namespace sandbox {
namespace {

using Value = nlohmann::json;
using Skin = std::shared_ptr<const velmor::DecodedImage>;

/// Without pixels.
velmor::DecodedImage readPictureSize(const Value& value) {
    const std::vector<float> size = readNumbers(value, 2, 0, maxPictureEdge);
    return {static_cast<std::int32_t>(size[0]), static_cast<std::int32_t>(size[1]), 4, {}};
}

/// Of pixels that are said one by one, as many as there are: a skin may be broken.
Skin readSkinPixels(const Value& value) {
    velmor::DecodedImage image = readPictureSize(value.value("size", Value()));
    const std::string hex = readText(value.value("pixels", Value("")));
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const char* const digits = hex.data() + i;
        if (std::from_chars(digits, digits + 2, image.pixels.emplace_back(), 16).ptr != digits + 2) {
            throw ScriptError("not pixels in hex: " + print(value));
        }
    }
    return std::make_shared<velmor::DecodedImage>(std::move(image));
}

Skin readSkin(const Value& value) {
    if (value.is_null()) {
        return nullptr;
    }
    if (value.is_object()) {
        return readSkinPixels(value);
    }
    if (value.is_array()) {
        velmor::DecodedImage image = readPictureSize(value);
        image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0xC0);
        return std::make_shared<velmor::DecodedImage>(std::move(image));
    }
    const std::string text = readText(value);
    if (!text.ends_with(".png")) {
        return makePlayerEntry(text, false, 0).skin;
    }
    auto picture = readPng(text);
    if (!picture) {
        throw ScriptError("no such picture: " + print(value));
    }
    return std::make_shared<velmor::DecodedImage>(
        velmor::DecodedImage{picture->width, picture->height, 4, std::move(picture->pixels)});
}

/// `number` is the player's place in the list, from 1.
velmor::PlayerListEntry readPlayer(const Value& value, std::int64_t number) {
    const Value fields = value.is_object() ? value : Value{{"name", value}};
    velmor::PlayerListEntry player = makePlayerEntry(readText(fields.value("name", Value(""))), number == 1, number);
    for (const auto& [name, field] : fields.items()) {
        if (name == "id") {
            const auto id = readPlayerId(field.is_string() ? field.get<std::string>() : "");
            if (!id) {
                throw ScriptError("expected 32 hex digits: " + print(field));
            }
            player.uuid = *id;
            player.skin = makeSkin(*id);
        } else if (name == "skin") {
            player.skin = readSkin(field);
        } else if (name != "name") {
            throw ScriptError("unknown field: " + name);
        }
    }
    return player;
}

} // namespace

void setPlayers(Game& game, const Value& value) {
    velmor::Level& place = level(game);
    if (!value.is_array()) {
        throw ScriptError("expected a list of players: " + print(value));
    }
    std::vector<velmor::PlayerListEntry> players;
    for (const Value& entry : value) {
        players.push_back(readPlayer(entry, static_cast<std::int64_t>(players.size()) + 1));
    }
    place.playerList = std::move(players);
}

Json getPlayers(Game& game) {
    Json names = Json::array();
    for (const auto& entry : level(game).playerList) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace sandbox
