#pragma once

namespace velmor {

class Packet;
class TextPacket;

/// The packet as a line that the server says itself. Null if it is another packet, or what a player says.
[[nodiscard]] const TextPacket* asServerLine(const Packet& packet);

} // namespace velmor
