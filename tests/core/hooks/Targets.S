// Functions to hook, byte by byte what a test needs. All are long(long).

    .text

// What follows a function is nothing to run into.
.macro target name
    .byte 0xcc
    .p2align 4
    .globl \name
    .type \name, @function
\name:
.endm

// ---- starts that can be moved ----

target taggedJump                       // as the game's entries are: one no-op of 8 bytes, then a jump
    .byte 0x0f, 0x1f, 0x84, 0x00
    .long 0x12345678
    .byte 0xe9
    .long addSeven - . - 4

target plainJump
    .byte 0xe9
    .long addSeven - . - 4

    .byte 0xcc
    .p2align 4
    .byte 0x90, 0x90, 0x90
    .globl unalignedJump                // across two groups of 8 bytes: can't be switched by one store
    .byte 0x90, 0x90
unalignedJump:
    .byte 0xe9
    .long addSeven - . - 4

target shortJumpWithPadding
    jmp 1f
    .byte 0xcc, 0xcc, 0xcc
1:  lea 7(%rdi), %rax; ret

target framePointer
    push %rbp; mov %rsp, %rbp; lea 7(%rdi), %rax; pop %rbp; ret

target landingPad
    .byte 0xf3, 0x0f, 0x1e, 0xfa        // endbr64
    push %rbx; lea 7(%rdi), %rax; pop %rbx; ret

target manySmall
    push %rbx; push %rcx; nop; push %rdx; push %rsi
    lea 7(%rdi), %rax
    pop %rsi; pop %rdx; pop %rcx; pop %rbx; ret

target loadsBeside
    mov seven(%rip), %rax; add %rdi, %rax; ret

target comparesBeside                   // the displacement isn't the last thing in the instruction
    cmpl $7, seven(%rip); jne 1f; lea 7(%rdi), %rax; ret
1:  xor %eax, %eax; ret

target shortBranch                      // both ways are taken, by sign
    test %rdi, %rdi; js 1f; lea 7(%rdi), %rax; ret
1:  mov %rdi, %rax; add $7, %rax; ret

target longBranch
    cmp %rdi, %rdi
    .byte 0x0f, 0x84                    // je
    .long addSeven - . - 4
    ud2

target callsFirst
    call addFour; lea 3(%rax), %rax; ret

target branchesOnCount                  // taken for 0
    mov %rdi, %rcx; jrcxz 1f; lea 7(%rdi), %rax; ret
1:  mov $7, %eax; ret

target branchesOnShortCount
    mov %edi, %ecx; jecxz 1f; lea 7(%rdi), %rax; ret
1:  mov $7, %eax; ret

target loops                            // counts rcx down to 0, here from a number other than 1
    lea 2(%rdi), %rcx; loop 1f; lea 7(%rdi), %rax; ret
1:  lea 7(%rdi), %rax; ret

target loopsAtOnce
    .byte 0x31, 0xc9                    // xor ecx, ecx
    loop 1f; ud2
1:  lea 7(%rdi), %rax; ret

target shortWithPadding
    ret; nop
    .byte 0x66, 0x90
    .byte 0xcc

target branchesBackLater                // a loop, but not into the first bytes
    xor %eax, %eax; mov $7, %ecx
1:  inc %eax; dec %ecx; jnz 1b
    add %rdi, %rax; ret

// ---- starts that must be refused ----

target tooShort
    ret; push %rbx; pop %rbx; ret

target tooShortAfterOne
    xor %eax, %eax; ret; xor %ecx, %ecx; ret

target shortJumpIntoCode
    jmp 1f; push %rbx
1:  push %rcx; pop %rcx; ret

target loopToStart
    dec %rdi; jnz loopToStart; ret

target loopToSecond
    push %rbx
1:  dec %rdi; jnz 1b; pop %rbx; ret

target lateLoopToSecond                 // only found behind a branch and an end in the middle
    push %rbx
1:  lea (%rdi), %rax; test %rdi, %rdi; js 2f; pop %rbx; ret
    .skip 200, 0x90
2:  inc %rdi; jmp 1b

target breakpoint
    int3; mov $7, %eax; ret

target callsThroughRegister             // a thread in that call comes back to the third byte
    call *%rdi; mov $7, %eax; ret

target asksForItsAddress
    call 1f
1:  pop %rax; ret

target branchesWithin
    je 1f; nop
1:  mov $7, %eax; ret

target notAnInstruction
    .byte 0x06, 0x06, 0x06, 0x06, 0x06

target transaction
    .byte 0xc7, 0xf8                    // xbegin
    .long 0
    ret

target prefixedJump
    .byte 0x66, 0xe9
    .long 16

// ---- threads that stand somewhere ----

target waitsInsideStart                 // the system call is the first two bytes; the thread comes back to the third
    syscall; nop; nop; nop; ret

    .byte 0xcc
    .globl callWaitsInsideStart         // poll(null, 0, for ever)
callWaitsInsideStart:
    mov $7, %eax; xor %edi, %edi; xor %esi, %esi; mov $-1, %rdx
    jmp waitsInsideStart

target spinsUntilSet                    // argument: an int that ends it
1:  pause; cmpl $0, (%rdi); je 1b; ret
    .globl spinsUntilSetEnd
spinsUntilSetEnd:

// ---- an instruction to patch ----

target patchSite
    mov %rdi, %rax
    add $7, %rax                        // 4 bytes, at 3
    ret

// ---- what they use ----

target addSeven
    lea 7(%rdi), %rax; ret

target addFour
    lea 4(%rdi), %rax; ret

    .byte 0xcc
    .p2align 3
seven:
    .quad 7

    .section .note.GNU-stack,"",@progbits
