// A function as it is found by its tag: an 8-byte no-op that carries it, then the function itself.
    .text
    .p2align 4
    .globl taggedFunction
    .type taggedFunction, @function
taggedFunction:
    .byte 0x0F, 0x1F, 0x84, 0x00
    .long 0x5EED1DEA
    ret
    .size taggedFunction, . - taggedFunction
    .section .note.GNU-stack, "", @progbits
