// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"
#include "common/application/translations.h"
#include "common/charts/chartpicture.h"
#include "common/picturesize.h"
#include "common/pointcursor.h"
#include "common/spokentext.h"
#include "common/translatedtext.h"
#include "common/widgets/labelededit.h"
#include "common/widgets/memo.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivtitle.h"
#include "wingmap/wingtitle.h"

#include <QChartView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

// Checks that the texts a user meets switch between Russian and English: Qt's standard menus, the
// Qt-free model texts and the shared widgets. Each case calls loadInterfaceTexts(), and those that
// read widgets then call installInterfaceTexts() on the application before building them. Both
// calls act on state shared by the whole process, so cleanup(), which QtTest runs after each test
// function and data row, brings Russian back. Russian is the source language, so a text without a
// translation shows up as Russian.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Russian texts are the source strings, so no catalog is named.
        loadInterfaceTexts(Language::Russian, {});
        installInterfaceTexts(*qApp);
    }

    void contextMenusSpeakTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("ru") << Language::Russian << QStringList{"Копировать", "Вставить"}
                            << QStringList{"Copy", "Select All"};
        QTest::newRow("en") << Language::English << QStringList{"Copy", "Paste"}
                            << QStringList{"Копировать", "Вставить"};
    }

    // Qt's own texts follow the interface's language, whatever the locale.
    void contextMenusSpeakTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        QVERIFY(loadInterfaceTexts(language, {"common"}));
        QVERIFY(installInterfaceTexts(*qApp));
        Memo memo;
        memo.setText("текст");
        LabeledEdit edit;
        edit.setText("текст");
        for (QMenu *menu : {memo.createStandardContextMenu(), edit.createStandardContextMenu()}) {
            QStringList texts;
            // Mnemonic and shortcut are stripped before comparing: "&Copy", a tab and "Ctrl+C"
            // become "Copy".
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text().remove('&').section('\t', 0, 0);
            for (const QString &text : expected)
                QVERIFY2(texts.contains(text), qPrintable(texts.join(", ")));
            for (const QString &text : absent)
                QVERIFY2(!texts.contains(text), qPrintable(texts.join(", ")));
            // The caller owns a menu made by createStandardContextMenu(), so each is deleted after
            // its checks.
            delete menu;
        }
    }

    // The compiled catalog lies where the programs look for it, and the Qt-free texts
    // answer from it; back in Russian they are the source again.
    void modelTextsFollowTheLanguage()
    {
        const char *source = "после --scale нужен масштаб, например --scale 1.5";
        QVERIFY(loadInterfaceTexts(Language::English, {"common"}));
        QCOMPARE(interfaceLanguageInUse(), Language::English);
        const std::string english = translatedText("CommandLine", source);
        // Getting the source back would mean no translation was found; the option name must
        // survive translation, as it is typed literally.
        QVERIFY2(english != source && english.find("--scale") != std::string::npos, english.c_str());
        QVERIFY(loadInterfaceTexts(Language::Russian, {"common"}));
        QCOMPARE(translatedText("CommandLine", source), std::string(source));
    }

    // What the shared parts show and say, and the title windows built on the shared
    // frame: the title windows' labels, accessible names and help, the picture's menu, dialog choices and messages, the point cursor's
    // phrases and key help, the spin buttons' names. In English none is left Russian;
    // a sample of them reads as written for it.
    void sharedTextsSpeakEnglish()
    {
        QVERIFY(loadInterfaceTexts(Language::English, {"common", "derivview", "wingmap"}));
        QVERIFY(installInterfaceTexts(*qApp));
        QStringList texts;
        const auto collect = [&texts](QWidget *root) {
            // findChildren() leaves out the root itself, so it is added by hand to have its own
            // accessible name and tooltip checked too.
            QList<QWidget *> widgets = root->findChildren<QWidget *>();
            widgets.prepend(root);
            for (QWidget *w : widgets) {
                texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
                if (auto label = qobject_cast<QLabel *>(w))
                    texts << label->text();
            }
        };
        derivview::DerivTitle derivTitle;
        collect(&derivTitle);
        wingmap::WingTitle wingTitle;
        collect(&wingTitle);
        texts << wingmap::WingTitle::helpText();
        SpinEdit spin;
        collect(&spin);

        QChartView view;
        ChartPicture *picture = ChartPicture::install(&view);
        QMenu *menu = picture->createMenu();
        for (QAction *a : menu->actions())
            texts << a->text();
        delete menu;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString why;
        // Saving to a path that is a folder must fail; the reason left in `why` supplies the "it
        // is a folder" looked for below.
        QVERIFY(!picture->save(folder.path(), ChartPicture::Format::Png, &why));
        texts << why;

        for (PictureScale scale :
             {PictureScale::Screen, PictureScale::Twice, PictureScale::ColumnA4, PictureScale::ColumnA5})
            texts << QString::fromStdString(pictureScaleText(scale));
        // The track holds a pointer to this series, so it is declared before the cursor and
        // outlives it; having no points, it makes the cursor say "curve: no points".
        const RecordedSeries empty;
        PointCursor cursor(CursorPlan{{CursorTrack{&empty, "curve"}}});
        texts << QString::fromStdString(cursor.spokenText()) << QString::fromStdString(cursorKeysHelp())
              << QString::fromStdString(noSoundDeviceText()) << QString::fromStdString(spokenSigns("y = -0.5"));

        // U+0400 to U+04FF is the Cyrillic block, so a single Russian letter anywhere in a text
        // fails the check.
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (const QString &text : texts)
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));
        // contains() on a string list compares whole entries, so each sample must equal a
        // collected text exactly: "y = -0.5" has to come out of spokenSigns() as "y = minus 0.5".
        for (const QString &text : {QStringLiteral("what derivatives mean"), QStringLiteral("of a complex variable"),
                                    QStringLiteral("Save picture…"), QStringLiteral("it is a folder"),
                                    QStringLiteral("curve: no points"), QStringLiteral("y = minus 0.5"),
                                    QStringLiteral("Increase")})
            QVERIFY2(texts.contains(text), qPrintable(text));
    }

    // Loading reports failure for an unknown catalog, and a lookup without a translation returns
    // its source string.
    void aMissingCatalogLeavesItsTextsRussian()
    {
        QVERIFY(!loadInterfaceTexts(Language::English, {"nosuchcatalog"}));
        QCOMPARE(translatedText("CommandLine", "текст"), std::string("текст"));
    }
};

// QTEST_MAIN creates the QApplication that qApp and the widgets rely on.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
