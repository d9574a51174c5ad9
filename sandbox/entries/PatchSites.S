# Instructions that modules patch. Behind each stretch stands an 8-byte no-op with the tag of its name.

    .macro siteTag name
    .byte 0x0f, 0x1f, 0x84, 0x00
    .long tag_\name
    .endm

    .macro function name
    .p2align 4
    .globl \name
    .type \name, @function
\name:
    .cfi_startproc
    .endm

    .macro endFunction name
    .cfi_endproc
    .size \name, . - \name
    .endm

    function clampFieldOfView
    .globl code_fovBoundsCode
code_fovBoundsCode:
    maxss fieldOfViewMinimum(%rip), %xmm0
    minss fieldOfViewMaximum(%rip), %xmm0
    siteTag fovBoundsCode
    ret
    endFunction clampFieldOfView

    function addTurn
    movsd (%rdi), %xmm0
    movsd (%rsi), %xmm1
    addps %xmm1, %xmm0
    subq $8, %rdi
    .globl code_playerTurnCode
code_playerTurnCode:
    movlps %xmm0, 8(%rdi)
    siteTag playerTurnCode
    ret
    endFunction addTurn

    function bobHeight
    .byte 0xf3, 0x0f, 0x59, 0x05 # mulss bobAmplitude(%rip), %xmm0
    .globl code_viewBobCode
code_viewBobCode:
    .long bobAmplitude - . - 4
    siteTag viewBobCode
    ret
    endFunction bobHeight

    function overlayFire
    subq $8, %rsp
    .cfi_adjust_cfa_offset 8
    .globl code_fireOverlayCode
code_fireOverlayCode:
    .byte 0xe8
    .long drawFireOverlay - . - 4
    siteTag fireOverlayCode
    addq $8, %rsp
    .cfi_adjust_cfa_offset -8
    ret
    endFunction overlayFire

    function hurtCamera
    .globl code_hurtCameraCode
code_hurtCameraCode:
    movl $1, %eax
    siteTag hurtCameraCode
    .byte 0xe9
    .long turnCameraByHurt - . - 4
    endFunction hurtCamera

    function crosshairIsDrawn
    xorl %eax, %eax
    testl %edi, %edi
    .globl code_thirdPersonCrosshairCode
code_thirdPersonCrosshairCode:
    .byte 0x0f, 0x85 # jne crosshairIsNotDrawn
    .long crosshairIsNotDrawn - . - 4
    siteTag thirdPersonCrosshairCode
    movl $1, %eax
crosshairIsNotDrawn:
    ret
    endFunction crosshairIsDrawn

    .section .rodata
    .p2align 2
fieldOfViewMinimum:
    .float 30.0
fieldOfViewMaximum:
    .float 110.0
bobAmplitude:
    .float 0.1
