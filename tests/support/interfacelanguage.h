// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/language.h"

#include <QString>

#include <vector>

namespace testsupport {

// While it lives, the interface speaks `language`: the texts of common and of
// `program` ("derivview", "wingmap", "iterview"; none for an empty name) are loaded
// and installed into the application, as the program does at its start. Windows
// built meanwhile show that language. At its end the texts written in the code
// (Russian) come back, without Qt's own translations, as before.
class InterfaceLanguage
{
public:
    InterfaceLanguage(common::Language language, const QString &program);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // Whether every catalog asked for was found.
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

// The language --lang L or --lang=L asks for among `args` (a test's own arguments,
// before QtTest's), taken out of them; Russian without one.
common::Language takeLanguageArgument(std::vector<char *> &args);

// "ru" or "en" as a QString, for data rows and test names.
QString languageCode(common::Language language);

} // namespace testsupport
