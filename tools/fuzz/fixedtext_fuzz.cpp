// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the fixed-point text against its reference, for any double,
// widths 0 .. 20 and decimals 0 .. 6.

#include "common/fixedtext.h"
#include "tools/fuzz/referencefixedtext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads the first 10 input bytes as a double, a width and a decimals count, formats them with both
// implementations and aborts on a difference, so that the fuzzer reports the input; shorter inputs
// are skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    double v;
    std::memcpy(&v, data, sizeof v);
    // For example, byte 25 gives width 4.
    const int width = data[8] % 21;
    const int decimals = data[9] % 7;
    const std::string got = common::fixedText(v, width, decimals);
    const std::string want = fuzzing::referenceFixedText(v, width, decimals);
    if (got != want) {
        std::fprintf(stderr, "fixedText(%a, %d, %d) = \"%s\", reference \"%s\"\n", v, width, decimals, got.c_str(),
                     want.c_str());
        std::abort();
    }
    return 0;
}
