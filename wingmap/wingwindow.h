// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/charts/seriesbatch.h"
#include "common/commandline.h"
#include "wingmap/joukowski.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QChartView;
class QLineEdit;
class QPushButton;

namespace common {
class DescriptionUpdater;
class LabeledEdit;
}

namespace wingmap {

// The program's windows as --scale fit fits them into the screen. The main window,
// designed 944 × 775, fills the work area; its second chart ends 1010 px from the
// left, inside a blank margin of 20 px, and its buttons 665 px from the top, so a
// client area of 990 × 665 shows them whole. The title window, 900 × 396, has no frame.
inline constexpr common::WindowExtent kWindowSizes[] = {{{990, 665}, true}, {{900, 396}, false}};

// The parameter action of the released Qt key `key`: F1 .. F6 move the circle's centre
// and change its radius; any other key has none.
std::optional<Action> keyAction(int key);

// The main window of wingmap: the argument plane Z on the left, the function
// plane W on the right. F1 .. F6, released anywhere in the window, move the
// circle's centre and change its radius.
class WingWindow : public QWidget, private ParameterTextSink
{
    Q_OBJECT

public:
    // Builds the window; the title window is shown and closed before this returns.
    explicit WingWindow(QWidget *parent = nullptr);
    ~WingWindow() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Fills the work area, then shows the title window, which is released once closed.
    void openTitleWindow();
    // Shows a new title window over the main window.
    void showTitleAgain();
    // Fills the work area again, then resets the parameters and draws the first picture.
    void resetAndDraw();
    // A released key's action on the parameters, then both planes redrawn.
    void keyReleased(Action action);
    // Redraws from the unchanged parameters.
    void redrawClicked();
    // A click on the argument plane redraws from the unchanged parameters too.
    void argumentChartClicked();
    // Builds the controls of the designed layout.
    void createControls();
    // Gives the parts their designed names, all in one table.
    void nameParts();
    void setParameterText(int edit, const std::string &text) override;
    // Runs `change` on the model and applies both planes to the charts once.
    template <typename Change> void redraw(Change change);
    // Tells both planes' current pictures in their accessible descriptions: the centre
    // and radius of the circle, and how far the profile reaches.
    void describePlanes();
    // "Xc 0.12" for each parameter edit whose text the last redraw changed.
    QString spokenTexts() const;

    QPushButton *m_redrawButton = nullptr; // redraws
    QPushButton *m_idleButton = nullptr;   // no action, under the argument plane
    QChartView *m_argumentChart = nullptr; // the argument plane Z
    QChartView *m_functionChart = nullptr; // the function plane W
    common::DescriptionUpdater *m_argumentDescription = nullptr;
    common::DescriptionUpdater *m_functionDescription = nullptr;
    common::LabeledEdit *m_parameterEdits[3] = {}; // Xc, Yc, R
    QLineEdit *m_keyHints[3] = {};                 // the keys of Xc, Yc and R, over Z
    QLineEdit *m_formula = nullptr;                // W = Z + 1/Z, over W
    QPushButton *m_titleButton = nullptr;          // «показать титул»
    std::unique_ptr<common::SeriesBatch> m_argument;
    std::unique_ptr<common::SeriesBatch> m_function;
    std::unique_ptr<Joukowski> m_model;
    bool m_argumentChartPressed = false;
    QList<int> m_changedTexts; // the parameter edits whose text the current redraw changed
};

} // namespace wingmap
