#pragma once

#include "common/commandline.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace common {

// Creates the program's application object. Where the platform cannot start (no
// display, or one that cannot be reached), prints one line in Russian instead of
// Qt's abort and exits with code 1; otherwise Qt's messages of the start pass on.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

// The primary screen's available area at scale 1, read by a short-lived
// application object on the same platform before the program's own one starts;
// nothing when there is no screen (and exits as startApplication does without a display).
std::optional<Size> probeAvailableArea(int argc, char **argv);

} // namespace common
