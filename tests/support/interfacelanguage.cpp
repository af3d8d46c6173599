// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/interfacelanguage.h"

#include "common/qt/translations.h"

#include <QCoreApplication>

namespace testsupport {

InterfaceLanguage::InterfaceLanguage(common::Language language, const QString &program)
{
    const QByteArray catalog = program.toLatin1();
    m_loaded = program.isEmpty() ? common::loadInterfaceTexts(language, {"common"})
                                 : common::loadInterfaceTexts(language, {"common", catalog.constData()});
    if (QCoreApplication *app = QCoreApplication::instance())
        m_loaded = common::installInterfaceTexts(*app) && m_loaded;
}

InterfaceLanguage::~InterfaceLanguage()
{
    common::loadInterfaceTexts(common::Language::Russian, {}); // and out of the application
}

QString languageCode(common::Language language)
{
    const std::string_view code = common::languageCode(language);
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

} // namespace testsupport
