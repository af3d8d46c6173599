// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"
#include "tests/support/openwindow.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTest>

using namespace common;

// The first title window of a start registers Wine's Tahoma. Registering a font
// empties Qt's font caches, so it must come before any of the window's texts is
// measured: a face measured before it is looked up and loaded a second time for
// the window's first paint. Each row runs in a process of its own (CMakeLists.txt),
// as only the first title window of a process registers the face.
class TitleFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void tahomaRegisteredBeforeAnyTextIsMeasured_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("derivview") << int(testsupport::Title::Derivview);
        QTest::newRow("wingmap") << int(testsupport::Title::Wingmap);
    }

    void tahomaRegisteredBeforeAnyTextIsMeasured()
    {
        QFETCH(int, variant);
        if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QSKIP("Wine's Tahoma is not installed: nothing is registered");
        static bool built = false;
        if (built)
            QSKIP("only the first title window of a process registers Tahoma: run one row per process");
        built = true;

        int changes = 0;
        QStringList measured; // the window's controls that existed when the fonts changed
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [&] {
            ++changes;
            for (QWidget *w : QApplication::allWidgets())
                if (!w->isWindow())
                    measured << w->objectName();
        });
        const std::unique_ptr<common::TitleWindow> box = testsupport::newTitleWindow(testsupport::Title(variant));
        QCOMPARE(changes, 1);
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TitleFontsTest)
#include "titlefonts_test.moc"
