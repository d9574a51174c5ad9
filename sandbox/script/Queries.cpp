#include "sandbox/script/Queries.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "sandbox/script/GameCode.h"

#include <span>
#include <utility>

namespace sandbox {
namespace {

Json orNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

struct OpWriter {
    Json operator()(const TextOp& op) const {
        return {{"op", "text"},
                {"text", op.text},
                {"x", toJson(op.position.x)},
                {"y", toJson(op.position.y)},
                {"color", toJson(op.color)},
                {"alpha", toJson(op.alpha)},
                {"scale", toJson(op.scale)},
                {"font", op.font},
                {"shadow", op.shadow}};
    }

    Json operator()(const BatchOp& op) const {
        Json vertices = Json::array();
        for (const Vertex& v : op.vertices) {
            vertices.push_back({toJson(v.x), toJson(v.y), toJson(v.z), toJson(v.color.r), toJson(v.color.g),
                                toJson(v.color.b), toJson(v.color.a), toJson(v.u), toJson(v.v)});
        }
        Json entry{{"op", "batch"},
                   {"primitive", op.primitive},
                   {"material", op.material},
                   {"texture", orNull(op.texture)},
                   {"vertices", std::move(vertices)}};
        if (op.inverts) {
            entry["inverts"] = true;
        }
        return entry;
    }

    Json operator()(const ImageOp& op) const {
        return {{"op", "image"},
                {"path", op.path},
                {"x", toJson(op.position.x)},
                {"y", toJson(op.position.y)},
                {"w", toJson(op.size.x)},
                {"h", toJson(op.size.y)},
                {"uv", {toJson(op.uvPosition.x), toJson(op.uvPosition.y), toJson(op.uvSize.x), toJson(op.uvSize.y)}},
                {"color", toJson(op.color)},
                {"alpha", toJson(op.alpha)}};
    }

    Json operator()(const ItemOp& op) const {
        return {{"op", "item"},
                {"item", op.item},
                {"x", toJson(op.position.x)},
                {"y", toJson(op.position.y)},
                {"scale", toJson(op.scale)},
                {"alpha", toJson(op.alpha)},
                {"enchant", op.enchanted}};
    }
};

Json describeOps(const std::vector<DrawOp>& ops) {
    Json list = Json::array();
    for (const DrawOp& op : ops) {
        Json entry = std::visit(OpWriter{}, op.what);
        if (op.matrix) {
            entry["matrix"] = toJson(*op.matrix);
        }
        entry["by"] = op.by == DrawnBy::Game ? "game" : "client";
        list.push_back(std::move(entry));
    }
    return list;
}

Json orNull(const std::optional<velmor::Matrix4>& matrix) {
    return matrix ? toJson(*matrix) : Json(nullptr);
}

Json describeActor(const ActorView& actor) {
    return {{"id", actor.id},
            {"type", actor.type},
            {"matrix", toJson(actor.matrix)},
            {"overlay", toJson(actor.overlay)},
            {"nameTag", orNull(actor.nameTag)},
            {"nameTagColor", toJson(actor.nameTagColor)},
            {"nameTagBackground", actor.nameTagBackground ? toJson(*actor.nameTagBackground) : Json(nullptr)},
            {"nameTagHeight", toJson(actor.nameTagHeight)},
            {"spin", toJson(actor.spin)}};
}

Json describeControl(const Control& control) {
    Json children = Json::array();
    for (const auto& child : control.children) {
        children.push_back(describeControl(static_cast<const Control&>(*child)));
    }
    return {{"name", control.name},
            {"position", toJson(control.position)},
            {"size", toJson(control.size)},
            {"drawn", control.drawn},
            {"children", std::move(children)}};
}

} // namespace

Json describeFrame(const DrawList& list) {
    return {{"ops", describeOps(list.ops)}, {"world", describeOps(list.world)}};
}

Json describeView(Game& game) {
    const ViewRecord& view = game.view;
    Json actors = Json::array();
    for (const ActorView& actor : view.actors) {
        actors.push_back(describeActor(actor));
    }
    return {{"fieldOfView", toJson(view.fieldOfView)},
            {"perspective", view.perspective},
            {"cameraPosition", toJson(view.cameraPosition)},
            {"cameraPitch", toJson(view.cameraPitch)},
            {"cameraYaw", toJson(view.cameraYaw)},
            {"cameraRoll", toJson(view.cameraRoll)},
            {"bob", toJson(view.bob)},
            {"skyColor", toJson(view.skyColor)},
            {"fogColor", toJson(view.fogColor)},
            {"fogStart", toJson(view.fogStart)},
            {"fogEnd", toJson(view.fogEnd)},
            {"timeOfDay", toJson(view.timeOfDay)},
            {"skyIsDark", view.skyIsDark},
            {"gamma", toJson(view.gamma)},
            {"temperature", toJson(view.temperature)},
            {"precipitation", view.precipitation},
            {"blockOutline", view.blockOutline},
            {"portalOverlay", view.portalOverlay},
            {"fireOverlay", orNull(view.fireOverlay)},
            {"blockOverlay", orNull(view.blockOverlay)},
            {"handMatrix", orNull(view.handMatrix)},
            {"glintColor", toJson(velmor::data_glintColor)},
            {"actors", std::move(actors)},
            {"crosshair", view.crosshair},
            {"mobEffects", view.mobEffects},
            {"paperDoll", view.paperDoll},
            {"cursorIsHidden", view.cursorIsHidden},
            {"animationTick", view.animationTick},
            {"hoveredSlot", orNull(view.hoveredSlot)},
            {"selectedSlot", orNull(view.selectedSlot)},
            {"slotAnimations", game.inventory.animations},
            {"sounds", view.sounds},
            {"screen", game.topScreen == nullptr ? game.baseScreen->name : game.topScreen->name},
            {"mouseGrabbed", game.main.mouseGrabbed},
            {"guiScale", toJson(game.gui.guiScale)},
            {"guiSize", toJson(game.gui.guiSize)},
            {"frames", game.frames},
            {"ticks", game.ticks},
            {"worldFrames", game.worldFrames},
            {"containerUpdates", game.containerUpdates},
            {"playerEvents", game.playerEvents},
            {"contentRebuilds", game.contentRebuilds},
            {"headUploads", game.renderer.textures.skinUploads},
            {"headUnloads", game.renderer.textures.skinUnloads},
            {"lastPacketHandled", game.lastPacketHandled}};
}

Json takeInput(Game& game) {
    Json events = Json::array();
    for (const InputEvent& event : std::exchange(game.input, {})) {
        const char* const number = event.kind == "key" ? "code" : "button";
        events.push_back({{"kind", event.kind},
                          {number, event.code},
                          {"down", event.down},
                          {"x", toJson(event.x)},
                          {"y", toJson(event.y)}});
        if (event.kind == "stick") {
            events.back()["state"] = event.state;
        }
    }
    return {{"events", std::move(events)}};
}

Json describeChat(const Game& game) {
    Json lines = Json::array();
    for (const auto& line : game.gui.chatLines) {
        lines.push_back(line.text);
    }
    return {{"lines", std::move(lines)}};
}

Json takeSent(Game& game) {
    Json packets = Json::array();
    for (const SentPacket& packet : std::exchange(game.sender.sent, {})) {
        Json entry{{"id", packet.id}};
        entry.update(Json::parse(packet.fields));
        packets.push_back(std::move(entry));
    }
    return {{"packets", std::move(packets)}};
}

Json describeControls(const Game& game) {
    const Screen& screen = game.topScreen == nullptr ? *game.baseScreen : *game.topScreen;
    return {{"screen", screen.name}, {"root", describeControl(static_cast<const Control&>(*screen.root))}};
}

Json describeTextures(const Textures& textures) {
    Json list = Json::array();
    for (const auto& [hash, upload] : textures.uploads()) {
        if (upload.image != nullptr) {
            list.push_back({{"name", upload.name},
                            {"size", {upload.image->width, upload.image->height}},
                            {"uploads", upload.count},
                            {"pixels", inHex(std::as_bytes(std::span(upload.image->pixels)))}});
        }
    }
    return {{"textures", std::move(list)}};
}

Json describeCode(const GameCode& code) {
    Json sites = Json::array();
    for (const GameCode::Site& site : code.sites()) {
        sites.push_back({{"role", site.role}, {"bytes", site.bytes}, {"original", site.original}});
    }
    return {{"sites", std::move(sites)}, {"text", code.isOriginal()}};
}

} // namespace sandbox
