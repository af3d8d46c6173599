// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/charts/seriesbatch.h"
#include "common/commandline.h"
#include "iterview/iterationsession.h"
#include "iterview/spokenpress.h"

#include <QWidget>

#include <memory>

class QChartView;
class QPushButton;
class QTabWidget;

namespace common {
class DescriptionUpdater;
class PageControl;
class Panel;
class RadioGroup;
class StaticText;
} // namespace common

namespace iterview {

class FormulaPicture;

// The program's window as --scale fit fits it into the screen: designed 843 × 665
// inside its frame, counted 1025 wide. It fills the work area and keeps its chart at
// the right edge, so below 1025 px the chart slides under the texts and formula
// pictures on its left (they end 441 px from the window's left edge, the chart is
// 584 px from its right one).
inline constexpr common::WindowExtent kWindowSizes[] = {{{1025, 665}, true}};

class FormulaPicture;

// The window of iterview: the mode and the buttons Start/Increase, Decrease and
// Step on the left; the chart of the damped iteration, the coefficient, the
// verdict and the explanation with its three formula pictures on the first page.
class IterWindow : public QWidget
{
    Q_OBJECT

public:
    explicit IterWindow(QWidget *parent = nullptr);
    ~IterWindow() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the parts their designed names, all in one table.
    void nameParts();
    // Maximises the window, sets the start captions and reads the mode.
    void prepareWindow();
    // Старт the first time, Увеличить afterwards.
    void startOrIncreaseClicked();
    // Уменьшить.
    void decreaseClicked();
    // ШАГ.
    void stepClicked();
    // Reads the mode after a click on the mode group.
    void modeClicked();
    // Automatic mode when the group's first item is selected; step mode enables ШАГ.
    void readMode();
    // Writes the coefficient's text into its label.
    void showCoefficient();
    // Writes the verdict's two lines with their colours.
    void showVerdict();

    // Tells the chart's current picture in its accessible description: b, the steps
    // drawn, the last point and whether the process converges.
    void describeChart();
    // Gives the three buttons the states the session gives them; a button that loses its
    // state while it has the focus hands the focus to ШАГ.
    void applyButtonStates();
    // Tells a screen reader what `press` did, from the model as it left it.
    void tell(Press press, const BeforePress &before);

    common::Panel *m_buttonPanel;           // the buttons and the mode
    common::RadioGroup *m_modeGroup;        // automatic or step by step
    common::StaticText *m_dampingLabel;     // «Демпфирующий » once a run has started
    common::StaticText *m_coefficientLabel; // «коэффициент: »
    QPushButton *m_startButton;             // Старт, then Увеличить
    QPushButton *m_decreaseButton;          // Уменьшить
    QPushButton *m_stepButton;              // ШАГ
    common::PageControl *m_pages;           // the one page
    QWidget *m_page;                        // the chart, b, the verdict and the formulas
    QChartView *m_chart;                    // y = x, y = −2x and the path
    common::DescriptionUpdater *m_chartDescription;
    QString m_spokenExplanation; // the static texts and formulas below the verdict, in reading order
    common::StaticText *m_coefficient; // « b = …»
    common::StaticText *m_verdict;     // the verdict
    common::StaticText *m_verdictTail; // «за одну итерацию»
    QWidget *m_emptyPage;              // the second page, empty
    // The explanation: «Расходящийся итерационный процесс », «заменяется»,
    // «эквивалентным ему сходящимся:», and the three formulas between them.
    common::StaticText *m_explanation[3];
    FormulaPicture *m_formulas[3];
    std::unique_ptr<common::SeriesBatch> m_series;
    std::unique_ptr<IterationSession> m_session; // the run, the mode and the pressable buttons
};

} // namespace iterview
