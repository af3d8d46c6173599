// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/translations.h"
#include "common/qt/labelededit.h"
#include "common/qt/memo.h"

#include <QMenu>
#include <QTest>

using namespace common;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void contextMenusReadRussian()
    {
        QVERIFY(installRussianQtTexts(*qApp));
        Memo memo;
        memo.setText("текст");
        LabeledEdit edit;
        edit.setText("текст");
        for (QMenu *menu : {memo.createStandardContextMenu(), edit.createStandardContextMenu()}) {
            QStringList texts;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text().remove('&').section('\t', 0, 0);
            QVERIFY2(texts.contains("Копировать") && texts.contains("Вставить"), qPrintable(texts.join(", ")));
            QVERIFY2(!texts.contains("Copy") && !texts.contains("Select All"), qPrintable(texts.join(", ")));
            delete menu;
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
