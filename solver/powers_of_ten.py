#!/usr/bin/env python3
"""Writes solver/PowersOfTen.inc: the power-of-ten factors of ScaleByPowerOfTen
as exact bit patterns, so that no entry depends on how a compiler rounds a
literal such as 1e480L.

Each entry is 10^m rounded once to a 64-bit significand, to nearest with ties
to even, from the exact integer 10^m: {significand, exponent} stands for
significand * 2^(exponent - 63), with bit 63 of the significand set.

    python3 solver/powers_of_ten.py > solver/PowersOfTen.inc
"""


def rounded(m):
    exact = 10**m
    length = exact.bit_length()
    if length <= 64:
        return exact << (64 - length), length - 1
    drop = length - 64
    significand = exact >> drop
    rest = exact - (significand << drop)
    half = 1 << (drop - 1)
    if rest > half or (rest == half and significand & 1):
        significand += 1
        if significand == 1 << 64:
            significand >>= 1
            length += 1
    return significand, length - 1


def table(name, powers):
    lines = [f"constexpr TPowerOfTen {name}[{len(powers)}] = {{"]
    for m in powers:
        significand, exponent = rounded(m)
        lines.append(f"    {{0x{significand:016X}u, {exponent}}}, // 10^{m}")
    lines.append("};")
    return "\n".join(lines)


print("// Written by solver/powers_of_ten.py; do not edit.")
print(table("UnitsBinary", range(32)))
print(table("ThirtyTwosBinary", range(0, 512, 32)))
print(table("FiveTwelvesBinary", range(0, 512 * 10, 512)))
