#pragma once

#include "core/host/Geometry.h"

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

/// Defined by the game; called by the pieces above.
void drawFireOverlay(void* context);
void turnCameraByHurt(void* camera);

} // extern "C"
