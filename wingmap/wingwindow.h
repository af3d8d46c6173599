#pragma once

#include "common/commandline.h"
#include "wingmap/joukowski.h"
#include "common/qt/seriesbatch.h"

#include <QList>
#include <QWidget>

#include <memory>

class QChartView;
class QLineEdit;
class QPushButton;

namespace common {
class DescriptionUpdater;
class LabeledEdit;
}

namespace wingmap {

// The designed outer sizes of the program's windows, which --scale fit fits into
// the screen: the main window 944 × 775, the title window 900 × 396.
inline constexpr common::Size kWindowSizes[] = {{944, 775}, {900, 396}};

// The main window of wingmap: the argument plane Z on the left, the function
// plane W on the right. F1 .. F6, released anywhere in the window, move the
// circle's centre and change its radius.
class WingWindow : public QWidget, private ParameterTextSink
{
    Q_OBJECT

public:
    // Builds the window; FormCreate shows the title window before this returns.
    explicit WingWindow(QWidget *parent = nullptr);
    ~WingWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Fills the work area, then shows the title window, which is released once closed.
    void FormCreate();
    // Shows a new title window over the main window.
    void Button3Click();
    // Fills the work area again, then resets the parameters and draws the first picture.
    void FormShow();
    // F1 .. F6 (key codes 112 .. 117) become the parameter actions 1 .. 6; other keys do nothing.
    void FormKeyUp(int keyCode);
    // Redraws from the unchanged parameters.
    void Button1Click();
    // Redraws from the unchanged parameters.
    void Chart1Click();
    // Builds the controls of the designed layout.
    void createControls();
    void setParameterText(int edit, const std::string &text) override;
    // Runs `change` on the model and applies both planes to the charts once.
    template <typename Change> void redraw(Change change);
    // Tells both planes' current pictures in their accessible descriptions: the centre
    // and radius of the circle, and how far the profile reaches.
    void describePlanes();
    // "Xc 0.12" for each parameter edit whose text the last redraw changed.
    QString spokenTexts() const;

    QPushButton *m_button1 = nullptr;           // Button1: redraws
    QPushButton *m_button2 = nullptr;           // Button2: no action, under Chart1
    QChartView *m_chart1 = nullptr;             // Chart1: the argument plane Z
    QChartView *m_chart2 = nullptr;             // Chart2: the function plane W
    common::DescriptionUpdater *m_chart1Description = nullptr;
    common::DescriptionUpdater *m_chart2Description = nullptr;
    common::LabeledEdit *m_labeledEdit[3] = {}; // LabeledEdit1 .. 3: Xc, Yc, R
    QPushButton *m_button3 = nullptr;           // Button3: «показать титул»
    std::unique_ptr<common::SeriesBatch> m_argument;
    std::unique_ptr<common::SeriesBatch> m_function;
    std::unique_ptr<Joukowski> m_model;
    bool m_chart1Pressed = false;
    QList<int> m_changedTexts; // the parameter edits whose text the current redraw changed
};

} // namespace wingmap
