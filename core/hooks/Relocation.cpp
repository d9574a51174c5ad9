#include "core/hooks/Relocation.h"

#include <Zydis/Zydis.h>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace velmor {
namespace {

/// How far into a function a branch back to its start is looked for.
constexpr std::size_t longestFunction = 64 * 1024;

enum class Flow { Onwards, Call, Branch, Jump, End };

struct Instruction {
    ZydisDecodedInstruction decoded{};
    Flow flow{};
    bool relativeBranch{};   ///< The destination of a branch or call stands in the instruction itself.
    std::int64_t distance{}; ///< Of such a destination from the instruction's end.
};

Flow flowOf(const ZydisDecodedInstruction& decoded) {
    switch (decoded.mnemonic) {
    case ZYDIS_MNEMONIC_INT3:
    case ZYDIS_MNEMONIC_UD0:
    case ZYDIS_MNEMONIC_UD1:
    case ZYDIS_MNEMONIC_UD2:
    case ZYDIS_MNEMONIC_HLT:
        return Flow::End;
    default:
        break;
    }
    switch (decoded.meta.category) {
    case ZYDIS_CATEGORY_CALL:
        return Flow::Call;
    case ZYDIS_CATEGORY_COND_BR:
        return Flow::Branch;
    case ZYDIS_CATEGORY_UNCOND_BR:
        return Flow::Jump;
    case ZYDIS_CATEGORY_RET:
        return Flow::End;
    default:
        return Flow::Onwards;
    }
}

class Decoder {
public:
    Decoder() { ZydisDecoderInit(&decoder_, ZYDIS_MACHINE_MODE_LONG_64, ZYDIS_STACK_WIDTH_64); }

    [[nodiscard]] std::optional<Instruction> decode(std::span<const std::byte> code) const {
        Instruction instruction;
        if (!ZYAN_SUCCESS(
                ZydisDecoderDecodeInstruction(&decoder_, nullptr, code.data(), code.size(), &instruction.decoded))) {
            return std::nullopt;
        }
        instruction.flow = flowOf(instruction.decoded);
        instruction.relativeBranch = instruction.decoded.raw.imm[0].is_relative != 0;
        instruction.distance = instruction.decoded.raw.imm[0].value.s;
        return instruction;
    }

private:
    ZydisDecoder decoder_{};
};

/// A branch with the prefix for 16-bit operands: processors disagree on what it means.
bool hasOddSize(const Instruction& branch) {
    return (branch.decoded.attributes & ZYDIS_ATTRIB_HAS_OPERANDSIZE) != 0;
}

bool isPadding(const Instruction& instruction) {
    return instruction.decoded.mnemonic == ZYDIS_MNEMONIC_NOP || instruction.decoded.mnemonic == ZYDIS_MNEMONIC_INT3;
}

/// Writes moved instructions one after the other.
class Writer {
public:
    Writer(Relocation& out, std::uintptr_t destination) : out_{out}, destination_{destination} {}

    void bytes(std::initializer_list<int> values) {
        for (const int value : values) {
            out_.code[out_.codeSize++] = static_cast<std::uint8_t>(value);
        }
    }

    void copy(std::span<const std::byte> from) {
        std::memcpy(&out_.code[out_.codeSize], from.data(), from.size());
        out_.codeSize += from.size();
    }

    /// The distance to `target` from the end of an instruction of which `behind` bytes follow it, in the four bytes at
    /// `offset`. False if it doesn't fit.
    [[nodiscard]] bool distanceAt(std::size_t offset, std::uintptr_t target, std::size_t behind = 0) {
        const auto distance = static_cast<std::int64_t>(target - (destination_ + offset + 4 + behind));
        const auto shortened = static_cast<std::int32_t>(distance);
        std::memcpy(&out_.code[offset], &shortened, sizeof shortened);
        return shortened == distance;
    }

    /// The same, behind what is written so far.
    [[nodiscard]] bool distance(std::uintptr_t target) {
        out_.codeSize += 4;
        return distanceAt(out_.codeSize - 4, target);
    }

private:
    Relocation& out_;
    std::uintptr_t destination_;
};

/// One call of relocate().
class Mover {
public:
    Mover(std::span<const std::byte> function, std::uintptr_t address, std::uintptr_t destination, Relocation& out)
        : function_{function}, address_{address}, out_{out}, writer_{out, destination} {}

    [[nodiscard]] HookRefusal run() {
        std::size_t at = 0;
        auto flow = Flow::Onwards;
        while (at < jumpSize && flow != Flow::Jump && flow != Flow::End) {
            const auto instruction = decodeAt(at);
            if (!instruction) {
                return HookRefusal::NoInstruction;
            }
            if (const auto refusal = move(*instruction, at); refusal != HookRefusal::None) {
                return refusal;
            }
            flow = instruction->flow;
            at += instruction->decoded.length;
            out_.singleInstruction = at == instruction->decoded.length && at >= jumpSize;
        }
        const bool ended = flow == Flow::Jump || flow == Flow::End;
        if (ended && !paddedFrom(at)) {
            return HookRefusal::TooShort;
        }
        if (!ended && !jumpBackTo(at)) {
            return HookRefusal::OutOfReach;
        }
        return branchesBack() ? HookRefusal::BranchesBack : HookRefusal::None;
    }

private:
    [[nodiscard]] std::optional<Instruction> decodeAt(std::size_t at) const {
        return decoder_.decode(function_.subspan(at));
    }

    [[nodiscard]] static HookRefusal unless(bool done, HookRefusal refusal) {
        return done ? HookRefusal::None : refusal;
    }

    [[nodiscard]] HookRefusal move(const Instruction& instruction, std::size_t at) {
        const auto& decoded = instruction.decoded;
        out_.boundaries[out_.boundaryCount++] = {static_cast<std::uint8_t>(at),
                                                 static_cast<std::uint8_t>(out_.codeSize)};
        if (decoded.mnemonic == ZYDIS_MNEMONIC_INT3) {
            return HookRefusal::Breakpoint; // Somebody else's, or no code at all.
        }
        if (instruction.flow == Flow::Call && at + decoded.length < jumpSize) {
            return HookRefusal::CallsWithin;
        }
        if (instruction.relativeBranch) {
            return moveBranch(instruction, at);
        }
        if (decoded.mnemonic == ZYDIS_MNEMONIC_NOP) {
            return HookRefusal::None; // Has nothing to do over there.
        }
        const auto start = out_.codeSize;
        writer_.copy(function_.subspan(at, decoded.length));
        if ((decoded.attributes & ZYDIS_ATTRIB_IS_RELATIVE) == 0) {
            return HookRefusal::None;
        }
        // Data beside the code, by its distance from the instruction's end.
        if (decoded.raw.disp.size != 32 || (decoded.attributes & ZYDIS_ATTRIB_HAS_ADDRESSSIZE) != 0) {
            return HookRefusal::Immovable;
        }
        const auto target = address_ + at + decoded.length + static_cast<std::uintptr_t>(decoded.raw.disp.value);
        const std::size_t behind = decoded.length - decoded.raw.disp.offset - 4u;
        return unless(writer_.distanceAt(start + decoded.raw.disp.offset, target, behind), HookRefusal::OutOfReach);
    }

    [[nodiscard]] HookRefusal moveBranch(const Instruction& instruction, std::size_t at) {
        const auto& decoded = instruction.decoded;
        const auto end = at + decoded.length;
        const auto target = address_ + end + static_cast<std::uintptr_t>(instruction.distance);
        // Into the bytes that are moved.
        if (target - address_ < std::max(end, jumpSize)) {
            return HookRefusal::BranchesBack;
        }
        // The call that only asks for its own address is no call either.
        if (hasOddSize(instruction) || (instruction.flow == Flow::Call && target == address_ + end)) {
            return HookRefusal::Immovable;
        }
        const int opcode = decoded.opcode;
        const bool firstMap = decoded.opcode_map == ZYDIS_OPCODE_MAP_DEFAULT;
        if (firstMap && opcode == 0xe8) {
            writer_.bytes({0xe8});
        } else if (firstMap && (opcode == 0xe9 || opcode == 0xeb)) {
            return unless(jumpTo(target), HookRefusal::OutOfReach);
        } else if ((firstMap && opcode >= 0x70 && opcode <= 0x7f) ||
                   (decoded.opcode_map == ZYDIS_OPCODE_MAP_0F && opcode >= 0x80 && opcode <= 0x8f)) {
            writer_.bytes({0x0f, 0x80 + opcode % 16});
        } else if (firstMap && opcode >= 0xe0 && opcode <= 0xe3) {
            // Loops know short distances only: taken, over the short jump to the long one; not taken, past both.
            if ((decoded.attributes & ZYDIS_ATTRIB_HAS_ADDRESSSIZE) != 0) {
                writer_.bytes({0x67});
            }
            writer_.bytes({opcode, 0x02, 0xeb, 0x05, 0xe9});
        } else {
            return HookRefusal::Immovable;
        }
        return unless(writer_.distance(target), HookRefusal::OutOfReach);
    }

    /// The function ended before `at`. That is fine if nothing else follows in the bytes to be overwritten.
    [[nodiscard]] bool paddedFrom(std::size_t at) const {
        while (at < jumpSize) {
            const auto instruction = decodeAt(at);
            if (!instruction || !isPadding(*instruction)) {
                return false;
            }
            at += instruction->decoded.length;
        }
        return true;
    }

    /// If the function goes on with a jump, as the game's entries do, that jump is taken from here at once.
    [[nodiscard]] bool jumpBackTo(std::size_t at) {
        auto target = address_ + at;
        const auto next = decodeAt(at);
        if (next && next->flow == Flow::Jump && next->relativeBranch && !hasOddSize(*next)) {
            target += next->decoded.length + static_cast<std::uintptr_t>(next->distance);
        }
        return jumpTo(target);
    }

    [[nodiscard]] bool jumpTo(std::uintptr_t target) {
        if (out_.codeSize == 0) {
            out_.goesTo = target;
            return true;
        }
        writer_.bytes({0xe9});
        return writer_.distance(target);
    }

    /// Walks the function to its end: the first instruction that goes nowhere further and that no branch leads past. A
    /// long jump away from there is taken as a call of another function in last place.
    [[nodiscard]] bool branchesBack() const {
        const auto limit = std::min(function_.size(), longestFunction);
        std::size_t furthest = 0;
        for (std::size_t at = 0; at < limit;) {
            const auto instruction = decodeAt(at);
            if (!instruction) {
                return false; // Data behind the function's end.
            }
            const auto flow = instruction->flow;
            at += instruction->decoded.length;
            if (instruction->relativeBranch && flow != Flow::Call) {
                const auto target = static_cast<std::int64_t>(at) + instruction->distance;
                if (target >= 0 && target < static_cast<std::int64_t>(jumpSize)) {
                    return true;
                }
                const bool tailCall = flow == Flow::Jump && instruction->decoded.raw.imm[0].size == 32;
                if (!tailCall && target > 0 && target < static_cast<std::int64_t>(limit)) {
                    furthest = std::max(furthest, static_cast<std::size_t>(target));
                }
            }
            if ((flow == Flow::Jump || flow == Flow::End) && at > furthest) {
                return false;
            }
        }
        return false;
    }

    std::span<const std::byte> function_;
    std::uintptr_t address_;
    Relocation& out_;
    Writer writer_;
    Decoder decoder_;
};

} // namespace

HookRefusal relocate(std::span<const std::byte> function, std::uintptr_t address, std::uintptr_t destination,
                     Relocation& moved) {
    moved = {};
    return Mover{function, address, destination, moved}.run();
}

} // namespace velmor
