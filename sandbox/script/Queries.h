#pragma once

#include "sandbox/script/Json.h"

namespace sandbox {

class Game;
class Textures;
struct DrawList;
class GameCode;

/// The answers of `query`, each an object without its "ok".
[[nodiscard]] Json describeFrame(const DrawList& list);
[[nodiscard]] Json describeView(Game& game);
/// Takes the events that it tells.
[[nodiscard]] Json takeInput(Game& game);
[[nodiscard]] Json describeChat(const Game& game);
/// Takes the packets that it tells.
[[nodiscard]] Json takeSent(Game& game);
/// The tree of the screen on top.
[[nodiscard]] Json describeControls(const Game& game);
/// The pictures that were uploaded under a name and are still loaded.
[[nodiscard]] Json describeTextures(const Textures& textures);
[[nodiscard]] Json describeCode(const GameCode& code);

} // namespace sandbox
