// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;

namespace common {

// Bounds the undo history of `edit`: it starts anew after 20 edits, or once the texts
// it holds (every one removed or inserted) reach 1,000 characters, so typing and
// pasting for a whole lesson does not make the program grow without end.
void boundUndoHistory(QLineEdit *edit);

// Sets `edit`'s text, with its cursor at the end, and tells a screen reader nothing of
// it: for a text the reader hears another way. textChanged follows as usual, and what
// it changes elsewhere is told.
void setTextUntold(QLineEdit *edit, const QString &text);

// The characters an edit from `before` to `after` removed plus those it inserted,
// with the common start and end of the two texts left out.
qsizetype editedCharacters(const QString &before, const QString &after);

} // namespace common
