#pragma once

#include <cstdint>

namespace velmor {

enum class Primitive : std::int32_t;

/// A batch of vertices: opened here, drawn with `materialFill` at the end of the scope. One at a time.
class Batch {
public:
    explicit Batch(Primitive primitive);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

class TriangleBatch : public Batch {
public:
    TriangleBatch();
};

} // namespace velmor
