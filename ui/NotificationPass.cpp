#include "ui/NotificationPass.h"

#include "core/Client.h"
#include "core/Notification.h"
#include "modules/FindModule.h"
#include "ui/LineBuffer.h"
#include "ui/Notifications.h"
#include "ui/Rainbow.h"
#include "ui/RenderFrame.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmor {
namespace {

using Cards = std::vector<std::shared_ptr<Notification>>;

// In UI units.
constexpr float cardHeight = 24;
constexpr float cardStep = 36;
constexpr float bottomMargin = 30;
constexpr float radius = 4.2F;
/// By how much a card is wider than its message, up to the window's edge.
constexpr float messageMargin = 6;
/// How far a card goes on beyond the edge, where nobody sees that its right corners aren't round.
constexpr float overhang = 4.2F;

/// Takes the dead ones from the front of the client's list and gives `shown` what is left to be moved and drawn. It is
/// a copy, since others may be raised meanwhile.
void takeShown(Cards& shown, bool withOrdinary) {
    const std::lock_guard locked(client.notificationsLock);
    Cards& all = client.notifications;
    all.erase(all.begin(), std::find_if(all.begin(), all.end(), [](const auto& card) { return card->alive; }));
    for (const std::shared_ptr<Notification>& card : all) {
        if (!withOrdinary && !card->always) {
            card->standStill();
        } else if (card->alive) {
            shown.push_back(card);
        }
    }
}

/// Width of a card from its left end to the window's edge. Only the message counts: a longer title is cut off there.
float widthOf(const Notification& card) {
    const float width = textWidth(card.message, 1.0F, fontIndex::notoSans);
    return (std::isfinite(width) ? width : 0) + messageMargin;
}

void drawCard(Vec2 place, float width, const Notification& card, const Notifications& look, float stepDegrees) {
    constexpr std::uint16_t leftCorners = roundedRect::topLeft | roundedRect::bottomLeft;
    constexpr float lineHeight = 1;
    const auto [x, y] = place;
    if (look.outline) {
        roundedRectOutlinedVerts(x, y, width, cardHeight, stepDegrees, look.backgroundColor, look.outlineColor,
                                 look.outlineSize, leftCorners, radius);
    } else {
        roundedRectVerts(x, y, width, cardHeight, stepDegrees, look.backgroundColor, leftCorners, radius);
    }
    const float share = card.elapsedShare();
    if (!card.slidingIn && share > 0) {
        const float start = x + radius;
        fillRectVerts({start, y + cardHeight - lineHeight, start + share * width, y + cardHeight}, look.progressColor,
                      look.progressColor.a);
    }
}

void drawCardText(Vec2 place, const Notification& card, const Notifications& look) {
    static RainbowWalk walk;
    const LineBuffer line;
    line.text.append("§l").append(card.title).append("§r\n").append(card.message);
    drawText({place.x + 4, place.y + 2}, line.text, look.rainbow ? walk.next() : look.textColor, 1.0F, 1.0F,
             fontIndex::notoSans, look.shadow);
}

void drawCards(const Cards& cards, const Notifications& look, float stepDegrees) {
    const TriangleBatch batch;
    const Vec2 window = guiSize();
    const auto now = static_cast<std::uint64_t>(steadyMillis());
    float y = window.y - bottomMargin;
    for (const std::shared_ptr<Notification>& card : cards) {
        const float width = widthOf(*card);
        card->stepSlide(client.frameDeltaSeconds, width + overhang);
        card->countTime(now);
        if (card->alive) {
            const Vec2 place{window.x - width + card->slide, y};
            drawCard(place, window.x + overhang - place.x, *card, look, stepDegrees);
            drawCardText(place, *card, look);
            y -= cardStep;
        }
    }
}

} // namespace

void renderNotifications() {
    // Keeps its room from frame to frame.
    static Cards shown;
    const Notifications* const look = findModule<Notifications>();
    const ClickGuiMod* const menu = findModule<ClickGuiMod>();
    if (look == nullptr || menu == nullptr) {
        return;
    }
    takeShown(shown, look->isEnabled());
    if (!shown.empty()) {
        // What lies under a card must not be written over it.
        flushText();
        drawCards(shown, *look, menu->roundingSmoothness);
        shown.clear();
    }
}

} // namespace velmor
