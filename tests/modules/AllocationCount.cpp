#include "tests/modules/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

// All the forms without alignment, so that what one gives is taken back by one of the same kind.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++count;
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

std::size_t velmor::test::allocationCount() {
    return count;
}
