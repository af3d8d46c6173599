// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace testsupport {

// Whether the program's audio trace is sounding now: the trace player's sound output
// is active, taking samples for the sound server.
bool traceSounding();

} // namespace testsupport
