#include "solver/Extended.h"

#include <cmath>
#include <fpu_control.h>

void SetExtendedControlWord()
{
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                         _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
}

void RaiseOverflow() { throw EOverflow(); }

namespace {

constexpr TExtended Units[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

constexpr TExtended ThirtyTwos[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

constexpr TExtended FiveTwelves[MaxPower512 + 1] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

} // namespace

TExtended PowerOfTenUnits(int m) { return Units[m]; }
TExtended PowerOfTenThirtyTwos(int q) { return ThirtyTwos[q]; }
TExtended PowerOfTen512s(int j) { return FiveTwelves[j]; }

TExtended ScaleByPowerOfTen(TExtended v, std::int64_t e)
{
    const bool divide = e < 0;
    const std::uint64_t m = divide ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    // A factor of exactly 1 changes nothing, so it is skipped.
    const std::uint64_t u = m % 32, q = (m / 32) % 16, j = m / 512;
    if (divide) {
        if (u != 0)
            v = v / Units[u];
        if (q != 0)
            v = v / ThirtyTwos[q];
        if (j > MaxPower512)
            return std::copysign(0.0L, v);
        return j != 0 ? v / FiveTwelves[j] : v;
    }
    if (u != 0)
        v = v * Units[u];
    if (q != 0)
        v = v * ThirtyTwos[q];
    if (j > MaxPower512)
        return v == 0 ? v : std::copysign(std::numeric_limits<TExtended>::infinity(), v);
    return j != 0 ? v * FiveTwelves[j] : v;
}
