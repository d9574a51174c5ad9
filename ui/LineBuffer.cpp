#include "ui/LineBuffer.h"

#include <atomic>

namespace velmor {
namespace {

std::atomic_flag lent;
std::string shared;

} // namespace

LineBuffer::LineBuffer() : borrowed_(!lent.test_and_set(std::memory_order_acquire)), text(borrowed_ ? shared : own_) {
    text.clear();
}

LineBuffer::~LineBuffer() {
    if (borrowed_) {
        lent.clear(std::memory_order_release);
    }
}

} // namespace velmor
