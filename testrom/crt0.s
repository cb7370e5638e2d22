@ The start of the test ROM: the branch over the cartridge header that the
@ packer fills in, stacks for the modes the program uses, .data copied to
@ IWRAM and .bss cleared, then main in Thumb code.
    .section .crt0, "ax"
    .arm
    .global _start
_start:
    b reset
    .fill 188, 1, 0         @ the header, 0x04 to 0xBF
reset:
    mov r0, #0x12           @ IRQ mode
    msr cpsr_c, r0
    ldr sp, =0x03007FA0
    mov r0, #0x1F           @ system mode
    msr cpsr_c, r0
    ldr sp, =0x03007F00
    ldr r0, =__data_lma
    ldr r1, =__data_start
    ldr r2, =__data_end
1:  cmp r1, r2
    ldrlt r3, [r0], #4
    strlt r3, [r1], #4
    blt 1b
    ldr r1, =__bss_start
    ldr r2, =__bss_end
    mov r3, #0
2:  cmp r1, r2
    strlt r3, [r1], #4
    blt 2b
    ldr r0, =main
    mov lr, pc
    bx r0
3:  b 3b
    .pool
