#pragma once
// Marks a function built for AVX2 and FMA in a file built for the baseline
// machine: call one only where loop_pass::MachineHasAvx2() holds.

#define PNA_AVX2 __attribute__((target("avx2,fma")))
