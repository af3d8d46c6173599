// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

class QObject;

namespace common {

// A sound output for the trace player. It lives in a module of its own (the sound
// library and its codecs are loaded only when a trace first plays).
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts `samples` (mono, 16-bit) at `sampleRate` in place of what was playing;
    // false when there is no output for them.
    virtual bool start(const QByteArray &samples, int sampleRate) = 0;
    // Stops what is playing; true when something was.
    virtual bool stop() = 0;
};

// The module's entry point: a new output, owned by `parent` as its child, that calls
// `finished` when a sound has played to its end.
using SoundOutputFactory = SoundOutput *(*)(QObject *parent, std::function<void()> finished);
inline constexpr char SoundOutputEntry[] = "mathviewsSoundOutput";

} // namespace common
