#pragma once

namespace testsupport {

// Closes the title window that is about to open, once its modal loop runs:
// through its help page where it has one (wingmap), else with its OK button.
void closeTitleWindowSoon();

} // namespace testsupport
