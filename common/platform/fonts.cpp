// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace common {

namespace {

// Wine's Tahoma lives outside the fontconfig paths; register it on first use.
QString tahomaFamily()
{
    static const QString family = [] {
        QString found;
        // Only the regular face: Wine's bold face draws thin strokes, a synthesised bold looks right.
        for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf"}) {
            if (!QFile::exists(QString::fromLatin1(path)))
                continue;
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                found = families.first();
        }
        return found.isEmpty() ? tahomaStandIn() : found;
    }();
    return family;
}

} // namespace

QString tahomaStandIn()
{
    return QStringLiteral("Liberation Sans");
}

QFont designFont(DesignFamily family, int pixelHeight, bool bold, bool italic)
{
    QFont font;
    switch (family) {
    case DesignFamily::MsSansSerif: font.setFamily(QStringLiteral("Liberation Sans")); break;
    case DesignFamily::TimesNewRoman: font.setFamily(QStringLiteral("Liberation Serif")); break;
    case DesignFamily::Tahoma:
        font.setFamily(tahomaFamily());
        break;
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace common
