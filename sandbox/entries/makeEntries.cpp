// Writes the assembler file of the game's entries to standard output. Every entry carries an 8-byte no-op with a 32-bit
// tag of its name: the one thing by which it can be found.

#include "core/base/Hashing.h"

#include <cstdio>

namespace {

void beginEntry(const char* name) {
    std::printf("    .p2align 4\n    .globl game_%s\n    .type game_%s, @function\ngame_%s:\n    .cfi_startproc\n",
                name, name, name);
}

void endEntry(const char* name) {
    std::printf("    .cfi_endproc\n    .size game_%s, . - game_%s\n\n", name, name);
}

void tag(const char* name) {
    std::printf("    .byte 0x0f, 0x1f, 0x84, 0x00\n    .long 0x%08x\n", velmor::fnv1a32(name));
}

// Jumps and calls are spelled out, for the assembler would choose a short form where it can.
void nearBranch(unsigned opcode, const char* prefix, const char* name) {
    std::printf("    .byte 0x%02x\n    .long %s%s - . - 4\n", opcode, prefix, name);
}

void functionEntry(const char* name) {
    beginEntry(name);
    tag(name);
    nearBranch(0xE9, "body_", name);
    endEntry(name);
}

// What everyone calls is a caller of the function proper, `target_NAME`; the tag stands behind the call.
void callTargetEntry(const char* name) {
    std::printf("    .p2align 4\ntarget_%s:\n", name);
    nearBranch(0xE9, "body_", name);
    beginEntry(name);
    std::printf("    subq $8, %%rsp\n    .cfi_adjust_cfa_offset 8\n");
    nearBranch(0xE8, "target_", name);
    tag(name);
    std::printf("    addq $8, %%rsp\n    .cfi_adjust_cfa_offset -8\n    ret\n");
    endEntry(name);
}

// `opcode` 0x8b reads the pointer at `symbol`, 0x8d takes the address of `symbol`.
void dataEntry(const char* name, unsigned opcode, const char* symbol) {
    beginEntry(name);
    std::printf("    .byte 0x48, 0x%02x, 0x05\n    .long %s - . - 4\n", opcode, symbol);
    tag(name);
    std::printf("    ret\n");
    endEntry(name);
}

void codeTag(const char* name) {
    std::printf("    .set tag_%s, 0x%08x\n", name, velmor::fnv1a32(name));
}

} // namespace

int main() {
    std::printf("    .text\n\n");
#define GAME_FUNCTION(name, ...) functionEntry(#name);
#define GAME_CALL_TARGET(name, ...) callTargetEntry(#name);
#define GAME_OBJECT(name, ...) dataEntry(#name, 0x8B, "data_" #name);
// The table begins behind the offset to top and the type information.
#define GAME_TABLE(name) dataEntry(#name, 0x8D, "_ZTVN7sandbox6PlayerE + 16");
#define GAME_CODE(name, length) codeTag(#name);
#include "core/host/functions/Code.inc"
#include "core/host/functions/Frame.inc"
#include "core/host/functions/Input.inc"
#include "core/host/functions/Interface.inc"
#include "core/host/functions/Items.inc"
#include "core/host/functions/World.inc"
    std::printf("    .include \"PatchSites.S\"\n    .section .note.GNU-stack,\"\",@progbits\n");
}
