// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/soundoutput.h"

#include "common/sound/traceplayer.h"

#include <QAudioSink>

namespace testsupport {

bool traceSounding()
{
    // The sink is looked up afresh on each call; while the player has none, nothing is sounding.
    const auto *sink = common::TracePlayer::instance()->findChild<QAudioSink *>();
    return sink && sink->state() == QAudio::ActiveState;
}

} // namespace testsupport
