// SPDX-License-Identifier: GPL-3.0-or-later
// One program's windows on one screen at the scale of the projector action
// (--scale fit), under an Xvfb of that screen's size or a weston of that output's
// size: every window lies inside the screen's available area, every control of it
// whole inside the window, and none covers another's text.
//   test-x11-projector derivview|wingmap|iterview [--lang L] [QtTest options]

#include "common/application/startup.h"
#include "common/application/titlewindow.h"
#include "common/application/translations.h"
#include "common/commandline.h"
#include "tests/support/interfacelanguage.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"

#include "derivview/derivwindow.h"
#include "iterview/formulapicture.h"
#include "iterview/iterwindow.h"
#include "tests/support/iterparts.h"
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

#include <cmath>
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
    // A chart draws inside its blank margins.
    if (const auto *chart = qobject_cast<const QChartView *>(w))
        return w->rect().marginsRemoved(chart->chart()->margins());
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const iterview::FormulaPicture *>(w))
        return w->rect();
    return {};
}

// `local` of `w` in its window's coordinates, whole: a part that its parents cut
// off (a chart larger than its panel) or that lies past the window's edge is a part
// nobody sees.
QRect inWindow(const QWidget *w, QRect local)
{
    return QRect(w->mapTo(w->window(), local.topLeft()), local.size());
}

// The part of `local` of `w` that its parents and its window leave to be seen.
QRect seenPart(const QWidget *w, QRect local)
{
    QRect r = inWindow(w, local);
    for (const QWidget *p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        r &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
    return r & w->window()->rect();
}

// Whether a sibling above `w` covers it whole, as wingmap's chart covers its idle button.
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

// Whether the platform tells where windows are: Wayland does not, and a window's
// frame there is only known by its size.
bool windowsPlaced()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// How far a window that fills the screen may seem to reach past it: at a fractional
// scale both are whole device pixels, rounded to logical ones each on its own, and
// may differ by one.
int roundingSlack()
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return ratio == std::floor(ratio) ? 0 : 1;
}

// Whether a window whose frame is `frame` fills no more than `area`.
bool fillsNoMore(QSize frame, QSize area)
{
    const int slack = roundingSlack();
    return frame.width() <= area.width() + slack && frame.height() <= area.height() + slack;
}

// Everything wrong with `window` on a screen whose available area is `area`: the
// window with its frame reaching beyond the area, a control not whole inside the
// window (cut by a parent or by the window's edge), and two texts that overlap (a
// control and the ones inside it excepted). A control that lies wholly under
// another by design (wingmap's idle button under its chart) is not seen.
QStringList misplaced(QWidget *window, QRect area)
{
    QStringList found;
    const auto name = [](const QWidget *w) {
        return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
    };
    const auto describe = [](QRect r) { return QString("%1×%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); };
    const QRect frame = window->frameGeometry();
    const int slack = roundingSlack();
    const bool frameFits = windowsPlaced() ? area.adjusted(0, 0, slack, slack).contains(frame)
                                           : fillsNoMore(frame.size(), area.size());
    if (!frameFits)
        found << QString("the window %1 (%2) reaches beyond the screen's %3")
                     .arg(name(window), describe(frame), describe(area));
    QList<std::pair<QWidget *, QRect>> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || hiddenUnderSibling(w))
            continue;
        // A chart is one control, its view's parts with it.
        if (qobject_cast<QChartView *>(w->parentWidget()))
            continue;
        // A bare panel may reach past its parent by design (wingmap's help panel past
        // its page), but not past the window; a chart's blank margins may be cut.
        const bool bare = textArea(w).isEmpty();
        const QRect shown = qobject_cast<QChartView *>(w) ? textArea(w) : w->rect();
        const QRect whole = inWindow(w, shown);
        const QRect seen = bare ? whole & window->rect() : seenPart(w, shown);
        if (!whole.isEmpty() && seen != whole)
            found << QString("%1 (%2 in the window) shows only %3 of it")
                         .arg(name(w), describe(whole), seen.isEmpty() ? QString("nothing") : describe(seen));
        if (const QRect text = seenPart(w, textArea(w)); !text.isEmpty())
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
    // `whole`: the main window's client area that shows all its controls whole.
    ProjectorTest(QString program, QSize whole)
        : m_program(std::move(program))
        , m_whole(whole)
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
        // A page is judged once it has settled where the window system puts it, or
        // after a second, when what is wrong with it is told.
        const auto judge = [&area](QWidget *page) {
            (void)QTest::qWaitFor([&] { return misplaced(page, area).isEmpty(); }, 1000);
            return misplaced(page, area);
        };
        testsupport::WalkedWindows walked = testsupport::walkToMainWindow(m_program, judge);
        QVERIFY(walked.form);
        QVERIFY(walked.exposed);
        const std::unique_ptr<QWidget> &form = walked.form;
        QStringList found = walked.found;
        // The main window fills the work area, once the window system has given it; a
        // window that never does is told by misplaced() below.
        (void)QTest::qWaitFor([&] {
            const QSize frame = form->frameGeometry().size();
            return fillsNoMore(frame, area.size()) && fillsNoMore(area.size(), frame);
        }, 5000);
        found << misplaced(form.get(), area);
        // Smaller than the client area that shows every control whole, it would cut
        // the panels that follow its height, and what lies on them; only a screen too
        // small for that even at the smallest scale leaves it smaller.
        const bool smallest = qgetenv("QT_SCALE_FACTOR").toDouble() <= common::kMinScale;
        if (!smallest && (form->width() < m_whole.width() || form->height() < m_whole.height()))
            found << QString("the main window is %1×%2, smaller than the %3×%4 that shows it whole")
                         .arg(form->width()).arg(form->height()).arg(m_whole.width()).arg(m_whole.height());
        QCOMPARE(walked.titlePages, testsupport::titlePagesOf(m_program));
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    QString m_program;
    QSize m_whole;
};

int main(int argc, char *argv[])
{
    const std::string program = argc > 1 ? argv[1] : "";
    const std::span<const common::WindowExtent> windows = testsupport::programWindows(program);
    if (windows.empty()) {
        std::fprintf(stderr, "usage: %s derivview|wingmap|iterview [--lang L] [QtTest options]\n", argv[0]);
        return 2;
    }
    // The scale the program itself takes for --scale fit.
    return testsupport::runAtScale(argc, argv, 2, "fit", program, [&program, windows] {
        return std::make_unique<ProjectorTest>(QString::fromStdString(program),
                                               QSize(windows[0].size.width, windows[0].size.height));
    });
}

#include "projector_test.moc"
