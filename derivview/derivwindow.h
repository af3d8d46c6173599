#pragma once

#include "common/commandline.h"
#include "derivview/cubic.h"
#include "common/qt/seriesbatch.h"
#include "common/tcolor.h"

#include <QList>
#include <QWidget>

#include <array>
#include <string>

#include <memory>

class QChartView;

namespace common {
class DescriptionUpdater;
class LabeledEdit;
class Memo;
class Panel;
class SpinEdit;
class TitleWindow;
} // namespace common

namespace derivview {

// The designed outer sizes of the program's windows, which --scale fit fits into
// the screen: the main window 888 × 645, the title window 700 × 396.
inline constexpr common::Size kWindowSizes[] = {{888, 645}, {700, 396}};

// The main window of derivview: four spin edits set the cubic, four read-only
// fields show its value and derivatives at x = 0, a chart shows the curve, its
// tangent, two verticals and the tangent point, and memos carry the heading,
// the instruction, the hint of the quantity that changes and the remarks.
class DerivWindow : public QWidget
{
    Q_OBJECT

public:
    // Builds the window; FormCreate shows the title window before this returns.
    explicit DerivWindow(QWidget *parent = nullptr);
    ~DerivWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fills the work area, then shows the title window modally.
    void FormCreate();
    // Sets the texts of Memo1, Memo2 and Memo4, then runs Button1Click.
    void FormShow();
    // The start-up computation: coefficients, values, plot, then Panel2 enabled.
    void Button1Click();
    // Recomputes and redraws after any spin value changed.
    void SpinEdit1Change();
    void SpinEdit4MouseUp();
    void SpinEdit1MouseUp();
    void SpinEdit2MouseUp();
    void SpinEdit3MouseUp();
    void LabeledEdit1Change();
    void LabeledEdit2Change();
    void LabeledEdit3Change();
    void LabeledEdit4Change();
    // Writes the four display texts into LabeledEdit1 .. LabeledEdit4.
    void ShowValues();
    // Rebuilds the five series of Chart1.
    void DrawPlot();
    // Tells the chart's current picture in its accessible description: the tangent's
    // slope and which vertical is longer, that is the sign of y‴.
    void describeChart();
    // Makes the remarks (Memo4) visible.
    void ShowRemarks();
    void NoteFunction();
    void NoteFirstDerivative();
    void NoteSecondDerivative();
    void NoteThirdDerivative();
    // The remarks shown in Memo4, CR LF line breaks included.
    static QString remarksText();

    // Builds the controls of the designed layout.
    void createControls();
    // Shows the hint for the value of `order` (0 the function, 1 .. 3 its derivatives).
    void setHint(int order);
    void setCoefficients();
    // Tells a screen reader the coefficient and the read-out a spin change altered.
    void announceChange(const std::array<std::string, 4> &coefficientsBefore);

    Cubic m_cubic;
    common::Panel *m_panel1 = nullptr;          // Panel1: the left half, texts and coefficients
    common::Panel *m_panel2 = nullptr;          // Panel2: the coefficients, the read-outs and the hint
    common::Panel *m_panel3 = nullptr;          // Panel3: the right half, under the chart
    common::Memo *m_memo1 = nullptr;            // Memo1: the heading
    common::Memo *m_memo2 = nullptr;            // Memo2: what to do
    common::Memo *m_memo3 = nullptr;            // Memo3: the hint, which value changes
    common::Memo *m_memo4 = nullptr;            // Memo4: the remarks
    common::SpinEdit *m_spinEdit[4] = {};       // SpinEdit4, SpinEdit1, SpinEdit2, SpinEdit3: a0 .. a3
    common::LabeledEdit *m_labeledEdit[4] = {}; // LabeledEdit1 .. 4: Y, Y', Y'', Y''' at x = 0
    QChartView *m_chart1 = nullptr;             // Chart1: the cubic, its tangent and the verticals
    common::DescriptionUpdater *m_chart1Description = nullptr;
    std::unique_ptr<common::SeriesBatch> m_series;
    QList<int> m_changedReadouts; // the read-outs whose text the last ShowValues changed
    // The title window FormCreate showed, kept hidden while the program runs (its timer
    // still ticks and closes it again, which shows nothing).
    std::unique_ptr<common::TitleWindow> m_titleWindow;
};

} // namespace derivview
