// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: modeltrace fed arbitrary bytes in each mode (the first byte picks
// it). Every input must run to the end (exit code 0, nothing on standard error)
// or stop with one line "modeltrace: line N: <why>" and exit code 2.

#include "tools/modeltrace/modeltrace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char *const modes[] = {"derivview", "wingmap", "iterview"};
    const char *mode = modes[data[0] % 3];
    std::istringstream in(std::string(reinterpret_cast<const char *>(data + 1), size - 1));
    std::ostringstream out, err;
    const int code = runModelTrace(mode, in, out, err);
    static const std::regex oneLine("modeltrace: line [0-9]+: [^\n]*\n");
    const std::string message = err.str();
    const bool ok = (code == 0 && message.empty()) || (code == 2 && std::regex_match(message, oneLine));
    if (!ok) {
        std::fprintf(stderr, "modeltrace %s: exit code %d, standard error \"%s\"\n", mode, code, message.c_str());
        std::abort();
    }
    return 0;
}
