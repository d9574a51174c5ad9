#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "core/host/MatrixMath.h"
#include "core/host/Render.h"
#include "modules/FindModule.h"
#include "modules/gameplay/items/ItemPhysics.h"
#include "modules/gameplay/items/ProjectileScaler.h"
#include "modules/gameplay/items/Swing.h"
#include "modules/gameplay/items/ViewModel.h"

#include <utility>

namespace velmor {
namespace {

/// Of the flags of an item in a hand: it is that of the first person.
constexpr std::uint32_t firstPersonBit = 1;

void detourViewModel(void* renderer, ActorRenderContext* context, std::uint32_t flags) {
    const ViewModel* const module = findEnabled<ViewModel>();
    if (module != nullptr && (flags & firstPersonBit) != 0) {
        module->place(context->screenContext->matrices->top());
    }
    trampoline<game::renderFirstPersonItem>()(renderer, context, flags);
}

void detourHandSwing(ActorRenderContext* context, const ItemStack* item, std::uint32_t flags) {
    const Swing* const module = findEnabled<Swing>();
    if (module != nullptr && (flags & firstPersonBit) != 0 && item != nullptr && module->blocksWith(*item)) {
        Swing::putUp(context->screenContext->matrices->top());
    }
    trampoline<game::renderHandItem>()(context, item, flags);
}

void detourItemRender(void* renderer, void* context, ItemRenderRecord* record) {
    ItemPhysics* const module = findModule<ItemPhysics>();
    if (module == nullptr) {
        trampoline<game::renderDroppedItem>()(renderer, context, record);
        return;
    }
    // The record is the game's for the length of this call.
    const ItemRenderRecord* const outer = std::exchange(module->currentItemRender, record);
    trampoline<game::renderDroppedItem>()(renderer, context, record);
    module->currentItemRender = outer;
}

/// A matrix of the game's stack, with axes of another length; popped at the end.
class ScaledMatrix {
public:
    ScaledMatrix(MatrixStack& stack, float factor) : stack_(stack) {
        stack.matrices.push_back(stack.top());
        scale(stack.top(), {factor, factor, factor});
    }
    ~ScaledMatrix() {
        stack_.changed = true;
        stack_.matrices.pop_back();
    }
    ScaledMatrix(const ScaledMatrix&) = delete;
    ScaledMatrix& operator=(const ScaledMatrix&) = delete;

private:
    MatrixStack& stack_;
};

void detourProjectile(void* renderer, std::shared_ptr<void>* model, Actor* actor, ActorRenderContext* context) {
    auto* const draw = trampoline<game::renderActor>();
    const ProjectileScaler* const module = findEnabled<ProjectileScaler>();
    if (module == nullptr || actor == nullptr || readLocalPlayer() == nullptr || !isProjectile(*actor)) {
        draw(renderer, model, actor, context);
        return;
    }
    const ScaledMatrix scaled(*context->screenContext->matrices, module->scale);
    draw(renderer, model, actor, context);
}

} // namespace

void installItemDetours() {
    installHook<game::renderFirstPersonItem, detourViewModel>();
    installHook<game::renderHandItem, detourHandSwing>();
    installHook<game::renderDroppedItem, detourItemRender>();
    installHook<game::renderActor, detourProjectile>();
}

} // namespace velmor
