// The software extended type against the x87 on arbitrary bit patterns: two
// extended operands, a binary64 and a small integer, every operation compared
// bit for bit (tests/ExtendedDifferential.h). Any difference aborts.

#include "ExtendedDifferential.h"
#include "solver/Extended.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

TExtendedParts PartsFrom(const std::uint8_t* bytes)
{
    long double v = 0; // any ten bytes; CanonicalParts makes them an operand the x87 takes
    std::memcpy(&v, bytes, 10);
    return CanonicalParts(ExtendedParts(v));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool controlWordSet = (SetExtendedControlWord(), true);
    (void)controlWordSet;
    std::uint8_t bytes[29] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const TExtendedParts x = PartsFrom(bytes), y = PartsFrom(bytes + 10);
    double d = 0;
    std::memcpy(&d, bytes + 20, sizeof d);
    std::uint64_t u = 0;
    std::memcpy(&u, bytes + 20, sizeof u);
    const int k = static_cast<std::int8_t>(bytes[28]);

    TDifferential differential;
    differential.Pair(x, y);
    differential.Pair(y, x);
    differential.WithDouble(x, d);
    differential.WithInteger(x, k == 0 ? 10 : k);
    differential.Single(x);
    differential.Single(y);
    differential.Construction(d, u, static_cast<std::int64_t>(u));
    if (!differential.differences.empty()) {
        std::fprintf(stderr, "%s\n", differential.differences.front().c_str());
        std::abort();
    }
    return 0;
}
