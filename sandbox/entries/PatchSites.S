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

    function overlayBlock
    subq $8, %rsp
    .cfi_adjust_cfa_offset 8
    .globl code_blockOverlayCode
code_blockOverlayCode:
    .byte 0xe8
    .long drawHeadBlockOverlay - . - 4
    siteTag blockOverlayCode
    addq $8, %rsp
    .cfi_adjust_cfa_offset -8
    ret
    endFunction overlayBlock

    function nametagIsDrawn
    xorl %eax, %eax
    testl %edi, %edi
    .globl code_ownNametagCode
code_ownNametagCode:
    .byte 0x0f, 0x85 # jne nametagIsNotDrawn
    .long nametagIsNotDrawn - . - 4
    siteTag ownNametagCode
    movl $1, %eax
nametagIsNotDrawn:
    ret
    endFunction nametagIsDrawn

    function drawNametagBackground
    pushq %rbx
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset rbx, 0
    movq %rdi, %rbx
    .globl code_nametagPlateCode
code_nametagPlateCode:
    .byte 0xe8
    .long drawNametagPlate - . - 4
    siteTag nametagPlateCode
    movq %rbx, %rdi
    .globl code_nametagBorderCode
code_nametagBorderCode:
    .byte 0xe8
    .long drawNametagBorder - . - 4
    siteTag nametagBorderCode
    popq %rbx
    .cfi_adjust_cfa_offset -8
    .cfi_restore rbx
    ret
    endFunction drawNametagBackground

    function swingHand
    subq $24, %rsp
    .cfi_adjust_cfa_offset 24
    movq %rdi, 8(%rsp)
    movss %xmm0, (%rsp)
    .globl code_swingThrustCode
code_swingThrustCode:
    .byte 0xe8
    .long thrustHand - . - 4
    siteTag swingThrustCode
    movq 8(%rsp), %rdi
    movss (%rsp), %xmm0
    xorps %xmm1, %xmm1
    .globl code_swingTurnCode
code_swingTurnCode:
    movss swingDegrees(%rip), %xmm1
    siteTag swingTurnCode
    addq $24, %rsp
    .cfi_adjust_cfa_offset -24
    .byte 0xe9
    .long turnHand - . - 4
    endFunction swingHand

    function placeDroppedItem
    pushq %rbx
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset rbx, 0
    pushq %rbp
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset rbp, 0
    subq $24, %rsp
    .cfi_adjust_cfa_offset 24
    movq %rdi, %rbx
    movq %rsi, %rbp
    movss %xmm0, 8(%rsp)
    .byte 0xf3, 0x0f, 0x59, 0x0d # mulss droppedItemBob(%rip), %xmm1
    .globl code_droppedItemBobCode
code_droppedItemBobCode:
    .long droppedItemBob - . - 4
    siteTag droppedItemBobCode
    movss %xmm1, 12(%rsp)
    .globl code_droppedItemPlaceCode
code_droppedItemPlaceCode:
    .byte 0xe8
    .long moveToDroppedItem - . - 4
    siteTag droppedItemPlaceCode
    movq %rbx, %rdi
    movss 12(%rsp), %xmm0
    .byte 0xe8
    .long raiseDroppedItem - . - 4
    movq %rbx, %rdi
    movq %rbx, %rsi
    leaq upAxis(%rip), %rdx
    movss 8(%rsp), %xmm0
    .globl code_droppedItemRotateCode
code_droppedItemRotateCode:
    .byte 0xe8
    .long rotateMatrix - . - 4
    siteTag droppedItemRotateCode
    movq %rbx, %rdi
    movq %rbp, %rsi
    .globl code_droppedItemTiltCode
code_droppedItemTiltCode:
    .byte 0xe8
    .long tiltDroppedItem - . - 4
    siteTag droppedItemTiltCode
    addq $24, %rsp
    .cfi_adjust_cfa_offset -24
    popq %rbp
    .cfi_adjust_cfa_offset -8
    .cfi_restore rbp
    popq %rbx
    .cfi_adjust_cfa_offset -8
    .cfi_restore rbx
    ret
    endFunction placeDroppedItem

    .section .rodata
    .p2align 2
fieldOfViewMinimum:
    .float 30.0
fieldOfViewMaximum:
    .float 110.0
bobAmplitude:
    .float 0.1
swingDegrees:
    .float -70.0
droppedItemBob:
    .float 0.08
upAxis:
    .float 0.0, 1.0, 0.0
