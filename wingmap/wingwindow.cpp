// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/wingwindow.h"

#include "wingmap/wingtitle.h"

#include "common/accessibility/announcement.h"
#include "common/accessibility/descriptionupdater.h"
#include "common/application/formsetup.h"
#include "common/application/titlewindow.h"
#include "common/charts/chartcursor.h"
#include "common/charts/charts.h"
#include "common/charts/chartspaint.h"
#include "common/fixedtext.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboardfocus.h"
#include "common/widgets/controls.h"
#include "common/widgets/pasteguard.h"

#include <QApplication>
#include <QChartView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace wingmap {

using namespace common;

namespace {
// What the planes show; describePlanes() adds what they show now.
constexpr const char *kArgumentLegend =
    QT_TRANSLATE_NOOP("wingmap::WingWindow", "Плоскость аргумента Z: красная окружность с центром (Xc, Yc) и радиусом R, "
                                             "зелёные оси и семь синих меток на окружности.");
constexpr const char *kFunctionLegend =
    QT_TRANSLATE_NOOP("wingmap::WingWindow", "Плоскость функции W = Z + 1/Z: красный образ окружности (профиль крыла), "
                                             "зелёные оси и синие образы семи меток.");

QString number(double v)
{
    return QString::fromStdString(fixedText(v, 0, 2));
}

// The keys the window acts on, released anywhere in it.
constexpr std::pair<int, Action> kKeyActions[] = {
    {Qt::Key_F1, Action::XcDown}, {Qt::Key_F2, Action::XcUp}, {Qt::Key_F3, Action::YcDown},
    {Qt::Key_F4, Action::YcUp},   {Qt::Key_F5, Action::RDown}, {Qt::Key_F6, Action::RUp},
};
} // namespace

std::optional<Action> keyAction(int key)
{
    for (const auto &[k, action] : kKeyActions)
        if (k == key)
            return action;
    return std::nullopt;
}

namespace {


QLineEdit *addEdit(QWidget *parent, QRect geometry, int pixelHeight, const QString &text)
{
    auto edit = new QLineEdit(parent);
    place(edit, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    edit->setFont(designFont(DesignFamily::MsSansSerif, pixelHeight));
    setTextColour(edit, clBlue);
    edit->setText(text);
    edit->setCursorPosition(0);
    boundUndoHistory(edit);
    PasteGuard::install(edit);
    // Named as it is read out, its signs and letters as words (the text it shows too).
    edit->setAccessibleName(spokenText(text.trimmed()));
    return edit;
}

// A plane: its chart view with fixed axes and its four series (curve, two axis segments, marks).
struct Plane
{
    QChartView *view;
    QList<QXYSeries *> series;
};

Plane addPlane(QWidget *parent, QRect geometry, const QString &title, const QString &description,
               double xRange, double yRange, Qt::PenStyle markOutline)
{
    QChartView *view = addChartView(parent, geometry, title, description);
    QChart *chart = view->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->hide();
    QValueAxis *x = addAxis(chart, Qt::AlignBottom, -xRange, xRange);
    QValueAxis *y = addAxis(chart, Qt::AlignLeft, -yRange, yRange);
    auto curve = lineSeries(QStringLiteral("Curve"), clRed, 1);
    auto vertical = lineSeries(QStringLiteral("Y"), clGreen, 1);
    auto horizontal = lineSeries(QStringLiteral("X"), clGreen, 1);
    auto marks = pointSeries(QStringLiteral("Marks"), clRed, 3, clBlue, markOutline);
    const QList<QXYSeries *> series{curve, vertical, horizontal, marks};
    attachSeries(chart, series, x, y);
    view->setFocusPolicy(Qt::StrongFocus);
    return {view, series};
}

} // namespace

WingWindow::WingWindow(QWidget *parent)
    : QWidget(parent)
{
    setUpForm(this, QRect(49, 116, 944, 775));
    setProgramIcon(this, QStringLiteral("org.mathviews.wingmap"));
    // The caption is the designed one; a screen reader says what the window is and its keys.
    setAccessibleName(tr("Преобразование Жуковского"));
    setAccessibleDescription(tr("F1 и F2 сдвигают центр окружности влево и вправо на 0.02, F3 и F4 — вниз "
                                            "и вверх на 0.02, F5 и F6 уменьшают и увеличивают радиус на 0.01. На "
                                            "графике клавиша контекстного меню открывает меню рисунка, Ctrl+C "
                                            "копирует рисунок."));
    // The title window comes first; the controls below are not needed until it has closed.
    openTitleWindow();
    createControls();
}

void WingWindow::createControls()
{
    // In creation order: a later control lies above an earlier sibling it overlaps.
    m_redrawButton = addButton(this, QRect(56, 640, 75, 25), QStringLiteral("Button1"));
    m_idleButton = addButton(this, QRect(376, 544, 75, 25), QStringLiteral("Button2"));
    // Their captions are the designed placeholders; a screen reader says what they do.
    // The idle button has no handler in the design and lies under the Z chart, created after
    // it: out of the Tab order, the keyboard never lands on a control nobody can see.
    m_redrawButton->setAccessibleName(tr("Перерисовать"));
    m_idleButton->setAccessibleName(tr("Без действия"));
    m_idleButton->setFocusPolicy(Qt::NoFocus);
    const Plane argument =
        addPlane(this, QRect(10, 12, 500, 600), tr("Преобразование Жуковского - аргумент Z"),
                 tr(kArgumentLegend), 1.5, 1.82, Qt::DashLine);
    m_argumentChart = argument.view;

    const char *labels[3] = {"Xc ", "Yc ", "R "};
    const int tops[3] = {40, 65, 89};
    for (int i = 0; i < 3; ++i) {
        auto edit = new LabeledEdit(m_argumentChart);
        place(edit, 447, tops[i], 49, 21);
        edit->setLabel(QString::fromLatin1(labels[i]), LabeledEdit::LabelSide::Left);
        m_parameterEdits[i] = edit;
    }
    m_keyHints[0] = addEdit(m_argumentChart, QRect(40, 40, 230, 28), 16,
                            QStringLiteral(" var Xc:  F1= - 0.02,  F2= +0.02"));
    m_keyHints[1] = addEdit(m_argumentChart, QRect(40, 70, 230, 28), 16,
                            QStringLiteral(" var Yc:  F3= - 0.02,  F4= +0.02"));
    m_keyHints[2] = addEdit(m_argumentChart, QRect(40, 100, 230, 28), 16,
                            QStringLiteral(" var R:  F5= - 0.01,  F6= +0.01"));

    const Plane function =
        addPlane(this, QRect(510, 12, 500, 600), tr("Преобразование Жуковского - функция W"),
                 tr(kFunctionLegend), 2.5, 3, Qt::SolidLine);
    m_functionChart = function.view;
    m_argumentDescription = new DescriptionUpdater(m_argumentChart);
    m_functionDescription = new DescriptionUpdater(m_functionChart);
    m_formula = addEdit(m_functionChart, QRect(168, 88, 129, 32), 19, QStringLiteral("  W = Z + 1/Z"));
    m_titleButton = addButton(this, QRect(168, 640, 97, 25), tr("показать титул"));
    // A key changes both planes and a read-out: they reach the screen in one paint.
    new ChartsPaint(this, {m_argumentChart, m_functionChart});

    // Tab order: the redraw button, the Z plane, Xc, Yc and R, the three key hints, the
    // W plane, the formula, the title button.
    setTabChain({m_redrawButton, m_argumentChart, m_parameterEdits[0], m_parameterEdits[1], m_parameterEdits[2],
                 m_keyHints[0], m_keyHints[1], m_keyHints[2], m_functionChart, m_formula, m_titleButton});
    KeyboardFocus::install(this, m_redrawButton);

    m_argument = std::make_unique<SeriesBatch>(argument.series);
    m_function = std::make_unique<SeriesBatch>(function.series);
    // The argument plane is flushed last in every redraw: both descriptions follow it.
    m_argument->setFlushed([this] { describePlanes(); });
    // The model draws on the two planes and writes its texts to this window.
    m_model = std::make_unique<Joukowski>(*m_argument, *m_function, static_cast<ParameterTextSink &>(*this));
    // The keyboard explores each plane point by point and by ear.
    const SeriesPoints argumentPoints = [this](int series) { return &m_argument->points(series); };
    const SeriesPoints functionPoints = [this](int series) { return &m_function->points(series); };
    ChartCursor::install(m_argumentChart, cursorPlan(false, argumentPoints, functionPoints));
    ChartCursor::install(m_functionChart, cursorPlan(true, argumentPoints, functionPoints));
    // The window's own keys, then the chart's.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + QString::fromStdString(cursorKeysHelp()));

    connect(m_redrawButton, &QPushButton::clicked, this, &WingWindow::redrawClicked);
    connect(m_titleButton, &QPushButton::clicked, this, &WingWindow::showTitleAgain);
    m_argumentChart->viewport()->installEventFilter(this);
    // Key preview: the form sees every key of its controls before they do.
    qApp->installEventFilter(this);
    nameParts();
}

void WingWindow::nameParts()
{
    setDesignedNames({
        {"Form1", this},
        {"Button1", m_redrawButton},
        {"Button2", m_idleButton},
        {"Button3", m_titleButton},
        {"Chart1", m_argumentChart},
        {"Chart2", m_functionChart},
        {"LabeledEdit1", m_parameterEdits[0]},
        {"LabeledEdit2", m_parameterEdits[1]},
        {"LabeledEdit3", m_parameterEdits[2]},
        {"Edit1", m_keyHints[0]},
        {"Edit2", m_keyHints[1]},
        {"Edit3", m_keyHints[2]},
        {"Edit4", m_formula},
        {"Series1", m_argument->series(int(PlaneSeries::Curve))},
        {"Series2", m_argument->series(int(PlaneSeries::VerticalAxis))},
        {"Series3", m_argument->series(int(PlaneSeries::HorizontalAxis))},
        {"Series4", m_argument->series(int(PlaneSeries::Marks))},
        {"Series5", m_function->series(int(PlaneSeries::Curve))},
        {"Series6", m_function->series(int(PlaneSeries::VerticalAxis))},
        {"Series7", m_function->series(int(PlaneSeries::HorizontalAxis))},
        {"Series8", m_function->series(int(PlaneSeries::Marks))},
    });
}

WingWindow::~WingWindow()
{
    qApp->removeEventFilter(this);
}

void WingWindow::openTitleWindow()
{
    fillWorkArea(this);
    // The closed title window is released at once.
    common::showTitleWindow(std::make_unique<WingTitle>());
}

void WingWindow::resetAndDraw()
{
    fillWorkArea(this);
    redraw([this] { m_model->apply(Action::Reset); });
}

void WingWindow::keyReleased(Action action)
{
    redraw([this, action] {
        m_model->apply(action);
        // A screen reader hears the parameter the key changed, as its edit and label show
        // it, before the planes' new descriptions, which wait for it.
        if (!m_changedTexts.isEmpty())
            announce(m_parameterEdits[m_changedTexts.first()], spokenTexts());
    });
}

void WingWindow::redrawClicked()
{
    redraw([this] { m_model->drawPlanes(); });
}

void WingWindow::argumentChartClicked()
{
    redraw([this] { m_model->drawPlanes(); });
}

void WingWindow::showTitleAgain()
{
    // Each click makes a new window; the closed one is released rather than kept hidden,
    // and the keyboard goes back to the main window, so F1 .. F6 act at once again.
    common::showTitleWindow(std::make_unique<WingTitle>(this), this);
    activateWindow();
}

template <typename Change> void WingWindow::redraw(Change change)
{
    m_changedTexts.clear();
    {
        BatchScope argument(*m_argument);
        BatchScope function(*m_function);
        change();
    }
}

QString WingWindow::spokenTexts() const
{
    QStringList parts;
    for (int edit : m_changedTexts)
        parts << m_parameterEdits[edit]->accessibleName() + QLatin1Char(' ') + m_parameterEdits[edit]->text().trimmed();
    return parts.join(QStringLiteral(", "));
}

void WingWindow::describePlanes()
{
    m_argumentDescription->setDescription(tr(kArgumentLegend) +
                                        tr(" Сейчас центр (%1; %2), радиус %3.")
                                            .arg(number(m_model->Xc), number(m_model->Yc), number(m_model->R)));
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const ChartPoint &p : m_function->points(0).points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    QString now;
    if (minX <= maxX)
        now = tr(" Сейчас профиль занимает по горизонтали от %1 до %2, по вертикали от %3 до %4.")
                  .arg(number(minX), number(maxX), number(minY), number(maxY));
    m_functionDescription->setDescription(tr(kFunctionLegend) + now);
}

void WingWindow::setParameterText(int edit, const std::string &text)
{
    if (edit < 0 || edit >= 3)
        return;
    // Set only when it changes: each setText tells a screen reader of a new text.
    const QString now = QString::fromStdString(text);
    if (m_parameterEdits[edit]->text() == now)
        return;
    m_parameterEdits[edit]->setText(now);
    m_changedTexts.append(edit);
}

void WingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        resetAndDraw();
}

bool WingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_argumentChart->viewport()) {
        // A click is the left button's; the right one opens the chart's menu.
        const bool left = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
                          static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonPress && left) {
            m_argumentChartPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && left && m_argumentChartPressed) {
            m_argumentChartPressed = false;
            if (m_argumentChart->viewport()->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                argumentChartClicked();
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // The parameters' edits show Xc, Yc and R; a key that would change a value in a
        // spin field tells how the value changes instead, and goes no further (to the Z
        // chart's point cursor, say).
        const auto edit = std::find(std::begin(m_parameterEdits), std::end(m_parameterEdits), watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit != std::end(m_parameterEdits) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            FieldKey field = FieldKey::Other;
            switch (key->key()) {
            case Qt::Key_Up: field = FieldKey::Up; break;
            case Qt::Key_Down: field = FieldKey::Down; break;
            case Qt::Key_PageUp: field = FieldKey::PageUp; break;
            case Qt::Key_PageDown: field = FieldKey::PageDown; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: field = FieldKey::Return; break;
            default: break;
            }
            const int index = int(edit - std::begin(m_parameterEdits));
            const double values[3] = {m_model->Xc, m_model->Yc, m_model->R};
            if (const std::optional<std::string> answer = parameterFieldAnswer(index, field, values[index])) {
                if (!key->isAutoRepeat())
                    announce(*edit, QString::fromStdString(*answer), AnnouncementRepeat::Speak);
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        // A key event is offered first to the focused control (or the window when none has
        // the focus); parents may see it again when it propagates, so act on that first delivery.
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus ? focus : this;
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == target && target->window() == this && !key->isAutoRepeat())
            if (const std::optional<Action> action = keyAction(key->key()))
                keyReleased(*action);
    }
    return false;
}

} // namespace wingmap
