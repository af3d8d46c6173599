// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace common {

// Installs, once, the accessible interfaces of this layer: a chart is a chart whose
// children are the edits drawn on it (Qt's scroll-area interface would hide them
// behind its viewport), and a main window is a window, not a filler.
void installAccessibility();

// Marks `form` as a main window for the accessible interfaces; where a screen reader
// would not read its description (the keys) as it takes the focus, the description is
// announced when it is first activated.
void markMainWindow(QWidget *form);

// Marks `w` as a notification for the accessible interfaces: a screen reader reads
// its name out when it is shown.
void markNotification(QWidget *w);

} // namespace common
