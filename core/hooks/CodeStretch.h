#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>

namespace velmor {

/// A stretch of the game's code that is another one while anybody wants it so. Several modules may want the same: the
/// first one writes the change, and with the last one gone the bytes are back that the first one found. Any thread.
/// Where the game has no such stretch nothing happens.
class CodeStretch {
public:
    /// `find` gives its place, null if there is none; `length` bytes, at most 16, belong to it.
    constexpr CodeStretch(std::byte* (*find)(), std::size_t length) : find_{find}, length_{length} {}

    [[nodiscard]] std::byte* address() const { return find_(); }

private:
    friend class CodeWish;

    void change(std::span<const std::byte> bytes);
    void restore();

    std::byte* (*find_)();
    std::size_t length_;
    std::mutex lock_;
    int wishes_{};
    std::array<std::byte, 16> kept_{};
};

/// One module's wish for a changed stretch. Wishing twice is wishing once, and a wish goes with its owner.
class CodeWish {
public:
    explicit CodeWish(CodeStretch& stretch) : stretch_{stretch} {}
    CodeWish(const CodeWish&) = delete;
    CodeWish& operator=(const CodeWish&) = delete;
    ~CodeWish() { set(false); }

    /// For instructions that do nothing in the stretch's place.
    void set(bool wanted);
    /// For `bytes` in its place, as many as it has. They count where nobody else has wished for a change yet.
    void setTo(std::span<const std::byte> bytes);
    [[nodiscard]] bool isSet() const { return set_.load(std::memory_order_relaxed); }

private:
    CodeStretch& stretch_;
    std::atomic<bool> set_{false};
};

} // namespace velmor
