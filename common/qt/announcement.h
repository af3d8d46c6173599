#pragma once

#include <QString>

class QObject;

namespace common {

// Has a screen reader speak `text` on behalf of `source` (a control of the window),
// now, without moving the focus.
void announce(QObject *source, const QString &text);

} // namespace common
