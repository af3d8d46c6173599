// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

bool installRussianQtTexts(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    const bool loaded = translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // installTranslator() takes no ownership: the application, as parent, keeps a loaded
    // translator alive as long as texts are looked up in it; one that found no file is deleted at
    // once.
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return loaded;
}

} // namespace common
