#include "core/base/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace velmor {
namespace {

/// What four bits do to the CRC of PNG: 64 bytes for a table instead of 1024, and half the speed.
constexpr std::array<std::uint32_t, 16> nibbleTable = [] {
    std::array<std::uint32_t, 16> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        for (int bit = 0; bit < 4; ++bit) {
            table[i] = table[i] >> 1 ^ ((table[i] & 1) != 0 ? 0xEDB88320U : 0);
        }
    }
    return table;
}();

std::uint32_t crcOf(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        crc = crc >> 4 ^ nibbleTable[crc & 15];
        crc = crc >> 4 ^ nibbleTable[crc & 15];
    }
    return ~crc;
}

/// The check of a zlib stream, over what it holds when it is unpacked.
class Adler32 {
public:
    void add(std::uint8_t byte) {
        low_ = (low_ + byte) % modulus;
        high_ = (high_ + low_) % modulus;
    }
    [[nodiscard]] std::uint32_t value() const { return high_ << 16 | low_; }

private:
    static constexpr std::uint32_t modulus = 65521;
    std::uint32_t low_{1};
    std::uint32_t high_{};
};

void appendBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void appendLittle(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

/// Length, name, what `appendData` appends, and the check over name and data.
template <typename AppendData>
void appendChunk(std::vector<std::uint8_t>& out, std::string_view name, std::uint32_t length, AppendData appendData) {
    appendBig(out, length);
    const std::size_t checkedFrom = out.size();
    out.insert(out.end(), name.begin(), name.end());
    appendData();
    appendBig(out, crcOf(std::span(out).subspan(checkedFrom)));
}

/// A zlib stream of stored blocks, one a row.
void appendRows(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> pixels, std::size_t rowBytes) {
    constexpr std::uint8_t noFilter = 0;
    Adler32 check;
    out.insert(out.end(), {0x78, 0x01});
    for (std::size_t begin = 0; begin < pixels.size(); begin += rowBytes) {
        const std::span<const std::uint8_t> row = pixels.subspan(begin, rowBytes);
        const bool isLast = begin + rowBytes == pixels.size();
        const auto blockLength = static_cast<std::uint16_t>(rowBytes + 1);
        out.push_back(isLast ? 1 : 0);
        appendLittle(out, blockLength);
        appendLittle(out, static_cast<std::uint16_t>(~blockLength));
        out.push_back(noFilter);
        out.insert(out.end(), row.begin(), row.end());
        check.add(noFilter);
        std::for_each(row.begin(), row.end(), [&](std::uint8_t byte) { check.add(byte); });
    }
    appendBig(out, check.value());
}

} // namespace

bool encodePng(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
               std::span<const std::uint8_t> pixels, bool hasAlpha) {
    constexpr std::uint64_t longestRow = 0xFFFE;
    constexpr std::uint64_t longestChunk = 0x7FFFFFFF;
    const std::uint64_t rowBytes = std::uint64_t{width} * (hasAlpha ? 4 : 3);
    if (width == 0 || height == 0 || rowBytes > longestRow || pixels.size() != rowBytes * height) {
        return false;
    }
    const std::uint64_t dataLength = (rowBytes + 6) * height + 6;
    if (dataLength > longestChunk) {
        return false;
    }
    out.insert(out.end(), {137, 80, 78, 71, 13, 10, 26, 10});
    appendChunk(out, "IHDR", 13, [&] {
        constexpr std::uint8_t bitDepth = 8;
        const std::uint8_t colorType = hasAlpha ? 6 : 2;
        appendBig(out, width);
        appendBig(out, height);
        // Behind them the only compression and filter that there are, and rows in their order.
        out.insert(out.end(), {bitDepth, colorType, 0, 0, 0});
    });
    appendChunk(out, "IDAT", static_cast<std::uint32_t>(dataLength), [&] { appendRows(out, pixels, rowBytes); });
    appendChunk(out, "IEND", 0, [] {});
    return true;
}

} // namespace velmor
