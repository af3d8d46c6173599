// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace testsupport {

// Lets the event loop run for `ms` milliseconds, then handles what has come due:
// every timer that was to fire within that time has fired, even when the process
// was held up past the end of it (QTest::qWait then returns without a last look).
// For checks that nothing more comes once the program has rested, as a screen
// reader's announcements wait for a rest of their own.
void restFor(int ms);

} // namespace testsupport
