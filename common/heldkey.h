// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Whether a key is held down, judged from the key events the program gets, so that
// what a held key steps is told at its first step and with its last value only.
// The server repeats a held key as presses marked as repeats (Qt asks X for
// detectable auto-repeat; where a server cannot, Qt marks the release and the press
// of one repeat as repeats): a key is held from its first repeat until its own
// release that is no repeat. A press that is no repeat ends it too, of that key (its
// release went elsewhere) or of another (the server repeats the newest key only), and
// so does the program losing the keyboard to another, which gets the release then.
// Nothing here depends on when the repeats come: a busy server may send them a second
// apart, and the key is still held.
class HeldKey
{
public:
    void press(int key, bool autoRepeat);
    void release(int key, bool autoRepeat);
    // The program no longer has the keyboard.
    void keyboardLost();
    bool held() const { return m_held; }

private:
    bool m_held = false;
    int m_key = 0;
};

} // namespace common
