// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace common {

// Whether an announcement is delivered when it repeats the last one of its source.
enum class AnnouncementRepeat { Skip, Speak };

// Tells a screen reader `text` once, as it would read a polite announcement: the
// words of a change that a key press or a click made, spoken without moving the
// focus. `source` is the control whose change it is.
//
// Announcements are coalesced: each one replaces the one still waiting, and the
// latest is delivered once the program has been idle for a short moment
// (kAnnouncementDelayMs), so a held key that steps a value twenty times a second
// is heard at its first step and then with its last value, rather than queueing
// stale numbers. While a key is held (from its first repeat to its release) the
// latest waits for the release, however long the program takes between two repeats.
// Its signs and Latin letters are said as words (spokenText). An empty text is not delivered, nor,
// unless `repeat` asks for it, the very text delivered last from the same source: a point cursor says its point again when a
// key finds it at the end of its line. Nothing is sent while no assistive technology listens.
//
// Qt 6.8 and later deliver it as an announcement event. Before 6.8 Qt has none;
// there the window's hidden notification object takes the text as its name and is
// shown and hidden again at once: Orca speaks a notification as it is shown ("уведомление"
// and its name), wherever the focus is, and nothing is drawn.
void announce(QObject *source, const QString &text, AnnouncementRepeat repeat = AnnouncementRepeat::Skip);

// Runs `then` once no announcement waits: at once, or right after the waiting one has
// been told (or found not worth telling), unless `context` has ended by then. What a
// key changed is heard first, the longer story of it after.
void afterAnnouncement(QObject *context, std::function<void()> then);

// `text` as a screen reader is to say it: a minus sign before a number as the word
// «минус», a Latin letter by its Russian name (common::spokenText), whatever the
// screen shows.
QString spokenText(const QString &text);

// How long the program must be idle before a waiting announcement is delivered.
constexpr int kAnnouncementDelayMs = 120;

} // namespace common
