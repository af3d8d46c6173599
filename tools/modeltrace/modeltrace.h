// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string_view>

// Drives the model of `mode` (derivview, wingmap or iterview) as its window does,
// reading one command a line from `in` and writing one record a line to `out`.
// Returns 0, or 2 after writing "modeltrace: line N: <why>" to `err` when a line
// is malformed or the mode is unknown.
int runModelTrace(std::string_view mode, std::istream &in, std::ostream &out, std::ostream &err);
