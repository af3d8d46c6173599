// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTest>

namespace testsupport {

// The title window's own red, which frames its page control and is found nowhere else.
inline constexpr QRgb kTitleRed = qRgb(240, 0, 0);

// The root window of the X display `display` (SCREEN_DISPLAY when set, else the
// client's own), as ImageMagick's import reads it. The event loop runs meanwhile: a
// compositor waits for our frames. A null image when import fails or takes over 10 s.
inline QImage rootScreenshot()
{
    QProcess import;
    QStringList arguments;
    if (const QByteArray screen = qgetenv("SCREEN_DISPLAY"); !screen.isEmpty())
        arguments << QStringLiteral("-display") << QString::fromLocal8Bit(screen);
    arguments << QStringLiteral("-window") << QStringLiteral("root") << QStringLiteral("png:-");
    import.start(QStringLiteral("import"), arguments);
    QElapsedTimer clock;
    clock.start();
    while (import.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        QTest::qWait(20);
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Where the title window lies in `shot`: the box around its red.
inline QRect titleRect(const QImage &shot)
{
    QRect found;
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kTitleRed & 0xFFFFFF))
                found |= QRect(x, y, 1, 1);
    }
    return found;
}

} // namespace testsupport
