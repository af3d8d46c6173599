// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as they are drawn: charts that fill their rectangles, 1-px lines in
// their own colour on whole pixels, axis labels on round values.

#include "common/application/titlewindow.h"
#include "common/platform/fonts.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivtitle.h"
#include "tests/support/interfacelanguage.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "wingmap/wingtitle.h"

#include "derivview/derivwindow.h"
#include "tests/support/iterparts.h"
#include "tests/support/programchart.h"

#include <QChartView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextDocument>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// While it lives, the windows are built as on a machine without Wine's fonts: the
// Tahoma that the program registers from Wine's folder is taken away again, and its
// family stands for the program's stand-in, as the program itself picks it there.
class WithoutWineTahoma
{
public:
    WithoutWineTahoma()
    {
        // The program registers Wine's Tahoma at its first use: now, not after the removal.
        m_family = common::designFont(common::DesignFamily::Tahoma, 20).family();
        QFontDatabase::removeAllApplicationFonts();
        QFont::insertSubstitution(m_family, common::tahomaStandIn());
    }
    ~WithoutWineTahoma()
    {
        QFont::removeSubstitutions(m_family);
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    }
    WithoutWineTahoma(const WithoutWineTahoma &) = delete;
    WithoutWineTahoma &operator=(const WithoutWineTahoma &) = delete;

private:
    QString m_family;
};

// A colour on the way from `line` to white, as antialiasing blends it.
bool isBlendOf(QColor pixel, QColor line)
{
    if (pixel == line || pixel == Qt::white)
        return false;
    const auto between = [](int p, int l) { return (p >= l && p <= 255) || (p <= l && p >= 255); };
    const bool tinted = between(pixel.red(), line.red()) && between(pixel.green(), line.green()) &&
                        between(pixel.blue(), line.blue());
    // Grey grid lines are not blends of a coloured line.
    const bool grey = pixel.red() == pixel.green() && pixel.green() == pixel.blue();
    return tinted && !grey;
}

// The texts of `root`'s labels, edits and buttons that do not fit inside their
// controls, each as "name: what it needs, what it has".
QStringList clippedTexts(QWidget *root)
{
    QStringList clipped;
    QList<std::pair<QLabel *, QRect>> texts;
    const auto check = [&](const QWidget *w, QRect need, QRect has) {
        if (!has.contains(need))
            clipped << QString("%1 \"%2\": needs %3×%4 at %5,%6, has %7×%8 at %9,%10")
                           .arg(w->objectName(), w->property("text").toString())
                           .arg(need.width()).arg(need.height()).arg(need.x()).arg(need.y())
                           .arg(has.width()).arg(has.height()).arg(has.x()).arg(has.y());
    };
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().trimmed().isEmpty())
            continue;
        if (!label->parentWidget()->rect().contains(label->geometry()))
            clipped << QString("%1 reaches beyond its parent").arg(label->objectName());
        const QRect has = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = QFontMetrics(label->font()).boundingRect(has, flags, label->text());
        check(label, need, has);
        // No two texts of one parent cover each other.
        const QRect inParent = need.translated(label->pos());
        for (auto [other, rect] : texts)
            if (other->parentWidget() == label->parentWidget() && rect.intersects(inParent))
                clipped << QString("%1 and %2 cover each other").arg(label->objectName(), other->objectName());
        texts.append({label, inParent});
    }
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // A spin edit is designed 25 px wide: its buttons leave a sliver of its field,
        // and the value is read in the labelled edit beside it.
        if (!edit->isVisibleTo(root) || edit->text().isEmpty() || qobject_cast<common::SpinEdit *>(edit->parent()))
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // The text area less the 2-px margin a line edit keeps on each side.
        const QRect has = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                              .marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics(edit->font());
        check(edit, QRect(has.topLeft(), QSize(metrics.horizontalAdvance(edit->text()), metrics.height())), has);
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        QRect has = button->rect();
        if (qobject_cast<QRadioButton *>(button)) {
            // The text beside the indicator.
            QStyleOptionButton option;
            option.initFrom(button);
            has = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        } else {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            has.adjust(margin / 2, 0, -margin / 2, 0);
        }
        const QRect need(has.left(), has.center().y() - metrics.height() / 2,
                         metrics.horizontalAdvance(button->text()), metrics.height());
        check(button, need, has);
    }
    return clipped;
}

} // namespace

Q_DECLARE_METATYPE(common::Language)

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each 1-px line series is drawn in its own colour, no smear beside it.
    void onePixelLinesAreCrisp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("series");
        QTest::newRow("wingmap argument axis") << "wingmap" << "X";
        QTest::newRow("wingmap circle") << "wingmap" << "Curve";
        QTest::newRow("iterview function line") << "iterview" << "функция";
    }

    void onePixelLinesAreCrisp()
    {
        QFETCH(QString, program);
        QFETCH(QString, series);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *view = testsupport::programChart(form.get());
        if (program == "iterview")
            testsupport::iterParts(form.get()).startButton->click(); // the lines appear with the first run
        QLineSeries *line = nullptr;
        for (QAbstractSeries *s : view->chart()->series())
            if (s->name() == series)
                line = qobject_cast<QLineSeries *>(s);
        QVERIFY(line && line->pen().width() <= 1);
        QVERIFY(line->count() >= 2);
        const QImage image = view->grab().toImage();
        const QColor colour = line->pen().color();
        int exact = 0, blended = 0;
        // Along the middle half of each segment, the pixels across the line.
        for (int i = 0; i + 1 < line->count(); ++i) {
            const QPointF a = view->chart()->mapToPosition(line->at(i), line);
            const QPointF b = view->chart()->mapToPosition(line->at(i + 1), line);
            for (double t = 0.25; t <= 0.75; t += 0.25) {
                const QPointF p = a + (b - a) * t;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        // Device pixels: at scale 2 the image has twice as many.
                        const QPoint q = (QPointF(view->mapFromScene(p)) * image.devicePixelRatio()).toPoint() +
                                         QPoint(dx, dy);
                        if (!image.rect().contains(q))
                            continue;
                        const QColor c = image.pixelColor(q);
                        exact += c == colour;
                        blended += isBlendOf(c, colour);
                    }
            }
        }
        QVERIFY2(exact > 0, "the line's own colour is nowhere on it");
        QVERIFY2(blended == 0, qPrintable(QString("%1 smeared pixels beside the line").arg(blended)));
    }

    // The chart's panel fills the view's designed rectangle, corner to corner.
    void chartsFillTheirRectangles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane"); // as testsupport::programChart counts them
        QTest::newRow("wingmap argument plane") << "wingmap" << 0;
        QTest::newRow("wingmap function plane") << "wingmap" << 1;
        QTest::newRow("iterview chart") << "iterview" << 0;
    }

    void chartsFillTheirRectangles()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *view = testsupport::programChart(form.get(), plane);
        QVERIFY(view);
        const QImage image = view->grab().toImage();
        // The panel's colour, read inside the plot area (which is not filled of its own).
        const QPoint inside =
            (QPointF(view->mapFromScene(view->chart()->plotArea().topLeft())) * image.devicePixelRatio()).toPoint() +
            QPoint(3, 3);
        const QColor panel = image.pixelColor(inside);
        for (QPoint corner : {QPoint(1, 1), QPoint(image.width() - 2, 1), QPoint(1, image.height() - 2),
                              QPoint(image.width() - 2, image.height() - 2)})
            QVERIFY2(image.pixelColor(corner) == panel,
                     qPrintable(QString("(%1, %2) is %3, not the panel's %4")
                                    .arg(corner.x()).arg(corner.y())
                                    .arg(image.pixelColor(corner).name(), panel.name())));
    }

    // Tab pages are drawn in the button face colour, so the cream formula pictures
    // and the title window's panels stand out from them.
    void pagesAreDrawnInTheFaceColour()
    {
        std::unique_ptr<QWidget> iterview = testsupport::openWindow("iterview");
        iterview->show();
        QVERIFY(QTest::qWaitForWindowExposed(iterview.get()));
        wingmap::WingTitle title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        testsupport::titlePages(&title)->setCurrentIndex(1);
        for (QWidget *page : {testsupport::iterParts(iterview.get()).chartPage, testsupport::titlePages(&title)->widget(1)}) {
            // The page's own colour, with the controls on it out of the way.
            const QList<QWidget *> controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *control : controls)
                control->hide();
            // Through the window, as the screen shows it: a widget's own grab paints its background anyway.
            const QImage image =
                page->window()->grab(QRect(page->mapTo(page->window(), QPoint(0, 0)), page->size())).toImage();
            for (QWidget *control : controls)
                control->show();
            const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
            QVERIFY2(colour == QColor(0xF0, 0xF0, 0xF0), qPrintable(page->objectName() + ": " + colour.name()));
        }
    }

    // Every label of every axis states a round value: a multiple of its step from 0.
    void axisLabelsAreRound()
    {
        for (const QString &program : {QString("derivview"), QString("wingmap"), QString("iterview")}) {
            std::unique_ptr<QWidget> form = testsupport::openWindow(program);
            for (QChartView *view : form->findChildren<QChartView *>()) {
                for (QAbstractAxis *a : view->chart()->axes()) {
                    auto *axis = qobject_cast<QValueAxis *>(a);
                    QVERIFY(axis);
                    if (!axis->labelsVisible())
                        continue; // an axis that only draws grid lines
                    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
                    const double step = axis->tickInterval();
                    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
                    QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                                 std::abs(mantissa - 5) < 1e-9,
                             qPrintable(program + ": step " + QString::number(step)));
                    QCOMPARE(axis->tickAnchor(), 0.0);
                    // The format writes each multiple of the step exactly.
                    for (double v = std::ceil(axis->min() / step) * step; v <= axis->max(); v += step)
                        QCOMPARE(QString::asprintf(qPrintable(axis->labelFormat()), v).toDouble(),
                                 std::round(v / step) * step);
                }
            }
        }
    }

    // derivview's bottom axis has its grid lines halfway between its labels: at
    // -35, -25 ... 35, none under the labels at -30 ... 30.
    void derivviewGridLiesBetweenItsBottomLabels()
    {
        std::unique_ptr<QWidget> form = testsupport::openWindow("derivview");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *view = testsupport::programChart(form.get());
        QChart *chart = view->chart();
        QXYSeries *curve = qobject_cast<QXYSeries *>(chart->series().first());
        QColor grid;
        for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
            if (axis->isGridLineVisible())
                grid = axis->gridLinePen().color();
        QVERIFY(grid.isValid());
        const QImage image = view->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Near the bottom of the plot area, where no series and no horizontal grid line runs.
        // Whether a grid line crosses that row within a pixel of x.
        const auto gridAt = [&](double x) {
            const QPointF scene = chart->mapToPosition(QPointF(x, -37), curve);
            const QPoint at = (QPointF(view->mapFromScene(scene)) * ratio).toPoint();
            for (int dx = -int(ratio); dx <= int(ratio); ++dx)
                if (image.pixelColor(at + QPoint(dx, 0)) == grid)
                    return true;
            return false;
        };
        for (int x = -35; x <= 35; x += 10)
            QVERIFY2(gridAt(x), qPrintable(QString("no grid line at %1").arg(x)));
        for (int x = -30; x <= 30; x += 10)
            QVERIFY2(!gridAt(x), qPrintable(QString("a grid line under the label %1").arg(x)));
    }

    // Each main window, and the title window it opens, carries its program's icon.
    void windowsCarryTheirProgramIcon()
    {
        for (const QString &program : {QString("derivview"), QString("wingmap"), QString("iterview")}) {
            std::unique_ptr<QWidget> form = testsupport::openWindow(program);
            const QImage icon = form->windowIcon().pixmap(32).toImage();
            QVERIFY2(!icon.isNull(), qPrintable(program));
            QCOMPARE(QApplication::windowIcon().cacheKey(), form->windowIcon().cacheKey());
        }
    }

    // Every label, edit and button of the windows shows its whole text, in Russian and
    // in English; the titles also in the family that stands in for Tahoma where Wine's
    // fonts are missing.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("standIn");
        QTest::addColumn<common::Language>("language");
        for (const common::Language language : {common::Language::Russian, common::Language::English}) {
            const QString code = testsupport::languageCode(language);
            for (const char *window : {"derivview", "wingmap", "iterview", "derivview title", "wingmap title"})
                QTest::addRow("%s %s", window, qPrintable(code)) << QString(window) << false << language;
            QTest::addRow("derivview title without Wine's Tahoma %s", qPrintable(code)) << "derivview title" << true << language;
            QTest::addRow("wingmap title without Wine's Tahoma %s", qPrintable(code)) << "wingmap title" << true << language;
        }
    }

    void textsFitTheirControls()
    {
        QFETCH(QString, window);
        QFETCH(bool, standIn);
        QFETCH(common::Language, language);
        const testsupport::InterfaceLanguage speaking(language, window.section(' ', 0, 0));
        QVERIFY(speaking.loaded());
        std::optional<WithoutWineTahoma> withoutWine;
        if (standIn)
            withoutWine.emplace();
        const QFont tahoma = common::designFont(common::DesignFamily::Tahoma, 20);
        QCOMPARE(QFontInfo(tahoma).family() == common::tahomaStandIn(), standIn);
        std::unique_ptr<QWidget> form;
        if (window == "derivview title")
            form = std::make_unique<derivview::DerivTitle>();
        else if (window == "wingmap title")
            form = std::make_unique<wingmap::WingTitle>();
        else
            form = testsupport::openWindow(window);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (window == "iterview") {
            // It fills the work area: give it a classroom screen's, whatever the test's screen.
            form->resize(1040, 700);
            // The coefficient, its caption and the verdict.
            testsupport::iterParts(form.get()).startButton->click();
        }
        if (auto title = qobject_cast<common::TitleWindow *>(form.get()); title && testsupport::titlePages(title))
            testsupport::titlePages(title)->setCurrentIndex(1); // the help page's button too
        const QStringList clipped = clippedTexts(form.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }

    // Every memo shows its whole text inside its designed rectangle, the last line too,
    // in Russian and in English.
    void memosShowTheirWholeText_data()
    {
        QTest::addColumn<common::Language>("language");
        for (const common::Language language : {common::Language::Russian, common::Language::English})
            QTest::newRow(qPrintable(testsupport::languageCode(language))) << language;
    }

    void memosShowTheirWholeText()
    {
        QFETCH(common::Language, language);
        // derivview's texts and the title window's, which are common's.
        const testsupport::InterfaceLanguage speaking(language, "derivview");
        QVERIFY(speaking.loaded());
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow derivview;
        derivview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&derivview));
        QList<common::Memo *> memos = derivview.findChildren<common::Memo *>();
        wingmap::WingTitle title;
        title.show();
        testsupport::titlePages(&title)->setCurrentIndex(1);
        memos << testsupport::titleHelpMemo(&title);
        QCOMPARE(memos.size(), 5);
        for (common::Memo *memo : memos) {
            memo->show(); // the hint too, which shows after a first change
            const double text = memo->document()->size().height();
            QVERIFY2(text <= memo->viewport()->height(),
                     qPrintable(QString("%1: the text is %2 px high, the memo shows %3")
                                    .arg(memo->objectName()).arg(text).arg(memo->viewport()->height())));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
