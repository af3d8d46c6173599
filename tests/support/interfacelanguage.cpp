// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/interfacelanguage.h"

#include "common/application/translations.h"
#include "common/commandline.h"

#include <cstring>

#include <QCoreApplication>

namespace testsupport {

InterfaceLanguage::InterfaceLanguage(common::Language language, const QString &program)
{
    // A named variable, so that the bytes outlive the pointer to them passed in the call below.
    const QByteArray catalog = program.toLatin1();
    m_loaded = program.isEmpty() ? common::loadInterfaceTexts(language, {"common"})
                                 : common::loadInterfaceTexts(language, {"common", catalog.constData()});
    // The install stands left of &&, so it runs even when a catalog was not found. Without an
    // application the texts are only loaded.
    if (QCoreApplication *app = QCoreApplication::instance())
        m_loaded = common::installInterfaceTexts(*app) && m_loaded;
}

InterfaceLanguage::~InterfaceLanguage()
{
    common::loadInterfaceTexts(common::Language::Russian, {}); // and out of the application
}

common::Language takeLanguageArgument(std::vector<char *> &args)
{
    // Read first, since the loop below removes the arguments it is read from.
    const std::optional<common::Language> language = common::requestedLanguage(int(args.size()), args.data());
    for (auto at = args.begin(); at != args.end();) {
        // Takes the value along, unless --lang comes last: {"t", "--lang", "en", "-v"} becomes
        // {"t", "-v"}. erase() returns the next element, so only the last branch steps forward.
        if (std::strcmp(*at, "--lang") == 0)
            at = args.erase(at, at + 1 < args.end() ? at + 2 : at + 1);
        else if (std::strncmp(*at, "--lang=", 7) == 0)
            at = args.erase(at);
        else
            ++at;
    }
    return language.value_or(common::Language::Russian);
}

QString languageCode(common::Language language)
{
    const std::string_view code = common::languageCode(language);
    // The length is passed because a string_view need not end in a NUL.
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

} // namespace testsupport
