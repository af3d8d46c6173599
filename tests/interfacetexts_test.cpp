// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a person meets in the windows, in both languages: the three main windows
// and both title windows, after start and after a few steps, read as the screen shows
// them (titles, labels, buttons, tabs, radio items, memo lines, chart titles, axis and
// legend names, tooltips, the picture menu) and as a screen reader reads them (every
// accessible name and description, the announcements handed out).
//
// Russian is compared with tests/interfacetexts.ru.txt, text by text, blanks included.
// English is compared with the same file: no text holds a Cyrillic letter, and none is
// its Russian text unchanged, unless it has no letters at all or is one of the texts
// both languages share (the designed placeholders, the formulas' symbols).
//
// With MATHVIEWS_WRITE_TEXTS=FILE the Russian rows write what the windows show to FILE
// instead, to be read through and compared with the reference before it replaces it;
// the English rows write theirs to FILE.en, for reading the translation as a whole.

#include "common/accessibility/announcement.h"
#include "common/application/titlewindow.h"
#include "common/application/translations.h"
#include "common/charts/chartpicture.h"
#include "common/widgets/memo.h"
#include "common/widgets/radiogroup.h"
#include "common/widgets/spinedit.h"
#include "tests/support/announcements.h"
#include "tests/support/derivparts.h"
#include "tests/support/interfacelanguage.h"
#include "tests/support/iterparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/wingparts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <memory>

#ifndef MATHVIEWS_SOURCE_DIR
#error "MATHVIEWS_SOURCE_DIR: the source tree, where the reference texts are"
#endif

namespace {

using common::Language;

const char kReference[] = MATHVIEWS_SOURCE_DIR "/tests/interfacetexts.ru.txt";

// A text as the reference file writes it: in double quotes, with backslash, quote and
// line breaks escaped, so that every blank shows.
QString quoted(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString unquoted(const QString &text)
{
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 2 < text.size()) {
            const QChar next = text[++i];
            c = next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('r') ? QChar('\r') : next == QLatin1Char('t') ? QChar('\t') : next;
        }
        out += c;
    }
    return out;
}

// The texts of one state of a window, in the order they were read: each under a key,
// "WIDGET-PATH ROLE", unique within the state.
struct Text {
    QString key;
    QString text;
};
using Texts = QList<Text>;

// Collects the texts of one window.
class Reader
{
public:
    explicit Reader(QWidget *window) : m_window(window) {}

    Texts read()
    {
        m_texts.clear();
        add(QStringLiteral("window"), QStringLiteral("title"), m_window->windowTitle());
        readWidget(m_window);
        readAccessible(QAccessible::queryAccessibleInterface(m_window), QStringLiteral("window"));
        return m_texts;
    }

private:
    // Where `w` is in the window: the object names from the window down, a class name
    // and its place among its like where a part has no name.
    QString pathOf(const QObject *w) const
    {
        QStringList parts;
        for (const QObject *o = w; o && o != m_window; o = o->parent()) {
            QString part = o->objectName();
            if (part.isEmpty()) {
                part = QString::fromLatin1(o->metaObject()->className());
                int index = 0, count = 0;
                if (const QObject *parent = o->parent()) {
                    for (const QObject *sibling : parent->children()) {
                        if (sibling->objectName().isEmpty() && sibling->metaObject() == o->metaObject()) {
                            if (sibling == o)
                                index = count;
                            ++count;
                        }
                    }
                }
                if (count > 1)
                    part += QStringLiteral("#%1").arg(index);
            }
            parts.prepend(part);
        }
        return parts.isEmpty() ? QStringLiteral("window") : parts.join(QLatin1Char('/'));
    }

    void add(const QString &path, const QString &role, const QString &text)
    {
        if (text.isEmpty())
            return;
        QString key = path + QLatin1Char(' ') + role;
        for (int n = 2; std::any_of(m_texts.cbegin(), m_texts.cend(), [&](const Text &t) { return t.key == key; }); ++n)
            key = path + QLatin1Char(' ') + role + QStringLiteral(" %1").arg(n);
        m_texts.append({key, text});
    }

    static bool skipped(const QObject *o)
    {
        // The notification that carries the announcements (before Qt 6.8): they are
        // read as the bridge is handed them.
        return o->objectName() == QLatin1String("announcement");
    }

    void readWidget(QWidget *w)
    {
        const QString path = pathOf(w);
        if (w != m_window && w->isWindow())
            return; // a window of its own (derivview's closed title window) is read as one
        if (auto *label = qobject_cast<QLabel *>(w))
            add(path, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(path, QStringLiteral("text"), button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(path, QStringLiteral("text"), edit->text());
            add(path, QStringLiteral("placeholder"), edit->placeholderText());
        }
        if (auto *memo = qobject_cast<common::Memo *>(w)) {
            const QStringList lines = memo->text().split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < lines.size(); ++i)
                add(path, QStringLiteral("line %1").arg(i + 1, 2, 10, QLatin1Char('0')), lines[i]);
        }
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(path, QStringLiteral("title"), group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(path, QStringLiteral("tab %1").arg(i + 1), tabs->tabText(i));
                add(path, QStringLiteral("tab %1 tooltip").arg(i + 1), tabs->tabToolTip(i));
            }
        }
        if (auto *view = qobject_cast<QChartView *>(w))
            readChart(view, path);
        add(path, QStringLiteral("tooltip"), w->toolTip());
        add(path, QStringLiteral("status tip"), w->statusTip());
        add(path, QStringLiteral("what's this"), w->whatsThis());
        for (QObject *child : w->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && !skipped(widget))
                readWidget(widget);
        }
    }

    void readChart(QChartView *view, const QString &path)
    {
        QChart *chart = view->chart();
        add(path, QStringLiteral("chart title"), chart->title());
        const QList<QAbstractAxis *> axes = chart->axes();
        for (qsizetype i = 0; i < axes.size(); ++i)
            add(path, QStringLiteral("axis %1 title").arg(i + 1), axes[i]->titleText());
        const QList<QAbstractSeries *> series = chart->series();
        for (qsizetype i = 0; i < series.size(); ++i)
            add(path, QStringLiteral("series %1 name").arg(i + 1), series[i]->name());
        const QList<QLegendMarker *> markers = chart->legend()->markers();
        for (qsizetype i = 0; i < markers.size(); ++i) {
            if (markers[i]->isVisible())
                add(path, QStringLiteral("legend %1").arg(i + 1), markers[i]->label());
        }
        if (auto *picture = view->findChild<common::ChartPicture *>()) {
            std::unique_ptr<QMenu> menu(picture->createMenu());
            readMenu(menu.get(), path + QStringLiteral(" menu"));
            add(path, QStringLiteral("coordinates"), picture->coordinatesAt(view->viewport()->rect().center()));
        }
    }

    void readMenu(QMenu *menu, const QString &path)
    {
        const QList<QAction *> actions = menu->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QString item = path + QStringLiteral(" %1").arg(i + 1);
            add(item, QStringLiteral("text"), actions[i]->text());
            add(item, QStringLiteral("tooltip"), actions[i]->toolTip() == QString(actions[i]->text()).remove(QLatin1Char('&'))
                                                      ? QString()
                                                      : actions[i]->toolTip());
            if (QMenu *sub = actions[i]->menu())
                readMenu(sub, item);
        }
    }

    // The accessible tree: parts that are widgets by their paths, the others (a tab,
    // an item) by their role and place below the part they belong to.
    void readAccessible(QAccessibleInterface *a, const QString &path)
    {
        if (!a)
            return;
        add(path, QStringLiteral("accessible name"), a->text(QAccessible::Name));
        add(path, QStringLiteral("accessible description"), a->text(QAccessible::Description));
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface *child = a->child(i);
            if (!child)
                continue;
            QObject *o = child->object();
            if (o && skipped(o))
                continue;
            QString childPath;
            if (o && o != a->object() && o->isWidgetType())
                childPath = pathOf(o);
            else
                childPath = path + QStringLiteral("/[%1 %2]").arg(child->role()).arg(i);
            readAccessible(child, childPath);
        }
    }

    QWidget *m_window;
    Texts m_texts;
};

// The reference: scenario -> its texts.
QMap<QString, Texts> readReference(QString *error)
{
    QMap<QString, Texts> reference;
    QFile file(QString::fromUtf8(kReference));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return reference;
    }
    // SCENARIO | KEY: "TEXT"
    static const QRegularExpression line(QStringLiteral("^([^|]+) \\| (.+?): (\".*\")$"));
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString l = in.readLine();
        ++number;
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch()) {
            *error = QStringLiteral("line %1 is not SCENARIO | KEY: \"TEXT\": %2").arg(number).arg(l);
            return {};
        }
        reference[m.captured(1)].append({m.captured(2), unquoted(m.captured(3))});
    }
    return reference;
}

QString line(const QString &scenario, const Text &t)
{
    return scenario + QStringLiteral(" | ") + t.key + QStringLiteral(": ") + quoted(t.text);
}

bool hasCyrillic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Texts both languages write alike: the designed placeholders and the other designed
// texts in Latin letters, and symbols and formulas (the letters of the quantities are
// the same in English).
bool sharedByBothLanguages(const QString &text)
{
    static const QRegularExpression designed(QStringLiteral(
        "^(Form1|TabSheet\\d|Button\\d|TChart|About|Version|Comments:|Under construction|OK|Tangentia|Curve|Marks)$"));
    // a1, Xc 0.08, x = 1.25; y = -0.50, W = Z + 1/Z, var Xc:  F1= - 0.02,  F2= +0.02 ...
    static const QRegularExpression symbols(
        QStringLiteral("^[-+ .,;:=()'/0-9]*(([A-Za-z]{1,2}[0-9]?'*|var)[-+ .,;:=()'/0-9]*)*$"));
    return designed.match(text).hasMatch() || symbols.match(text).hasMatch();
}

// One scenario: a window, what is done to it, and the states read along the way.
struct Step {
    QString name;
    std::function<void(QWidget *)> act;
};

} // namespace

Q_DECLARE_METATYPE(common::Language)
Q_DECLARE_METATYPE(testsupport::Title)

class InterfaceTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QString error;
        m_write = qEnvironmentVariable("MATHVIEWS_WRITE_TEXTS");
        m_reference = readReference(&error);
        QVERIFY2(!m_reference.isEmpty() || !m_write.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(kReference, error)));
        m_told = std::make_unique<testsupport::Announcements>();
    }

    void cleanupTestCase()
    {
        m_told.reset();
        common::loadInterfaceTexts(Language::Russian, {});
        if (!m_write.isEmpty()) {
            for (const auto &[name, lines] : {std::pair{m_write, m_written}, std::pair{m_write + ".en", m_writtenEnglish}}) {
                QFile file(name);
                QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Text), qPrintable(file.errorString()));
                file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
            }
        }
    }

    void mainWindows_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::Russian, Language::English}) {
            for (const char *program : {"derivview", "wingmap", "iterview"}) {
                QTest::addRow("%s %s", program, qPrintable(testsupport::languageCode(language)))
                    << QString::fromLatin1(program) << language;
            }
        }
    }

    void mainWindows()
    {
        QFETCH(QString, program);
        QFETCH(Language, language);
        const testsupport::InterfaceLanguage speaking(language, program);
        QVERIFY(speaking.loaded());
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        auto key = [](Qt::Key k) {
            return [k](QWidget *) { QTest::keyClick(QApplication::focusWidget(), k); };
        };
        auto focusChart = [](QWidget *w) {
            QChartView *chart = testsupport::programChart(w);
            chart->setFocus();
            QTRY_VERIFY(chart->hasFocus());
            QTest::keyClick(chart, Qt::Key_Right);
        };
        QList<Step> steps{{QStringLiteral("start"), nullptr}};
        if (program == QLatin1String("derivview")) {
            steps.append({QStringLiteral("a1 up"), [](QWidget *w) {
                              common::SpinEdit *a1 = testsupport::derivParts(w).coefficients[1];
                              QTest::keyClick(a1->field(), Qt::Key_Up);
                          }});
            steps.append({QStringLiteral("a3 down to negative"), [](QWidget *w) {
                              testsupport::derivParts(w).coefficients[3]->setValue(-50);
                          }});
        } else if (program == QLatin1String("wingmap")) {
            steps.append({QStringLiteral("focus on Button1"), [](QWidget *w) {
                              QPushButton *button = testsupport::wingParts(w).redrawButton;
                              button->setFocus();
                              QTRY_VERIFY(button->hasFocus());
                          }});
            for (int f = 0; f < 6; ++f)
                steps.append({QStringLiteral("F%1").arg(f + 1), key(Qt::Key(Qt::Key_F1 + f))});
        } else {
            steps.append({QStringLiteral("step mode"), [](QWidget *w) {
                              testsupport::iterParts(w).modeGroup->item(1)->click();
                          }});
            for (int s = 1; s <= 3; ++s) {
                steps.append({QStringLiteral("step %1").arg(s), [](QWidget *w) {
                                  testsupport::iterParts(w).stepButton->click();
                              }});
            }
            steps.append({QStringLiteral("increase"), [](QWidget *w) {
                              testsupport::iterParts(w).startButton->click();
                          }});
        }
        steps.append({QStringLiteral("chart cursor right"), focusChart});

        const QString keys = common::spokenText(form->accessibleDescription());
        for (const Step &step : steps) {
            const QString scenario = program + QLatin1Char(' ') + step.name;
            m_told->clear();
            if (step.act)
                step.act(form.get());
            Texts texts;
            // What a step tells comes after a short delay, and a chart's description once
            // the steps have stopped: read until the texts are the reference's (Russian) or
            // its parts and number of announcements have come (English), within a bound.
            (void)QTest::qWaitFor([&] {
                texts = Reader(form.get()).read();
                const QStringList announced = told(keys);
                for (qsizetype i = 0; i < announced.size(); ++i)
                    texts.append({QStringLiteral("announcement %1").arg(i + 1), announced[i]});
                return settled(scenario, texts, language);
            }, 5000);
            check(scenario, texts, language);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void titleWindows_data()
    {
        QTest::addColumn<testsupport::Title>("variant");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::Russian, Language::English}) {
            QTest::addRow("derivview %s", qPrintable(testsupport::languageCode(language))) << testsupport::Title::Derivview << language;
            QTest::addRow("wingmap %s", qPrintable(testsupport::languageCode(language))) << testsupport::Title::Wingmap << language;
        }
    }

    void titleWindows()
    {
        QFETCH(testsupport::Title, variant);
        QFETCH(Language, language);
        const bool derivview = variant == testsupport::Title::Derivview;
        const QString program = derivview ? QStringLiteral("derivview") : QStringLiteral("wingmap");
        const testsupport::InterfaceLanguage speaking(language, program);
        QVERIFY(speaking.loaded());
        const std::unique_ptr<common::TitleWindow> boxOwner = testsupport::newTitleWindow(variant);
        common::TitleWindow &box = *boxOwner;
        box.applyRoundedOutline();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        check(program + QStringLiteral(" title window"), Reader(&box).read(), language);
        if (QTest::currentTestFailed())
            return;
        if (!derivview) {
            testsupport::titleOkButton(&box)->click();
            QTRY_COMPARE(testsupport::titlePages(&box)->currentIndex(), 1);
            check(program + QStringLiteral(" title window help page"), Reader(&box).read(), language);
        }
        box.hide();
    }

private:
    // Whether `texts` are what the scenario's state shows once it has settled.
    bool settled(const QString &scenario, const Texts &texts, Language language) const
    {
        const Texts &reference = m_reference.value(scenario);
        if (language == Language::Russian) {
            if (!m_write.isEmpty())
                return false; // no reference yet: wait the bound out
            return texts.size() == reference.size()
                && std::equal(texts.cbegin(), texts.cend(), reference.cbegin(),
                              [](const Text &a, const Text &b) { return a.key == b.key && a.text == b.text; });
        }
        QSet<QString> keys;
        for (const Text &t : texts)
            keys.insert(t.key);
        return std::all_of(reference.cbegin(), reference.cend(), [&](const Text &t) {
            return keys.contains(t.key) || t.key.contains(QLatin1String(" line "));
        });
    }

    // The announcements told, without the keys a window tells as it is first activated
    // (Qt 6.8 and later), which the window's description already holds.
    QStringList told(const QString &keys) const
    {
        QStringList texts = m_told->texts();
        texts.removeAll(keys);
        return texts;
    }

    void check(const QString &scenario, const Texts &texts, Language language)
    {
        const Texts reference = m_reference.value(scenario);
        if (language == Language::Russian) {
            QStringList shown, expected;
            for (const Text &t : texts)
                shown.append(line(scenario, t));
            for (const Text &t : reference)
                expected.append(line(scenario, t));
            if (!m_write.isEmpty()) {
                m_written.append(shown);
                m_written.append(QString());
                return;
            }
            QVERIFY2(!reference.isEmpty(), qPrintable(QStringLiteral("no texts for \"%1\" in %2").arg(scenario, kReference)));
            QStringList differences;
            for (const QString &l : expected) {
                if (!shown.contains(l))
                    differences.append(QStringLiteral("- ") + l);
            }
            for (const QString &l : shown) {
                if (!expected.contains(l))
                    differences.append(QStringLiteral("+ ") + l);
            }
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QStringLiteral("the texts differ from %1 (- expected, + shown):\n").arg(kReference)
                                + differences.join(QLatin1Char('\n'))));
            QCOMPARE(shown, expected); // and in the same order
            return;
        }

        if (!m_write.isEmpty()) {
            for (const Text &t : texts)
                m_writtenEnglish.append(line(scenario, t));
            m_writtenEnglish.append(QString());
        }
        QMap<QString, QString> russian;
        for (const Text &t : reference)
            russian.insert(t.key, t.text);
        QStringList faults;
        QSet<QString> keys;
        for (const Text &t : texts) {
            keys.insert(t.key);
            if (hasCyrillic(t.text))
                faults.append(QStringLiteral("Cyrillic in ") + line(scenario, t));
            else if (russian.contains(t.key) && russian.value(t.key) == t.text && hasLetters(t.text)
                     && !sharedByBothLanguages(t.text))
                faults.append(QStringLiteral("untranslated ") + line(scenario, t));
        }
        // The same parts speak in English: none of the Russian texts' parts is silent
        // (a memo may have other lines, a part no tooltip where Russian has none).
        for (const Text &t : reference) {
            if (!keys.contains(t.key) && !t.key.contains(QLatin1String(" line ")))
                faults.append(QStringLiteral("no English text for ") + line(scenario, t));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    QMap<QString, Texts> m_reference;
    QString m_write;
    QStringList m_written;
    QStringList m_writtenEnglish;
    std::unique_ptr<testsupport::Announcements> m_told;
};

QTEST_MAIN(InterfaceTextsTest)
#include "interfacetexts_test.moc"
