// SPDX-License-Identifier: GPL-3.0-or-later
// One program's windows at one scale under a real X server, as the server shows
// them: each page of the title window and the main window with its picture. Over a
// magenta backdrop, a pixel the window leaves unpainted shows magenta; a text that
// its control cuts shows less ink than its font gives it.
//   test-x11-scales derivview|wingmap|iterview fit|SCALE [--lang L] [QtTest options]

#include "common/application/startup.h"
#include "common/application/titlewindow.h"
#include "common/application/translations.h"
#include "common/commandline.h"
#include "tests/support/interfacelanguage.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "tests/support/iterparts.h"
#include "wingmap/wingwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

namespace {

const QColor kBackdrop(255, 0, 255);

// The screen's pixels as the X server holds them, once two grabs in a row agree
// (what the windows drew has reached the server), at most after two seconds.
QImage settledScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage last;
    QImage now = screen->grabWindow(0).toImage();
    (void)QTest::qWaitFor([&] {
        last = now;
        now = screen->grabWindow(0).toImage();
        return now == last;
    }, 2000);
    return now.convertToFormat(QImage::Format_RGB32);
}

// `r` of a window's coordinates in the grabbed screen's device pixels.
QRect devicePixels(const QWidget *w, QRect r)
{
    const qreal ratio = w->devicePixelRatioF();
    const QRectF global(QPointF(w->mapToGlobal(r.topLeft())), QSizeF(r.size()));
    return QRect(QPoint(int(std::floor(global.left() * ratio)), int(std::floor(global.top() * ratio))),
                 QPoint(int(std::ceil(global.right() * ratio)) , int(std::ceil(global.bottom() * ratio))) -
                     QPoint(1, 1));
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

// The pixels of `window` that nothing has painted: inside its outline (the title
// window's rounded one less a pixel's rounding), blocks of 4 × 4 pure black, the
// colour of a backing store before it is painted (or, over the backdrop, magenta);
// no text or line of the windows is that thick and that black.
bool blank(const QImage &screen, int x, int y)
{
    if (x + 4 > screen.width() || y + 4 > screen.height())
        return false;
    const QRgb first = screen.pixel(x, y);
    if (first != qRgb(0, 0, 0) && first != kBackdrop.rgb())
        return false;
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx)
            if (screen.pixel(x + dx, y + dy) != first)
                return false;
    return true;
}

QStringList unpainted(const QImage &screen, QWidget *window)
{
    const QRect area = devicePixels(window, window->rect()) & screen.rect();
    const qreal ratio = window->devicePixelRatioF();
    const QRegion outline = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const auto inside = [&](int x, int y) {
        const QPointF at(x / ratio - origin.x(), y / ratio - origin.y());
        for (const QPointF d : {QPointF(-2, -2), QPointF(2, -2), QPointF(-2, 2), QPointF(2, 2)})
            if (!outline.contains((at + d).toPoint()))
                return false;
        return true;
    };
    // A chart's own marks may be that black; its edges are looked at.
    QList<QRect> charts;
    for (const QChartView *chart : window->findChildren<QChartView *>())
        if (chart->isVisible())
            charts << devicePixels(chart, chart->rect().adjusted(3, 3, -3, -3));
    const auto inChart = [&charts](int x, int y) {
        return std::any_of(charts.begin(), charts.end(), [&](QRect r) { return r.contains(x, y); });
    };
    int count = 0;
    QRect where;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            if (blank(screen, x, y) && inside(x, y) && !inChart(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    }
    if (!count)
        return {};
    return {QString("%1 %2: %3 pixels unpainted, within %4×%5 at %6,%7")
                .arg(window->metaObject()->className(), window->objectName())
                .arg(count).arg(where.width()).arg(where.height()).arg(where.x()).arg(where.y())};
}

// The one-line text a control shows, its colour and its font; nothing to look at
// for other controls.
struct ShownText {
    QString text;
    QColor colour;
};

std::optional<ShownText> shownText(const QWidget *w)
{
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    QString text;
    QColor colour;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        text = label->text();
        colour = w->palette().color(group, QPalette::WindowText);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        text = edit->text();
        colour = w->palette().color(group, QPalette::Text);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        text = button->text();
        colour = w->palette().color(group, QPalette::ButtonText);
    }
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('<')))
        return std::nullopt;
    return ShownText{text, colour};
}

// Texts whose ink on the screen is narrower or lower than their font draws them:
// cut on the right or at the bottom by their control.
QStringList cutTexts(const QImage &screen, QWidget *window)
{
    QStringList found;
    const qreal ratio = window->devicePixelRatioF();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || hiddenUnderSibling(w))
            continue;
        const std::optional<ShownText> shown = shownText(w);
        if (!shown)
            continue;
        // Inside a button's or an edit's frame, whose lines would count as ink.
        const int frame = qobject_cast<const QLabel *>(w) ? 0 : 3;
        const QRect area = devicePixels(w, w->rect().adjusted(frame, frame, -frame, -frame)) & screen.rect();
        const QColor background = w->palette().color(w->backgroundRole());
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        const int contrast = distance(shown->colour, background);
        if (contrast < 90)
            continue;
        // Ink: a pixel nearer the text's colour than the background's, as a thin
        // stroke's smoothed pixels are.
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel(line[x]);
                if (distance(pixel, background) * 3 >= contrast && distance(pixel, shown->colour) < distance(pixel, background))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QRect font = QFontMetrics(w->font()).tightBoundingRect(shown->text.trimmed());
        // The font's ink at the screen's ratio, less what rounding and hinting take:
        // a tenth and two pixels.
        const QSize wanted(int(font.width() * ratio * 0.9) - 2, int(font.height() * ratio * 0.9) - 2);
        if (ink.width() < wanted.width() || ink.height() < wanted.height())
            found << QString("%1 %2 «%3»: ink %4×%5, its font draws %6×%7")
                         .arg(w->metaObject()->className(), w->objectName(), shown->text)
                         .arg(ink.width()).arg(ink.height()).arg(wanted.width()).arg(wanted.height());
    }
    return found;
}

QStringList faults(QWidget *window)
{
    const QImage screen = settledScreen();
    return unpainted(screen, window) + cutTexts(screen, window);
}

} // namespace

class ScalesTest : public QObject
{
    Q_OBJECT

public:
    explicit ScalesTest(QString program)
        : m_program(std::move(program))
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::primaryScreen());
        qInfo("%s at scale %s", qPrintable(m_program), qgetenv("QT_SCALE_FACTOR").constData());
        // The backdrop lies below every window the program opens.
        m_backdrop.setWindowFlags(Qt::FramelessWindowHint);
        m_backdrop.setAutoFillBackground(true);
        QPalette p = m_backdrop.palette();
        p.setColor(QPalette::Window, kBackdrop);
        m_backdrop.setPalette(p);
        m_backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        m_backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_backdrop));
    }

    // The title window, on each of its pages, and then the main window it leads to.
    void everyWindowWhole()
    {
        testsupport::WalkedWindows walked = testsupport::walkToMainWindow(m_program, faults);
        QVERIFY(walked.form);
        QVERIFY(walked.exposed);
        QStringList found = walked.found;
        found << faults(walked.form.get());
        QCOMPARE(walked.titlePages, testsupport::titlePagesOf(m_program));
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    QString m_program;
    QWidget m_backdrop;
};

int main(int argc, char *argv[])
{
    const std::string program = argc > 1 ? argv[1] : "";
    const std::span<const common::WindowExtent> windows = testsupport::programWindows(program);
    if (windows.empty() || argc < 3) {
        std::fprintf(stderr, "usage: %s derivview|wingmap|iterview fit|SCALE [--lang L] [QtTest options]\n", argv[0]);
        return 2;
    }
    return testsupport::runAtScale(argc, argv, 3, argv[2], program, [&program] {
        return std::make_unique<ScalesTest>(QString::fromStdString(program));
    });
}

#include "scales_test.moc"
