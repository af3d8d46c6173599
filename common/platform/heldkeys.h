// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Whether a key is held down, from every key event of the application
// (common::HeldKey) and, under X, from the server itself. Qt marks no repeat of a held
// key as one under X, and a busy program sees its steps late: what is told a screen
// reader, or not, during a hold goes by this.
bool keyHeldDown();

// Starts watching the application's key events, once; keyHeldDown() does too. Call it
// before the first key a hold is to be told from.
void watchHeldKeys();

} // namespace common
