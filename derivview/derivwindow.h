// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/charts/seriesbatch.h"
#include "common/commandline.h"
#include "common/tcolor.h"
#include "derivview/cubic.h"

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

// The program's windows as --scale fit fits them into the screen. The main window,
// designed 888 × 611 inside its frame, fills the work area; its chart keeps 580 × 700
// at 446 px from the left, and draws inside its blank margins of 20 px, so a client
// area of 1006 × 680 shows it whole. The title window, 700 × 396, has no frame.
inline constexpr common::WindowExtent kWindowSizes[] = {{{1006, 680}, true}, {{700, 396}, false}};

// The main window of derivview: four spin edits set the cubic, four read-only
// fields show its value and derivatives at x = 0, a chart shows the curve, its
// tangent, two verticals and the tangent point, and memos carry the heading,
// the instruction, the hint of the quantity that changes and the remarks.
class DerivWindow : public QWidget
{
    Q_OBJECT

public:
    // Builds the window; the title window is shown and closed before this returns.
    explicit DerivWindow(QWidget *parent = nullptr);
    ~DerivWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fills the work area, then shows the title window modally.
    void openTitleWindow();
    // Sets the heading, the instruction and the remarks, then draws the first picture.
    void fillTextsAndDraw();
    // The start-up computation: coefficients, values, plot, then the coefficients' panel enabled.
    void drawFirstPicture();
    // Recomputes and redraws after any spin value changed.
    void coefficientChanged();
    // A mouse button released over a0's .. a3's spin field: the remarks, and the hint
    // of the value that coefficient changes.
    void a0Released();
    void a1Released();
    void a2Released();
    void a3Released();
    // The read-outs of y, y′, y″ and y‴ changed their texts: the hint follows.
    void valueChanged();
    void firstDerivativeChanged();
    void secondDerivativeChanged();
    void thirdDerivativeChanged();
    // Writes the four display texts into the read-outs.
    void showValues();
    // Rebuilds the five series of the chart.
    void redrawChart();
    // Tells the chart's current picture in its accessible description: the tangent's
    // slope and which vertical is longer, that is the sign of y‴.
    void describeChart();
    // Makes the remarks visible; the note functions show the hint of one value.
    void showRemarks();
    void noteFunction();
    void noteFirstDerivative();
    void noteSecondDerivative();
    void noteThirdDerivative();
    // The remarks' text, CR LF line breaks included.
    static QString remarksText();

    // Builds the controls of the designed layout.
    void createControls();
    // Gives the parts their designed names, all in one table.
    void nameParts();
    // Shows the hint for the value of `order` (0 the function, 1 .. 3 its derivatives).
    void setHint(int order);
    void setCoefficients();
    // Tells a screen reader the coefficient and the read-out a spin change altered.
    void announceChange(const std::array<std::string, 4> &coefficientsBefore);
    // Tells a screen reader the hint, after the value a key changed, when it is new.
    void tellHint();

    Cubic m_cubic;
    common::Panel *m_leftPanel = nullptr;         // the left half, texts and coefficients
    common::Panel *m_coefficientPanel = nullptr;  // the coefficients, the read-outs and the hint
    common::Panel *m_chartPanel = nullptr;        // the right half, under the chart
    common::Memo *m_heading = nullptr;            // the heading
    common::Memo *m_instruction = nullptr;        // what to do
    common::Memo *m_hint = nullptr;               // which value changes, in its colour
    common::Memo *m_remarks = nullptr;            // shown once a coefficient is touched
    common::SpinEdit *m_coefficientSpins[4] = {}; // a0 .. a3
    common::LabeledEdit *m_readouts[4] = {};      // Y, Y', Y'', Y''' at x = 0
    QChartView *m_chart = nullptr;                // the cubic, its tangent and the verticals
    common::DescriptionUpdater *m_chartDescription = nullptr;
    std::unique_ptr<common::SeriesBatch> m_series;
    QList<int> m_changedReadouts; // the read-outs whose text the last showValues changed
    QString m_toldHint;           // the hint a screen reader was told last
    // The title window shown at start-up, kept hidden while the program runs (its timer
    // still ticks and closes it again, which shows nothing).
    std::unique_ptr<common::TitleWindow> m_titleWindow;
};

} // namespace derivview
