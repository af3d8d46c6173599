// SPDX-License-Identifier: GPL-3.0-or-later
// One program's windows on one screen at the scale of the projector action
// (--scale fit), under an Xvfb of that screen's size: every control of every
// window lies inside the screen's available area, and none covers another's text.
//   test-x11-projector derivview|wingmap|iterview [QtTest options]

#include "tests/support/titlewindowparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "common/qt/titlewindow.h"
#include "common/commandline.h"
#include "common/qt/startup.h"

#include "derivview/derivwindow.h"
#include "iterview/formulapicture.h"
#include "iterview/iterwindow.h"
#include "wingmap/wingwindow.h"

#include <QAbstractButton>
#include <QChartView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace {

// Where `w` shows a text or a picture of its own, in its own coordinates: a label's
// text, a memo's lines, a picture, and the whole of a button, an edit or a chart;
// nothing for any other control.
QRect textArea(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->pixmap().isNull())
            return label->contentsRect();
        if (label->text().trimmed().isEmpty())
            return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    }
    if (const auto *memo = qobject_cast<const QTextEdit *>(w)) {
        const QSizeF lines = memo->document()->size();
        const QPoint at = memo->viewport()->mapTo(memo, QPoint(0, 0));
        return QRect(at, lines.toSize()) & memo->rect();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().isEmpty() ? QRect() : button->rect();
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QChartView *>(w) ||
        qobject_cast<const iterview::FormulaPicture *>(w))
        return w->rect();
    return {};
}

// `local` of `w` on the screen, cut to what its parents leave of it (a chart larger
// than its panel shows only the panel's part).
QRect onScreen(const QWidget *w, QRect local)
{
    QRect r(w->mapToGlobal(local.topLeft()), local.size());
    for (const QWidget *p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

// Whether a sibling above `w` covers it whole, as wingmap's chart covers Button2.
bool hiddenUnderSibling(const QWidget *w)
{
    const QObjectList &siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings[i]);
        if (above && above->isVisible() && !above->isWindow() && above->geometry().contains(w->geometry()))
            return true;
    }
    return false;
}

// Everything wrong with `window` on a screen whose available area is `area`: the
// window or the visible part of a control reaching beyond the area, and two texts
// that overlap (a control and the ones inside it excepted). A control that lies
// wholly under another by design (wingmap's Button2 under its chart) is not seen.
QStringList misplaced(QWidget *window, QRect area)
{
    QStringList found;
    const auto name = [](const QWidget *w) {
        return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
    };
    const auto describe = [](QRect r) { return QString("%1×%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); };
    if (!area.contains(window->frameGeometry()))
        found << QString("the window %1 (%2) reaches beyond the screen's %3")
                     .arg(name(window), describe(window->frameGeometry()), describe(area));
    QList<std::pair<QWidget *, QRect>> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || hiddenUnderSibling(w))
            continue;
        const QRect seen = onScreen(w, w->rect());
        if (!seen.isEmpty() && !area.contains(seen))
            found << QString("%1 (%2) reaches beyond the screen's %3").arg(name(w), describe(seen), describe(area));
        if (const QRect text = onScreen(w, textArea(w)); !text.isEmpty())
            texts.append({w, text});
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const auto [a, ra] = texts[i];
            const auto [b, rb] = texts[j];
            if (!a->isAncestorOf(b) && !b->isAncestorOf(a) && ra.intersects(rb))
                found << QString("%1 (%2) and %3 (%4) cover each other").arg(name(a), describe(ra), name(b), describe(rb));
        }
    return found;
}

} // namespace

class ProjectorTest : public QObject
{
    Q_OBJECT

public:
    // `designed`: the main window's designed size inside its frame.
    ProjectorTest(QString program, QSize designed)
        : m_program(std::move(program))
        , m_designed(designed)
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::primaryScreen());
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize pixels(qRound(screen->size().width() * screen->devicePixelRatio()),
                           qRound(screen->size().height() * screen->devicePixelRatio()));
        qInfo("%s at scale %s on a %d×%d screen", qPrintable(m_program), qgetenv("QT_SCALE_FACTOR").constData(),
              pixels.width(), pixels.height());
    }

    // The title window, on each of its pages, and then the main window it leads to.
    void everyWindowFitsTheScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList found;
        int titlePages = 0;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            common::TitleWindow *box = testsupport::shownTitleWindow();
            if (!box || !QTest::qWaitForWindowExposed(box, 0))
                return;
            poll->stop();
            QTest::qWait(100);
            found << misplaced(box, area);
            ++titlePages;
            testsupport::titleOkButton(box)->click();
            if (QPushButton *helpOk = testsupport::titleHelpOkButton(box)) {
                QTest::qWait(100);
                found << misplaced(box, area);
                ++titlePages;
                helpOk->click();
            }
        });
        if (m_program != "iterview")
            poll->start(20);
        const std::unique_ptr<QWidget> form = testsupport::openWindow(m_program, testsupport::TitleWindowAtStart::Leave);
        QVERIFY(form);
        delete poll;
        if (m_program == "iterview")
            form->findChild<QPushButton *>(QStringLiteral("Button1"))->click(); // the path and its texts
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(200);
        found << misplaced(form.get(), area);
        // The main window fills the work area; smaller than designed, it would cut
        // the panels that follow its height, and what lies on them.
        if (form->width() < m_designed.width() || form->height() < m_designed.height())
            found << QString("the main window is %1×%2, smaller than its designed %3×%4")
                         .arg(form->width()).arg(form->height()).arg(m_designed.width()).arg(m_designed.height());
        QCOMPARE(titlePages, m_program == "derivview" ? 1 : m_program == "wingmap" ? 2 : 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    QString m_program;
    QSize m_designed;
};

int main(int argc, char *argv[])
{
    const std::string program = argc > 1 ? argv[1] : "";
    // Each program's windows, and its main window's designed size inside the frame.
    std::span<const common::Size> windows;
    QSize designed;
    if (program == "derivview") {
        windows = derivview::kWindowSizes;
        designed = QSize(888, 611);
    } else if (program == "wingmap") {
        windows = wingmap::kWindowSizes;
        designed = QSize(944, 775);
    } else if (program == "iterview") {
        windows = iterview::kWindowSizes;
        designed = QSize(843, 665);
    } else {
        std::fprintf(stderr, "usage: %s derivview|wingmap|iterview [QtTest options]\n", argv[0]);
        return 2;
    }
    // The scale the program itself takes for --scale fit.
    int probeArgc = 1;
    const common::Program about{"", windows, [&] { return common::probeAvailableArea(probeArgc, argv); }};
    const char *fit[] = {argv[0], "--scale", "fit"};
    if (const auto stop = common::applyCommandLine(3, fit, about))
        return *stop;
    // The program's name is ours, not QtTest's.
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = int(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    if (program == "iterview")
        if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(classic); // as iterview's main() does
    ProjectorTest test(QString::fromStdString(program), designed);
    return QTest::qExec(&test, count, args.data());
}

#include "projector_test.moc"
