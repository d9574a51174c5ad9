#pragma once

#include "core/host/Geometry.h"

namespace velmor {
struct ItemRenderRecord;
}

/// Pieces of the game whose instructions are written out by hand, since modules patch them. Each works as its name says
/// as long as its bytes are the original ones.
extern "C" {

/// Keeps a field of view between 30 and 110 degrees.
float clampFieldOfView(float degrees);
/// Adds a turn (pitch, yaw, in degrees) to a rotation.
void addTurn(velmor::Vec2* rotation, const velmor::Vec2* turn);
/// The height of the bob at a phase from -1 to 1.
float bobHeight(float phase);
/// Calls drawFireOverlay(context), below.
void overlayFire(void* context);
/// Calls turnCameraByHurt(camera), below.
void hurtCamera(void* camera);
/// Whether the crosshair is drawn in a perspective: only in 0, the first person.
bool crosshairIsDrawn(int perspective);
/// Calls drawHeadBlockOverlay(context, block), below.
void overlayBlock(void* context, const void* block);
/// Whether an actor's name tag is drawn: any but the user's own.
bool nametagIsDrawn(bool isOwn);
/// Calls drawNametagPlate(tag) and drawNametagBorder(tag), below.
void drawNametagBackground(const void* tag);
/// Calls thrustHand(hand, progress) and turnHand(hand, progress, degrees at the height of the swing), below. `progress`
/// goes from 0 to 1.
void swingHand(velmor::Matrix4* hand, float progress);
/// Moves `matrix` to a dropped item, raises it by its bob at a phase from -1 to 1, turns it about the upright axis and
/// tilts it: the four calls below, in that order.
void placeDroppedItem(velmor::Matrix4* matrix, const velmor::ItemRenderRecord* record, float radians, float phase);

/// Defined by the game; called by the pieces above.
void drawFireOverlay(void* context);
void turnCameraByHurt(void* camera);
void drawHeadBlockOverlay(void* context, const void* block);
void drawNametagPlate(const void* tag);
void drawNametagBorder(const void* tag);
void thrustHand(velmor::Matrix4* hand, float progress);
void turnHand(velmor::Matrix4* hand, float progress, float degrees);
void moveToDroppedItem(velmor::Matrix4* matrix, const velmor::ItemRenderRecord* record);
void raiseDroppedItem(velmor::Matrix4* matrix, float height);
void rotateMatrix(velmor::Matrix4* out, const velmor::Matrix4* in, float radians, const velmor::Vec3* axis);
void tiltDroppedItem(velmor::Matrix4* matrix, const velmor::ItemRenderRecord* record);

} // extern "C"
