// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/translations.h"
#include "common/qt/labelededit.h"
#include "common/qt/memo.h"
#include "common/translatedtext.h"

#include <QMenu>
#include <QTest>

using namespace common;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row: the language is shared by the whole
    // program, so a test that left English behind would change the next one's texts.
    void cleanup()
    {
        loadInterfaceTexts(Language::Russian, {});
        installInterfaceTexts(*qApp);
    }

    // Each row pairs entries the menus must hold with entries of the other language they must not,
    // so a menu left half translated fails too.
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
        // Both calls come before the edits and menus are made: a standard menu takes its texts as
        // it is created, and would keep those of the language before.
        QVERIFY(loadInterfaceTexts(language, {"common"}));
        QVERIFY(installInterfaceTexts(*qApp));
        Memo memo;
        memo.setText("текст");
        LabeledEdit edit;
        edit.setText("текст");
        for (QMenu *menu : {memo.createStandardContextMenu(), edit.createStandardContextMenu()}) {
            QStringList texts;
            // Entries are compared without mnemonic and shortcut: "&Copy\tCtrl+C" loses its
            // ampersand, then all from the tab on, and is left as "Copy".
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text().remove('&').section('\t', 0, 0);
            for (const QString &text : expected)
                QVERIFY2(texts.contains(text), qPrintable(texts.join(", ")));
            for (const QString &text : absent)
                QVERIFY2(!texts.contains(text), qPrintable(texts.join(", ")));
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
        // A changed text alone could be an empty or wrong one; the option's name must have come
        // through the translation as well.
        QVERIFY2(english != source && english.find("--scale") != std::string::npos, english.c_str());
        QVERIFY(loadInterfaceTexts(Language::Russian, {"common"}));
        QCOMPARE(translatedText("CommandLine", source), std::string(source));
    }

    // A failed load must not leave texts blank: the lookup returns the source it was given, which
    // is Russian.
    void aMissingCatalogLeavesItsTextsRussian()
    {
        QVERIFY(!loadInterfaceTexts(Language::English, {"nosuchcatalog"}));
        QCOMPARE(translatedText("CommandLine", "текст"), std::string("текст"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
