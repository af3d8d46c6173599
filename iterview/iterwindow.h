#pragma once

#include "iterview/buttonstates.h"
#include "common/commandline.h"
#include "iterview/iterationmodel.h"
#include "common/qt/seriesbatch.h"

#include <QStringList>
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

// The outer sizes of the program's windows, which --scale fit fits into the
// screen: the main window, designed 851 × 699, counted 1040 wide. It fills the work
// area and keeps its chart at the right edge, so below about 1030 px the chart
// slides under the texts and formula pictures on its left (they end 441 px from
// the window's left edge, the chart is 584 px from its right one).
inline constexpr common::Size kWindowSizes[] = {{1040, 699}};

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
    // Maximises the window, sets the start captions and reads the mode.
    void FormCreate();
    // Start the first time, Increase afterwards.
    void Button1Click();
    // Decrease.
    void Button2Click();
    // Step.
    void Button3Click();
    // Reads the mode after a click on the mode group.
    void RadioGroup1Click();
    // AutoMode := item 0 selected; step mode enables Button3.
    void ReadMode();
    // Writes CoefficientText into Varb.
    void ShowCoefficient();
    // Writes the verdict into Proc and Proc1 with its colours.
    void ShowVerdict();

    // Tells the chart's current picture in its accessible description: b, the steps
    // drawn, the last point and whether the process converges.
    void describeChart();
    // Gives the three buttons the states of m_buttonStates; a button that loses its
    // state while it has the focus hands the focus to Button3.
    void applyButtonStates();
    // The texts a press can change, as shown: Button1's caption, b and the verdict.
    QStringList shownTexts() const;
    // Tells a screen reader those of the shown texts that differ from `before`.
    void announceChanges(QObject *source, const QStringList &before);

    common::Panel *m_panel1;             // Panel1: the buttons and the mode
    common::RadioGroup *m_radioGroup1;   // RadioGroup1: automatic or step by step
    common::StaticText *m_label1;        // Label1: «Демпфирующий » once a run has started
    common::StaticText *m_label2;        // Label2: «коэффициент: »
    QPushButton *m_button1;              // Button1: Старт, then Увеличить
    QPushButton *m_button2;              // Button2: Уменьшить
    QPushButton *m_button3;              // Button3: ШАГ
    common::PageControl *m_pageControl1; // PageControl1: the one page
    QWidget *m_tabSheet1;                // TabSheet1: the chart, b, the verdict and the formulas
    QChartView *m_chart1;                // Chart1: y = x, y = −2x and the path
    common::DescriptionUpdater *m_chart1Description;
    common::StaticText *m_varb;          // Varb: « b = …»
    common::StaticText *m_proc;          // Proc: the verdict
    common::StaticText *m_proc1;         // Proc1: «за одну итерацию»
    std::unique_ptr<common::SeriesBatch> m_series;
    std::unique_ptr<IterationModel> m_model;
    bool m_autoMode = false;
    ButtonStates m_buttonStates;
};

} // namespace iterview
