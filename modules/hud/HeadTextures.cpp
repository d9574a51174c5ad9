#include "modules/hud/HeadTextures.h"

#include "core/base/Hashing.h"
#include "core/base/Scrambled.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmor {
namespace {

constexpr std::int32_t channels = 4;
/// Nearly twice as many as the longest table has.
constexpr std::size_t mostHeads = 256;

bool isWhole(const DecodedImage& image) {
    return image.width > 0 && image.height > 0 && image.channels == channels &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                                      static_cast<std::size_t>(channels);
}

/// Null if there is none to be shown.
const DecodedImage* skinOf(const std::vector<PlayerListEntry>& playerList, const PlayerUuid& id) {
    const auto entry =
        std::find_if(playerList.begin(), playerList.end(), [&](const auto& each) { return each.uuid == id; });
    const DecodedImage* const skin = entry == playerList.end() ? nullptr : entry->skin.get();
    return skin != nullptr && isWhole(*skin) ? skin : nullptr;
}

} // namespace

HeadTextures::HeadTextures() : prefix_(scrambled<"vhead_">()) {}

void HeadTextures::limit(TextureStore* store) {
    if (heads_.size() > mostHeads) {
        clear(store);
    }
}

void HeadTextures::setName(const std::string& player) {
    name_.text.assign(prefix_).append(player);
    name_.hash = fnv1a64(name_.text);
}

HeadTextures::Head* HeadTextures::findHead(const PlayerUuid& id) {
    const auto head = std::find_if(heads_.begin(), heads_.end(),
                                   [&](const Head& each) { return each.name.hash == name_.hash && each.id == id; });
    return head == heads_.end() ? nullptr : &*head;
}

Texture HeadTextures::find(TextureStore& store, const std::vector<PlayerListEntry>& playerList,
                           const ListedPlayer& player) {
    setName(*player.name);
    Head* const head = findHead(player.id);
    if (head != nullptr && !head->isStale && store.isLoaded(name_) && store.isValid(name_)) {
        return store.find(name_);
    }
    const DecodedImage* const skin = skinOf(playerList, player.id);
    if (skin == nullptr) {
        return nullptr;
    }
    if (store.isLoaded(name_)) {
        store.unload(name_);
    }
    store.upload(name_, *skin);
    if (head != nullptr) {
        head->isStale = false;
    } else {
        heads_.push_back({player.id, name_, false});
    }
    return store.find(name_);
}

void HeadTextures::forget(const PlayerUuid& id) {
    for (Head& head : heads_) {
        head.isStale = head.isStale || head.id == id;
    }
}

void HeadTextures::clear(TextureStore* store) {
    for (const Head& head : heads_) {
        if (store != nullptr && store->isLoaded(head.name)) {
            store->unload(head.name);
        }
    }
    heads_.clear();
}

} // namespace velmor
