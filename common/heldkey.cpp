// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/heldkey.h"

namespace common {

// Tracks only the newest key: each press is judged against the state the previous events left,
// then overwrites that state.
void HeldKey::press(int key, bool autoRepeat, std::uint64_t time)
{
    const bool same = key == m_key;
    const bool pairedRelease = same && m_released && time != 0 && time == m_releaseTime;
    m_held = autoRepeat || (same && m_down) || pairedRelease;
    m_key = key;
    m_down = true;
    m_released = false;
}

void HeldKey::release(int key, bool autoRepeat, std::uint64_t time)
{
    if (autoRepeat || key != m_key)
        return;
    m_held = false;
    m_down = false;
    m_released = true;
    m_releaseTime = time;
}

void HeldKey::keyboardLost()
{
    // m_key may stay: with both flags cleared, its next unmarked press counts as a new one.
    m_held = false;
    m_down = false;
    m_released = false;
}

} // namespace common
