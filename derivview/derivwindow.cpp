// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/derivwindow.h"

#include "derivview/derivtitle.h"

#include "common/accessibility/announcement.h"
#include "common/accessibility/descriptionupdater.h"
#include "common/application/formsetup.h"
#include "common/application/titlewindow.h"
#include "common/charts/chartcursor.h"
#include "common/charts/charts.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboardfocus.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/hint.h"
#include "derivview/plotbuilder.h"

#include <QChartView>
#include <QShowEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace derivview {

using namespace common;

namespace {

constexpr int kPanel1Width = 446;

struct SpinDesign
{
    int top;
    std::int32_t min, max, increment, value;
};

// What the chart shows; describeChart() adds what it shows now.
constexpr const char *kChartLegend = QT_TRANSLATE_NOOP("derivview::DerivWindow", "Красная кривая — кубический многочлен, рядом — касательная к нему в "
                                     "точке x = 0, синяя точка — точка касания; две синие вертикали при "
                                     "x = −30 и x = 30 соединяют кривую и касательную.");

// In the order of the coefficients a0 .. a3.
constexpr SpinDesign kSpins[4] = {
    {6, -4800, 7000, 100, 200},
    {40, -3000, 6000, 100, 1600},
    {77, -3000, 5000, 100, 1300},
    {115, -800, 800, 1, 102},
};

struct EditDesign
{
    int top;
    const char *label;
};

constexpr EditDesign kEdits[4] = {
    {8, QT_TRANSLATE_NOOP("derivview::DerivWindow", "Функция  Y")},
    {42, QT_TRANSLATE_NOOP("derivview::DerivWindow", "1-я производная Y'")},
    {79, QT_TRANSLATE_NOOP("derivview::DerivWindow", "2-я производная Y''")},
    {115, QT_TRANSLATE_NOOP("derivview::DerivWindow", "3-я производная Y'''")},
};

Memo *addMemo(QWidget *parent, QRect geometry, int pixelHeight, TColor colour)
{
    auto memo = new Memo(parent);
    place(memo, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    memo->setFont(designFont(DesignFamily::TimesNewRoman, pixelHeight));
    setTextColour(memo, colour);
    return memo;
}

} // namespace

DerivWindow::DerivWindow(QWidget *parent)
    : QWidget(parent)
{
    // The designed place and size, 888 × 645; 34 px of that height are the caption and
    // the frame, which the window system draws around the work area.
    setUpForm(this, QRect(1, 99, 888, 645 - 34));
    setProgramIcon(this, QStringLiteral("org.mathviews.derivview"));
    // The caption is the designed one; a screen reader says what the window is and its keys.
    setAccessibleName(tr("Геометрический смысл производных"));
    setAccessibleDescription(tr("Стрелки вверх и вниз меняют коэффициент в поле на один шаг, Page Up и "
                                            "Page Down — на десять шагов. На графике клавиша контекстного меню "
                                            "открывает меню рисунка, Ctrl+C копирует рисунок."));
    // The title window comes first; the controls below are not needed until it has closed.
    openTitleWindow();
    createControls();
}

void DerivWindow::createControls()
{
    m_leftPanel = new Panel(this);
    place(m_leftPanel, 0, 0, kPanel1Width, 611);
    m_leftPanel->setColour(clBtnFace);
    m_heading = addMemo(m_leftPanel, QRect(5, 8, 440, 35), 21, clNavy);
    m_instruction = addMemo(m_leftPanel, QRect(3, 250, 440, 100), 19, clBlack);
    m_instruction->setTextAlignment(Qt::AlignHCenter);

    m_coefficientPanel = new Panel(m_leftPanel);
    place(m_coefficientPanel, 9, 64, 424, 153);
    m_coefficientPanel->setColour(clBtnFace);
    m_coefficientPanel->setBevels(Panel::Bevel::None, Panel::Bevel::None, 1, false);
    m_coefficientPanel->setEnabled(false);

    for (int i = 0; i < 4; ++i) {
        const SpinDesign &d = kSpins[i];
        auto spin = new SpinEdit(m_coefficientPanel);
        place(spin, 3, d.top, 25, 30);
        spin->setRange(d.min, d.max, d.increment);
        spin->setValue(d.value);
        spin->setFont(designFont(DesignFamily::MsSansSerif, 16));
        setTextColour(spin->field(), clWhite);
        // The spin and its field, which has the focus, say which coefficient they set.
        const QString name = tr("Коэффициент a%1: %2").arg(i).arg(tr(kEdits[i].label).simplified());
        spin->setAccessibleName(name);
        spin->field()->setAccessibleName(name);
        m_coefficientSpins[i] = spin;
    }
    for (int i = 0; i < 4; ++i) {
        const EditDesign &d = kEdits[i];
        auto edit = new LabeledEdit(m_coefficientPanel);
        place(edit, 32, d.top, 73, 32);
        edit->setReadOnly(true);
        edit->setFont(designFont(DesignFamily::MsSansSerif, 18));
        edit->label()->setFont(m_coefficientPanel->font());
        edit->setLabel(tr(d.label), LabeledEdit::LabelSide::Right);
        m_readouts[i] = edit;
    }
    m_hint = addMemo(m_coefficientPanel, QRect(221, 4, 201, 140), 27, clBlack);
    m_hint->setAccessibleName(tr("Подсказка"));
    m_hint->hide();

    m_remarks = addMemo(m_leftPanel, QRect(3, 356, 440, 300), 19, clBlue);
    m_remarks->setAccessibleName(tr("Замечания"));
    m_remarks->hide();
    m_heading->setAccessibleName(tr("Заголовок"));
    m_instruction->setAccessibleName(tr("Указание"));

    m_chartPanel = new Panel(this);
    place(m_chartPanel, kPanel1Width, 0, 434, 611);
    m_chartPanel->setColour(clBtnFace);

    // The chart keeps its designed size; its panel cuts it off where it is smaller.
    m_chart = addChartView(m_chartPanel, QRect(0, 0, 580, 700),
                            tr("  <br>ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ"),
                            tr(kChartLegend));
    m_chartDescription = new DescriptionUpdater(m_chart);
    QChart *chart = m_chart->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The bottom axis spans the data, which is always the sample grid.
    QValueAxis *bottom = addAxis(chart, Qt::AlignBottom, sampleX(0), sampleX(120));
    QValueAxis *right = addAxis(chart, Qt::AlignRight, kAxisMinY, kAxisMaxY);
    // The designed pens are TColor numbers: 220 is 0x0000DC (red 220) for the curve,
    // 224 is 0x0000E0 (red 224) for the tangent, two nearly equal reds.
    auto curve = lineSeries(tr("Функция"), 220, 2);
    auto tangent = lineSeries(tr("Касат"), 224, 2);
    auto left = lineSeries(tr("Левая Верт "), clBlue, 2);
    auto rightVertical = lineSeries(tr("Правая Верт"), clBlue, 2);
    auto point = pointSeries(tr("Точка касания"), clSilver, 3, clBlue);
    const QList<QXYSeries *> all{curve, tangent, left, rightVertical, point};
    attachSeries(chart, all, bottom, right);
    // The bottom axis's grid lines lie halfway between its labels.
    centreGridBetweenLabels(chart, bottom);
    m_series = std::make_unique<SeriesBatch>(all);
    m_series->setFlushed([this] { describeChart(); });
    // The keyboard explores the picture point by point and by ear.
    ChartCursor::install(m_chart, cursorPlan([this](int series) { return &m_series->points(series); }));
    // The window's own keys, then the chart's.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + QString::fromStdString(cursorKeysHelp()));

    // Tab order: the heading, the instruction, the coefficients' panel (its spin fields,
    // read-outs and hint), the remarks, then the chart (its point cursor), which the
    // chart's panel brings in after the left half in creation order.
    setTabChain({m_heading, m_instruction, m_coefficientSpins[0], m_coefficientSpins[1], m_coefficientSpins[2],
                 m_coefficientSpins[3], m_readouts[0], m_readouts[1], m_readouts[2], m_readouts[3], m_hint,
                 m_remarks});
    KeyboardFocus::install(this, m_heading);

    for (SpinEdit *spin : m_coefficientSpins)
        connect(spin, &SpinEdit::changed, this, &DerivWindow::coefficientChanged);
    // A spin field's focus shows on the number box of its row.
    for (int i = 0; i < 4; ++i)
        connect(m_coefficientSpins[i], &SpinEdit::focusChanged, m_readouts[i], &LabeledEdit::setFocusShown);
    connect(m_coefficientSpins[0], &SpinEdit::mouseUp, this, &DerivWindow::a0Released);
    connect(m_coefficientSpins[1], &SpinEdit::mouseUp, this, &DerivWindow::a1Released);
    connect(m_coefficientSpins[2], &SpinEdit::mouseUp, this, &DerivWindow::a2Released);
    connect(m_coefficientSpins[3], &SpinEdit::mouseUp, this, &DerivWindow::a3Released);
    connect(m_readouts[0], &LabeledEdit::changed, this, &DerivWindow::valueChanged);
    connect(m_readouts[1], &LabeledEdit::changed, this, &DerivWindow::firstDerivativeChanged);
    connect(m_readouts[2], &LabeledEdit::changed, this, &DerivWindow::secondDerivativeChanged);
    connect(m_readouts[3], &LabeledEdit::changed, this, &DerivWindow::thirdDerivativeChanged);
    nameParts();
}

void DerivWindow::nameParts()
{
    setDesignedNames({
        {"Form1", this},
        {"Panel1", m_leftPanel},
        {"Panel2", m_coefficientPanel},
        {"Panel3", m_chartPanel},
        {"Memo1", m_heading},
        {"Memo2", m_instruction},
        {"Memo3", m_hint},
        {"Memo4", m_remarks},
        {"SpinEdit4", m_coefficientSpins[0]},
        {"SpinEdit1", m_coefficientSpins[1]},
        {"SpinEdit2", m_coefficientSpins[2]},
        {"SpinEdit3", m_coefficientSpins[3]},
        {"LabeledEdit1", m_readouts[0]},
        {"LabeledEdit2", m_readouts[1]},
        {"LabeledEdit3", m_readouts[2]},
        {"LabeledEdit4", m_readouts[3]},
        {"Chart1", m_chart},
        {"FastLineSeries2", m_series->series(int(PlotSeries::Curve))},
        {"FastLineSeries3", m_series->series(int(PlotSeries::Tangent))},
        {"FastLineSeries4", m_series->series(int(PlotSeries::LeftVertical))},
        {"FastLineSeries5", m_series->series(int(PlotSeries::RightVertical))},
        {"FastLineSeries6", m_series->series(int(PlotSeries::TangentPoint))},
    });
}

DerivWindow::~DerivWindow() = default;

void DerivWindow::openTitleWindow()
{
    fillWorkArea(this);
    m_titleWindow = common::showTitleWindow(std::make_unique<DerivTitle>());
}

QString DerivWindow::remarksText()
{
    return tr("     Замечания.\r\n"
              "     Значения функции и производных вычислены для точки касания. \r\n"
              "     Если значение первой производной равно нулю, касательная горизонтальна. "
              "\r\n     Если значение второй производной равно нулю, перегиб кривой находится в "
              "точке касания. "
              "\r\n     В примере использован полином третьего порядка, поэтому значение  третьей "
              "производной постоянно для всех точек графика. "
              "\r\n Две вертикали, симметричные относительно точки касания, указывают знак третьей "
              "производной.  Если они равны, y\"'=0. \r\nЕсли правая длиннее (короче), y\"'>0 ( <0). ");
}

void DerivWindow::fillTextsAndDraw()
{
    m_heading->setText(tr("     Значения функции и ее трех производных"));
    m_instruction->setText(tr("Меняйте значения параметров (кнопками вверх-вниз) "
                              "и следите, как меняется при этом вид кривой и касательной к ней."));
    m_remarks->setText(remarksText());
    drawFirstPicture();
}

void DerivWindow::setCoefficients()
{
    m_cubic.setCoefficients(m_coefficientSpins[0]->value(), m_coefficientSpins[1]->value(),
                            m_coefficientSpins[2]->value(), m_coefficientSpins[3]->value());
    // A screen reader hears a spin field as the coefficient it stands for.
    const auto coefficients = m_cubic.coefficientTexts();
    for (std::size_t i = 0; i < 4; ++i)
        m_coefficientSpins[i]->setSpokenValue(QString::fromStdString(coefficients[i]));
}

void DerivWindow::drawFirstPicture()
{
    setCoefficients();
    showValues();
    redrawChart();
    m_coefficientPanel->setEnabled(true);
}

void DerivWindow::coefficientChanged()
{
    const auto coefficients = m_cubic.coefficientTexts();
    setCoefficients();
    showValues();
    m_hint->show();
    redrawChart();
    announceChange(coefficients);
    tellHint();
}

void DerivWindow::tellHint()
{
    // The read-outs that change in one step may set the hint several times over; what a
    // screen reader hears is where it ends, after the value, and only when it is new.
    const QString hint = m_hint->text();
    if (!m_hint->isVisible() || hint.isEmpty() || hint == m_toldHint)
        return;
    m_toldHint = hint;
    afterAnnouncement(m_hint, [this, hint] { announce(m_hint, hint); });
}

void DerivWindow::announceChange(const std::array<std::string, 4> &coefficientsBefore)
{
    // The coefficient that changed and the read-out that follows it, in the words
    // and numbers the window shows: "a1 = 0.70; 1-я производная Y' 0.70".
    const auto coefficients = m_cubic.coefficientTexts();
    QStringList parts;
    for (std::size_t i = 0; i < 4; ++i) {
        if (coefficients[i] != coefficientsBefore[i])
            parts << QStringLiteral("a%1 = %2").arg(i).arg(QString::fromStdString(coefficients[i]));
    }
    for (int i : std::as_const(m_changedReadouts))
        parts << m_readouts[i]->accessibleName() + QLatin1Char(' ') + m_readouts[i]->text().trimmed();
    if (!parts.isEmpty())
        announce(this, parts.join(QStringLiteral("; ")));
}

void DerivWindow::a0Released()
{
    showRemarks();
    noteFunction();
    tellHint();
}

void DerivWindow::a1Released()
{
    showRemarks();
    noteFirstDerivative();
    tellHint();
}

void DerivWindow::a2Released()
{
    showRemarks();
    noteSecondDerivative();
    tellHint();
}

void DerivWindow::a3Released()
{
    showRemarks();
    noteThirdDerivative();
    tellHint();
}

void DerivWindow::valueChanged()
{
    noteFunction();
}

void DerivWindow::firstDerivativeChanged()
{
    noteFirstDerivative();
    showRemarks();
}

void DerivWindow::secondDerivativeChanged()
{
    noteSecondDerivative();
}

void DerivWindow::thirdDerivativeChanged()
{
    noteThirdDerivative();
}

void DerivWindow::showValues()
{
    const auto texts = m_cubic.displayTexts();
    m_changedReadouts.clear();
    for (int i = 0; i < 4; ++i) {
        // Set only when it changes: each setText tells a screen reader of a new text.
        const QString text = QString::fromStdString(texts[std::size_t(i)]);
        if (m_readouts[i]->text() == text)
            continue;
        m_readouts[i]->setText(text);
        m_changedReadouts.append(i);
    }
}

void DerivWindow::redrawChart()
{
    BatchScope scope(*m_series);
    derivview::drawPlot(m_cubic, *m_series);
}

void DerivWindow::describeChart()
{
    const QString slope = QString::fromStdString(m_cubic.displayTexts()[1]).trimmed();
    // The verticals as drawn, with what lies beyond the chart's axis.
    const auto ends = [this](int s) {
        const std::vector<ChartPoint> &points = m_series->points(s).points;
        return points.size() == 2 ? VerticalEnds{points[0].y, points[1].y} : VerticalEnds{NAN, NAN};
    };
    const std::string verticals =
        describeVerticals(ends(int(PlotSeries::LeftVertical)), ends(int(PlotSeries::RightVertical)));
    m_chartDescription->setDescription(tr(kChartLegend) + tr(" Сейчас наклон касательной %1, %2.")
                                                                .arg(slope, QString::fromStdString(verticals)));
}

void DerivWindow::showRemarks()
{
    m_remarks->show();
}

void DerivWindow::setHint(int order)
{
    const Hint hint = derivativeHint(order);
    const QString text = QString::fromStdString(hint.text);
    setTextColour(m_hint, hint.colour);
    // Set only when it changes: each setText tells a screen reader of a new text.
    if (m_hint->text() != text)
        m_hint->setText(text);
}

void DerivWindow::noteFunction()
{
    setHint(0);
}

void DerivWindow::noteFirstDerivative()
{
    setHint(1);
}

void DerivWindow::noteSecondDerivative()
{
    setHint(2);
}

void DerivWindow::noteThirdDerivative()
{
    setHint(3);
}

void DerivWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        fillTextsAndDraw();
}

void DerivWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_leftPanel)
        return;
    // The left half is aligned left at full height, the chart's panel fills the rest.
    m_leftPanel->setGeometry(0, 0, kPanel1Width, height());
    m_chartPanel->setGeometry(kPanel1Width, 0, std::max(0, width() - kPanel1Width), height());
}

} // namespace derivview
