// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace common {

// Whether a key is held down, judged from the key events the program gets, so that
// what a held key steps is told at its first step and with its last value only. A
// key is held from its first repeat until its own release that is no repeat. A
// repeat is a press of the key that is down already, as X sends them with detectable
// auto-repeat (which the programs ask for, and where Qt marks no press as a repeat);
// a press Qt marks as a repeat (its own repeats, or a release and press pair it
// found together); or a press at the very time of the key's last release, the pair
// Qt read apart under load and marked neither of. A press of another key ends the
// hold (the server repeats the newest key only), and so does the program losing the
// keyboard to another, which gets the release then. Nothing here depends on how
// long the repeats take to come: a busy server may send them a second apart, and
// the key is still held. Times are the server's, in ms (QInputEvent::timestamp());
// 0, a time unknown, pairs with nothing.
class HeldKey
{
public:
    void press(int key, bool autoRepeat, std::uint64_t time);
    void release(int key, bool autoRepeat, std::uint64_t time);
    // The program no longer has the keyboard.
    void keyboardLost();
    bool held() const { return m_held; }

private:
    bool m_held = false;
    int m_key = 0;     // the newest key pressed
    bool m_down = false; // whether it is down, as far as the events tell
    bool m_released = false; // the last event was its release that is no repeat
    std::uint64_t m_releaseTime = 0;
};

} // namespace common
