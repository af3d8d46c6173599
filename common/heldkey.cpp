// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/heldkey.h"

namespace common {

void HeldKey::press(int key, bool autoRepeat)
{
    m_held = autoRepeat;
    m_key = key;
}

void HeldKey::release(int key, bool autoRepeat)
{
    if (!autoRepeat && key == m_key)
        m_held = false;
}

void HeldKey::keyboardLost()
{
    m_held = false;
}

} // namespace common
