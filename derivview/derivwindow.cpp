#include "derivview/derivwindow.h"

#include "common/qt/titlewindow.h"
#include "common/qt/announcement.h"
#include "common/qt/chartcursor.h"
#include "common/qt/charts.h"
#include "common/qt/controls.h"
#include "common/qt/descriptionupdater.h"
#include "common/qt/fonts.h"
#include "derivview/hint.h"
#include "common/qt/keyboardfocus.h"
#include "derivview/plotbuilder.h"
#include "common/qt/spinedit.h"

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
    const char *name;
    int top;
    std::int32_t min, max, increment, value;
};

// What the chart shows; describeChart() adds what it shows now.
constexpr const char *kChartLegend = "Красная кривая — кубический многочлен, рядом — касательная к нему в "
                                     "точке x = 0, синяя точка — точка касания; две синие вертикали при "
                                     "x = −30 и x = 30 соединяют кривую и касательную.";

// In the order of the coefficients a0 .. a3.
constexpr SpinDesign kSpins[4] = {
    {"SpinEdit4", 6, -4800, 7000, 100, 200},
    {"SpinEdit1", 40, -3000, 6000, 100, 1600},
    {"SpinEdit2", 77, -3000, 5000, 100, 1300},
    {"SpinEdit3", 115, -800, 800, 1, 102},
};

struct EditDesign
{
    const char *name;
    int top;
    const char *label;
};

constexpr EditDesign kEdits[4] = {
    {"LabeledEdit1", 8, "Функция  Y"},
    {"LabeledEdit2", 42, "1-я производная Y'"},
    {"LabeledEdit3", 79, "2-я производная Y''"},
    {"LabeledEdit4", 115, "3-я производная Y'''"},
};

Memo *addMemo(QWidget *parent, const char *name, QRect geometry, int pixelHeight, TColor colour)
{
    auto memo = new Memo(parent);
    place(memo, name, geometry.left(), geometry.top(), geometry.width(), geometry.height());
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
    // The caption is the designed "Form1"; a screen reader says what the window is and its keys.
    setAccessibleName(QStringLiteral("Геометрический смысл производных"));
    setAccessibleDescription(QStringLiteral("Стрелки вверх и вниз меняют коэффициент в поле на один шаг, Page Up и "
                                            "Page Down — на десять шагов. На графике клавиша контекстного меню "
                                            "открывает меню рисунка, Ctrl+C копирует рисунок."));
    // The title window comes first; the controls below are not needed until it has closed.
    FormCreate();
    createControls();
}

void DerivWindow::createControls()
{
    m_panel1 = new Panel(this);
    place(m_panel1, "Panel1", 0, 0, kPanel1Width, 611);
    m_panel1->setColour(clBtnFace);
    m_memo1 = addMemo(m_panel1, "Memo1", QRect(5, 8, 440, 35), 21, clNavy);
    m_memo2 = addMemo(m_panel1, "Memo2", QRect(3, 250, 440, 100), 19, clBlack);
    m_memo2->setTextAlignment(Qt::AlignHCenter);

    m_panel2 = new Panel(m_panel1);
    place(m_panel2, "Panel2", 9, 64, 424, 153);
    m_panel2->setColour(clBtnFace);
    m_panel2->setBevels(Panel::bvNone, Panel::bvNone, 1, false);
    m_panel2->setEnabled(false);

    for (int i = 0; i < 4; ++i) {
        const SpinDesign &d = kSpins[i];
        auto spin = new SpinEdit(m_panel2);
        place(spin, d.name, 3, d.top, 25, 30);
        spin->setRange(d.min, d.max, d.increment);
        spin->setValue(d.value);
        spin->setFont(designFont(DesignFamily::MsSansSerif, 16));
        setTextColour(spin->field(), clWhite);
        // The spin and its field, which has the focus, say which coefficient they set.
        const QString name = QStringLiteral("Коэффициент a%1: %2").arg(i).arg(QString::fromUtf8(kEdits[i].label).simplified());
        spin->setAccessibleName(name);
        spin->field()->setAccessibleName(name);
        m_spinEdit[i] = spin;
    }
    for (int i = 0; i < 4; ++i) {
        const EditDesign &d = kEdits[i];
        auto edit = new LabeledEdit(m_panel2);
        place(edit, d.name, 32, d.top, 73, 32);
        edit->setReadOnly(true);
        edit->setFont(designFont(DesignFamily::MsSansSerif, 18));
        edit->label()->setFont(m_panel2->font());
        edit->setLabel(QString::fromUtf8(d.label), LabeledEdit::lpRight);
        m_labeledEdit[i] = edit;
    }
    m_memo3 = addMemo(m_panel2, "Memo3", QRect(221, 4, 201, 140), 27, clBlack);
    m_memo3->setAccessibleName(QStringLiteral("Подсказка"));
    m_memo3->hide();

    m_memo4 = addMemo(m_panel1, "Memo4", QRect(3, 356, 440, 300), 19, clBlue);
    m_memo4->setAccessibleName(QStringLiteral("Замечания"));
    m_memo4->hide();
    m_memo1->setAccessibleName(QStringLiteral("Заголовок"));
    m_memo2->setAccessibleName(QStringLiteral("Указание"));

    m_panel3 = new Panel(this);
    place(m_panel3, "Panel3", kPanel1Width, 0, 434, 611);
    m_panel3->setColour(clBtnFace);

    // The chart keeps its designed size; Panel3 cuts it off where it is smaller.
    m_chart1 = addChartView(m_panel3, "Chart1", QRect(0, 0, 580, 700),
                            QStringLiteral("  <br>ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ"),
                            QString::fromUtf8(kChartLegend));
    m_chart1Description = new DescriptionUpdater(m_chart1);
    QChart *chart = m_chart1->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The bottom axis spans the data, which is always the sample grid.
    QValueAxis *bottom = addAxis(chart, Qt::AlignBottom, sampleX(0), sampleX(120));
    QValueAxis *right = addAxis(chart, Qt::AlignRight, kAxisMinY, kAxisMaxY);
    // The designed pens are TColor numbers: 220 is 0x0000DC (red 220) for the curve,
    // 224 is 0x0000E0 (red 224) for the tangent, two nearly equal reds.
    auto curve = lineSeries(QStringLiteral("Функция"), 220, 2);
    auto tangent = lineSeries(QStringLiteral("Касат"), 224, 2);
    auto left = lineSeries(QStringLiteral("Левая Верт "), clBlue, 2);
    auto rightVertical = lineSeries(QStringLiteral("Правая Верт"), clBlue, 2);
    auto point = pointSeries(QStringLiteral("Точка касания"), clSilver, 3, clBlue);
    const QList<QXYSeries *> all{curve, tangent, left, rightVertical, point};
    const char *names[] = {"FastLineSeries2", "FastLineSeries3", "FastLineSeries4", "FastLineSeries5",
                           "FastLineSeries6"};
    for (int i = 0; i < 5; ++i)
        all[i]->setObjectName(QString::fromLatin1(names[i]));
    attachSeries(chart, all, bottom, right);
    // The bottom axis's grid lines lie halfway between its labels.
    centreGridBetweenLabels(chart, bottom);
    m_series = std::make_unique<SeriesBatch>(all);
    m_series->setFlushed([this] { describeChart(); });
    // The keyboard explores the picture point by point and by ear.
    ChartCursor::install(m_chart1, cursorPlan([this](int series) { return &m_series->points(series); }));
    // The window's own keys, then the chart's.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + QString::fromUtf8(CursorKeysHelp));

    // Tab order: Memo1, Memo2, Panel2 (its spin edits, labelled edits and Memo3), Memo4,
    // then Chart1 (its point cursor), which Panel3 brings in after Panel1 in creation order.
    setTabChain({m_memo1, m_memo2, m_spinEdit[0], m_spinEdit[1], m_spinEdit[2], m_spinEdit[3], m_labeledEdit[0],
                 m_labeledEdit[1], m_labeledEdit[2], m_labeledEdit[3], m_memo3, m_memo4});
    KeyboardFocus::install(this, m_memo1);

    for (SpinEdit *spin : m_spinEdit)
        connect(spin, &SpinEdit::changed, this, &DerivWindow::SpinEdit1Change);
    connect(m_spinEdit[0], &SpinEdit::mouseUp, this, &DerivWindow::SpinEdit4MouseUp);
    connect(m_spinEdit[1], &SpinEdit::mouseUp, this, &DerivWindow::SpinEdit1MouseUp);
    connect(m_spinEdit[2], &SpinEdit::mouseUp, this, &DerivWindow::SpinEdit2MouseUp);
    connect(m_spinEdit[3], &SpinEdit::mouseUp, this, &DerivWindow::SpinEdit3MouseUp);
    connect(m_labeledEdit[0], &LabeledEdit::changed, this, &DerivWindow::LabeledEdit1Change);
    connect(m_labeledEdit[1], &LabeledEdit::changed, this, &DerivWindow::LabeledEdit2Change);
    connect(m_labeledEdit[2], &LabeledEdit::changed, this, &DerivWindow::LabeledEdit3Change);
    connect(m_labeledEdit[3], &LabeledEdit::changed, this, &DerivWindow::LabeledEdit4Change);

}

DerivWindow::~DerivWindow() = default;

void DerivWindow::FormCreate()
{
    fillWorkArea(this);
    m_titleWindow = common::ShowTitleWindow(common::Variant::Derivview);
}

QString DerivWindow::remarksText()
{
    return QStringLiteral("     Замечания.\r\n"
                          "     Значения функции и производных вычислены для точки касания. \r\n"
                          "     Если значение первой производной равно нулю, касательная горизонтальна. ") +
           QStringLiteral("\r\n     Если значение второй производной равно нулю, перегиб кривой находится в "
                          "точке касания. ") +
           QStringLiteral("\r\n     В примере использован полином третьего порядка, поэтому значение  третьей "
                          "производной постоянно для всех точек графика. ") +
           QStringLiteral("\r\n Две вертикали, симметричные относительно точки касания, указывают знак третьей "
                          "производной.  Если они равны, y\"'=0. \r\nЕсли правая длиннее (короче), y\"'>0 ( <0). ");
}

void DerivWindow::FormShow()
{
    m_memo1->setText(QStringLiteral("     Значения функции и ее трех производных"));
    m_memo2->setText(QStringLiteral("Меняйте значения параметров (кнопками вверх-вниз) ") +
                     QStringLiteral("и следите, как меняется при этом вид кривой и касательной к ней."));
    m_memo4->setText(remarksText());
    Button1Click();
}

void DerivWindow::setCoefficients()
{
    m_cubic.SetCoefficients(m_spinEdit[0]->value(), m_spinEdit[1]->value(), m_spinEdit[2]->value(),
                            m_spinEdit[3]->value());
    // A screen reader hears a spin field as the coefficient it stands for.
    const auto coefficients = m_cubic.CoefficientTexts();
    for (std::size_t i = 0; i < 4; ++i)
        m_spinEdit[i]->setSpokenValue(QString::fromStdString(coefficients[i]));
}

void DerivWindow::Button1Click()
{
    setCoefficients();
    ShowValues();
    DrawPlot();
    m_panel2->setEnabled(true);
}

void DerivWindow::SpinEdit1Change()
{
    const auto coefficients = m_cubic.CoefficientTexts();
    setCoefficients();
    ShowValues();
    m_memo3->show();
    DrawPlot();
    announceChange(coefficients);
}

void DerivWindow::announceChange(const std::array<std::string, 4> &coefficientsBefore)
{
    // The coefficient that changed and the read-out that follows it, in the words
    // and numbers the window shows: "a1 = 0.70; 1-я производная Y' 0.70".
    const auto coefficients = m_cubic.CoefficientTexts();
    QStringList parts;
    for (std::size_t i = 0; i < 4; ++i) {
        if (coefficients[i] != coefficientsBefore[i])
            parts << QStringLiteral("a%1 = %2").arg(i).arg(QString::fromStdString(coefficients[i]));
    }
    for (int i : std::as_const(m_changedReadouts))
        parts << m_labeledEdit[i]->accessibleName() + QLatin1Char(' ') + m_labeledEdit[i]->text().trimmed();
    if (!parts.isEmpty())
        announce(this, parts.join(QStringLiteral("; ")));
}

void DerivWindow::SpinEdit4MouseUp()
{
    ShowRemarks();
    NoteFunction();
}

void DerivWindow::SpinEdit1MouseUp()
{
    ShowRemarks();
    NoteFirstDerivative();
}

void DerivWindow::SpinEdit2MouseUp()
{
    ShowRemarks();
    NoteSecondDerivative();
}

void DerivWindow::SpinEdit3MouseUp()
{
    ShowRemarks();
    NoteThirdDerivative();
}

void DerivWindow::LabeledEdit1Change()
{
    NoteFunction();
}

void DerivWindow::LabeledEdit2Change()
{
    NoteFirstDerivative();
    ShowRemarks();
}

void DerivWindow::LabeledEdit3Change()
{
    NoteSecondDerivative();
}

void DerivWindow::LabeledEdit4Change()
{
    NoteThirdDerivative();
}

void DerivWindow::ShowValues()
{
    const auto texts = m_cubic.DisplayTexts();
    m_changedReadouts.clear();
    for (int i = 0; i < 4; ++i) {
        // Set only when it changes: each setText tells a screen reader of a new text.
        const QString text = QString::fromStdString(texts[std::size_t(i)]);
        if (m_labeledEdit[i]->text() == text)
            continue;
        m_labeledEdit[i]->setText(text);
        m_changedReadouts.append(i);
    }
}

void DerivWindow::DrawPlot()
{
    BatchScope scope(*m_series);
    derivview::DrawPlot(m_cubic, *m_series);
}

void DerivWindow::describeChart()
{
    const QString slope = QString::fromStdString(m_cubic.DisplayTexts()[1]).trimmed();
    // The verticals as drawn, with what lies beyond the chart's axis.
    const auto ends = [this](int s) {
        const std::vector<ChartPoint> &points = m_series->points(s).points;
        return points.size() == 2 ? VerticalEnds{points[0].y, points[1].y} : VerticalEnds{NAN, NAN};
    };
    const std::string verticals = DescribeVerticals(ends(psLeftVertical), ends(psRightVertical));
    m_chart1Description->setDescription(QString::fromUtf8(kChartLegend) + QStringLiteral(" Сейчас наклон касательной ") +
                                        slope + QStringLiteral(", ") + QString::fromStdString(verticals) +
                                        QLatin1Char('.'));
}

void DerivWindow::ShowRemarks()
{
    m_memo4->show();
}

void DerivWindow::setHint(int order)
{
    const Hint hint = derivativeHint(order);
    const QString text = QString::fromStdString(hint.text);
    setTextColour(m_memo3, hint.colour);
    // Set only when it changes: each setText tells a screen reader of a new text.
    if (m_memo3->text() != text)
        m_memo3->setText(text);
}

void DerivWindow::NoteFunction()
{
    setHint(0);
}

void DerivWindow::NoteFirstDerivative()
{
    setHint(1);
}

void DerivWindow::NoteSecondDerivative()
{
    setHint(2);
}

void DerivWindow::NoteThirdDerivative()
{
    setHint(3);
}

void DerivWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void DerivWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_panel1)
        return;
    // Panel1 is aligned left at full height, Panel3 fills the rest.
    m_panel1->setGeometry(0, 0, kPanel1Width, height());
    m_panel3->setGeometry(kPanel1Width, 0, std::max(0, width() - kPanel1Width), height());
}

} // namespace derivview
