// SPDX-License-Identifier: GPL-3.0-or-later
// modeltrace: drives one program's model headless, as its window does, and
// prints every series operation and result as one record a line.
//
//   modeltrace derivview|wingmap|iterview < script
//
// Numbers are printed as C99 hexadecimal floats, colours as six upper-case hex
// digits of the TColor value, strings in double quotes with \" \\ \r \n escaped.
// After a line "digest", each command's series operations are summed up as one
// line a series instead: counts, first and last point in decimal, a checksum.
// A malformed line stops the run with "modeltrace: line N: <why>" and exit code 2;
// output that cannot be written (a full disk) and input that cannot be read (a
// directory as standard input: "modeltrace: line N: cannot read the input") stop
// it with a message and exit code 1.

#include "tools/modeltrace/modeltrace.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    return runModelTrace(argc == 2 ? argv[1] : "", std::cin, std::cout, std::cerr);
}
