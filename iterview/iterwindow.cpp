// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterwindow.h"

#include "common/accessibility/announcement.h"
#include "common/accessibility/descriptionupdater.h"
#include "common/application/formsetup.h"
#include "common/charts/chartcursor.h"
#include "common/charts/charts.h"
#include "common/fixedtext.h"
#include "common/platform/fonts.h"
#include "common/platform/keyboardfocus.h"
#include "common/widgets/controls.h"
#include "common/widgets/pagecontrol.h"
#include "iterview/formulapicture.h"
#include "iterview/spokenpress.h"

#include <QChartView>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <utility>

namespace iterview {

namespace {
// What the chart shows; describeChart() adds what it shows now.
constexpr const char *kChartLegend = QT_TRANSLATE_NOOP("iterview::IterWindow", "Чёрная прямая y = x, синяя прямая y = −2x и красная "
                                                                        "ломаная — путь итераций между ними.");
} // namespace

using namespace common;

namespace {

// Used for the first layout and again in resizeEvent, so the panel and the page control beside it
// keep meeting at the same x.
constexpr int kPanelWidth = 161;
constexpr int kChartWidth = 580;

} // namespace

IterWindow::IterWindow(QWidget *parent)
    : QWidget(parent)
{
    // The designed outer size is 851 × 699; the frame takes 4 px on each side (8 of the
    // width), and the caption with the frame 34 px of the height.
    setUpForm(this, QRect(157, 122, 851 - 8, 699 - 34));
    setProgramIcon(this, QStringLiteral("org.mathviews.iterview"));
    // The caption is the designed one; a screen reader says what the window is and its keys.
    setAccessibleName(tr("Сходимость итераций"));
    setAccessibleDescription(tr("Пробел или Enter нажимает кнопку в фокусе, стрелки выбирают режим "
                                            "расчета. На графике клавиша контекстного меню открывает меню рисунка, "
                                            "Ctrl+C копирует рисунок."));

    m_buttonPanel = new Panel(this);
    place(m_buttonPanel, 0, 0, kPanelWidth, 664);
    m_buttonPanel->setColour(clBtnFace);
    m_modeGroup = new RadioGroup(m_buttonPanel);
    place(m_modeGroup, 8, 32, 145, 49);
    m_modeGroup->setTitle(tr("              Режим расчета"));
    m_modeGroup->setItems({tr("автоматический"), tr("пошаговый")});
    m_modeGroup->setItemIndex(0);
    m_modeGroup->setAccessibleName(tr("Режим расчета"));
    const QFont formFont = font();
    m_dampingLabel = addStaticText(m_buttonPanel, QPoint(8, 96), QString(), formFont, clBlack);
    m_coefficientLabel =
        addStaticText(m_buttonPanel, QPoint(16, 112), QStringLiteral(" "), formFont, clBlack);
    m_startButton = addButton(m_buttonPanel, QRect(16, 136, 105, 41), tr(" Старт "));
    m_decreaseButton = addButton(m_buttonPanel, QRect(16, 184, 105, 41), tr("Уменьшить"));
    m_stepButton = addButton(m_buttonPanel, QRect(48, 272, 57, 41), tr("ШАГ"));

    m_pages = new PageControl(this);
    place(m_pages, kPanelWidth, 0, 682, 664);
    m_page = m_pages->addPage(QStringLiteral("TabSheet1"));
    m_page->setFont(designFont(DesignFamily::MsSansSerif, 15));
    m_emptyPage = m_pages->addPage(QStringLiteral("TabSheet2"));
    // The tabs' captions are the designed placeholders; a screen reader says what the pages hold.
    m_pages->setAccessibleName(tr("Страницы"));
    m_pages->setAccessiblePageName(0, tr("График итераций"));
    m_pages->setAccessiblePageName(1, tr("Пустая страница"));

    m_chart = addChartView(m_page, QRect(94, 0, kChartWidth, 636), QStringLiteral("TChart"),
                            tr(kChartLegend));
    // The chart's title is the designed "TChart"; a screen reader says what it shows.
    m_chart->setAccessibleName(tr("График итераций"));
    m_chartDescription = new DescriptionUpdater(m_chart);
    QChart *chart = m_chart->chart();
    chart->legend()->setAlignment(Qt::AlignRight);
    QValueAxis *x = addAxis(chart, Qt::AlignBottom, -135, 135);
    QValueAxis *y = addAxis(chart, Qt::AlignLeft, -200, 200);
    auto reference = lineSeries(tr("опорная"), clBlack, 1);
    auto function = lineSeries(tr("функция"), clBlue, 1);
    auto path = lineSeries(tr("Итерации"), clRed, 1);
    // The path is what the picture shows; the lines are its frame.
    setMainLine(path);
    attachSeries(chart, {reference, function, path}, x, y);
    m_series = std::make_unique<SeriesBatch>(QList<QXYSeries *>{reference, function, path});
    // The path is drawn in the order of its points.
    m_series->setOrderNone(int(IterationSeries::Path));
    m_series->setFlushed([this] { describeChart(); });
    m_session = std::make_unique<IterationSession>(*m_series);
    // The keyboard explores the picture point by point and by ear.
    ChartCursor::install(m_chart, cursorPlan([this](int series) { return &m_series->points(series); }));
    // The window's own keys, then the chart's.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + QString::fromStdString(cursorKeysHelp()));
    m_page->installEventFilter(this);

    const QFont procFont = designFont(DesignFamily::MsSansSerif, 24);
    m_coefficient = addStaticText(m_page, QPoint(16, 90), QStringLiteral(" "),
                     designFont(DesignFamily::TimesNewRoman, 28, true, true), clBlue);
    m_verdict = addStaticText(m_page, QPoint(4, 150), QStringLiteral(" "), procFont, clBlue);
    m_verdictTail = addStaticText(m_page, QPoint(4, 180), QStringLiteral(" "), procFont, clBlue);
    const QFont labelFont = designFont(DesignFamily::MsSansSerif, 15);
    m_explanation[0] = addStaticText(m_page, QPoint(3, 264), tr("Расходящийся итерационный процесс "),
                                     labelFont, clBlue);
    m_formulas[0] = new FormulaPicture(FormulaPicture::PlainIteration, m_page);
    place(m_formulas[0], 11, 296, 137, 41);
    m_explanation[1] = addStaticText(m_page, QPoint(170, 304), tr("заменяется"), labelFont, clBlue);
    m_explanation[2] = addStaticText(m_page, QPoint(11, 344), tr("эквивалентным ему сходящимся:"),
                                     labelFont, clBlue);
    m_formulas[1] = new FormulaPicture(FormulaPicture::DampedIteration, m_page);
    place(m_formulas[1], 11, 376, 233, 65);
    m_formulas[2] = new FormulaPicture(FormulaPicture::Weight, m_page);
    place(m_formulas[2], 72, 456, 161, 41);
    // The explanation below the verdict, its words and formulas in reading order: static,
    // it takes no place in the Tab order, and the chart's description tells it after the
    // picture.
    m_spokenExplanation =
        QStringList{m_explanation[0]->text().trimmed(), m_formulas[0]->accessibleDescription(),
                    m_explanation[1]->text(), m_explanation[2]->text(),
                    m_formulas[1]->accessibleDescription() + QLatin1Char(','),
                    m_formulas[2]->accessibleDescription() + QLatin1Char('.')}
            .join(QLatin1Char(' '));
    describeChart();

    // Tab order: the page control with the chart of its page (the chart's point cursor),
    // then the buttons' panel (Старт, Уменьшить, the mode group, ШАГ).
    setTabChain({m_pages, m_startButton, m_decreaseButton, m_modeGroup, m_stepButton});
    KeyboardFocus::install(this, m_pages);

    connect(m_startButton, &QPushButton::clicked, this, &IterWindow::startOrIncreaseClicked);
    connect(m_decreaseButton, &QPushButton::clicked, this, &IterWindow::decreaseClicked);
    connect(m_stepButton, &QPushButton::clicked, this, &IterWindow::stepClicked);
    connect(m_modeGroup, &RadioGroup::clicked, this, &IterWindow::modeClicked);

    nameParts();
    prepareWindow();
}

void IterWindow::nameParts()
{
    setDesignedNames({
        {"Form1", this},
        {"Panel1", m_buttonPanel},
        {"RadioGroup1", m_modeGroup},
        {"Label1", m_dampingLabel},
        {"Label2", m_coefficientLabel},
        {"Button1", m_startButton},
        {"Button2", m_decreaseButton},
        {"Button3", m_stepButton},
        {"PageControl1", m_pages},
        {"TabSheet1", m_page},
        {"TabSheet2", m_emptyPage},
        {"Chart1", m_chart},
        {"Series1", m_series->series(int(IterationSeries::Reference))},
        {"Series2", m_series->series(int(IterationSeries::Function))},
        {"Series3", m_series->series(int(IterationSeries::Path))},
        {"Varb", m_coefficient},
        {"Proc", m_verdict},
        {"Proc1", m_verdictTail},
        {"Label3", m_explanation[0]},
        {"Label4", m_explanation[1]},
        {"Label5", m_explanation[2]},
        {"Image1", m_formulas[0]},
        {"Image2", m_formulas[1]},
        {"Image3", m_formulas[2]},
    });
}

IterWindow::~IterWindow() = default;

void IterWindow::prepareWindow()
{
    fillWorkArea(this);
    m_startButton->setText(tr(" Старт "));
    m_dampingLabel->setCaption(QString());
    readMode();
}

void IterWindow::startOrIncreaseClicked()
{
    const BeforePress before = beforePress(m_session->model());
    BatchScope scope(*m_series);
    const auto told = qScopeGuard([&] { tell(Press::StartOrIncrease, before); });
    m_verdict->setCaption(QStringLiteral(" "));
    m_verdictTail->setCaption(QStringLiteral(" "));
    if (before.firstStart) {
        // Старт becomes Увеличить, and the coefficient gets its caption.
        m_dampingLabel->setCaption(tr("Демпфирующий "));
        m_coefficientLabel->setCaption(tr("коэффициент: "));
        m_startButton->setText(tr("Увеличить"));
    }
    m_session->press(Press::StartOrIncrease);
    showCoefficient();
    applyButtonStates();
}

void IterWindow::decreaseClicked()
{
    const BeforePress before = beforePress(m_session->model());
    BatchScope scope(*m_series);
    const auto told = qScopeGuard([&] { tell(Press::Decrease, before); });
    m_verdict->setCaption(QStringLiteral(" "));
    m_verdictTail->setCaption(QStringLiteral(" "));
    m_session->press(Press::Decrease);
    showCoefficient();
    applyButtonStates();
}

void IterWindow::applyButtonStates()
{
    const std::pair<QPushButton *, bool> states[] = {
        {m_startButton, m_session->buttonStates().start()},
        {m_decreaseButton, m_session->buttonStates().decrease()},
        {m_stepButton, m_session->buttonStates().step()}};
    for (auto [button, enabled] : states) {
        // Qt would hand the focus of a button it disables on to the next one, where a
        // second Space could undo the first; ШАГ, the action that enables the button
        // again, takes it instead.
        if (!enabled && button != m_stepButton && button->hasFocus())
            m_stepButton->setFocus(Qt::OtherFocusReason);
        button->setEnabled(enabled);
    }
}

void IterWindow::stepClicked()
{
    const BeforePress before = beforePress(m_session->model());
    BatchScope scope(*m_series);
    const auto told = qScopeGuard([&] { tell(Press::Step, before); });
    m_session->press(Press::Step);
    showCoefficient();
    if (m_session->model().iterCount > 2)
        showVerdict();
    applyButtonStates();
}

void IterWindow::tell(Press press, const BeforePress &before)
{
    // Every press says what it did, also when it says what it said before. It is told
    // before the chart's new description, which waits for it, as the press's series
    // batch ends after it.
    QObject *source = sender() ? sender() : this;
    announce(source, QString::fromStdString(spokenPress(press, before, m_session->model(), m_session->automatic())),
             AnnouncementRepeat::Speak);
}

void IterWindow::modeClicked()
{
    readMode();
}

void IterWindow::readMode()
{
    m_session->chooseMode(m_modeGroup->itemIndex() == 0);
    applyButtonStates();
}

void IterWindow::describeChart()
{
    QString now;
    if (!m_session->model().runPrepared()) {
        now = tr(" Путь итераций ещё не начат.");
    } else {
        const std::vector<common::ChartPoint> &path = m_series->points(int(IterationSeries::Path)).points;
        const common::ChartPoint *last = nullptr;
        for (const common::ChartPoint &p : path)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                last = &p;
        now = tr(" Сейчас %1, шагов на графике: %2")
                  .arg(QString::fromStdString(m_session->model().coefficientText()).simplified(), QString::number(path.size() / 2));
        if (last)
            now += tr(", последняя точка (%1; %2)")
                       .arg(QString::fromStdString(common::fixedText(last->x, 0, 2)),
                            QString::fromStdString(common::fixedText(last->y, 0, 2)));
        now += QStringLiteral("; ") + QString::fromStdString(m_session->model().verdict().line1) + QLatin1Char('.');
    }
    m_chartDescription->setDescription(tr(kChartLegend) + now + QLatin1Char(' ') + m_spokenExplanation);
}

void IterWindow::showCoefficient()
{
    m_coefficient->setCaption(QString::fromStdString(m_session->model().coefficientText()));
}

void IterWindow::showVerdict()
{
    const TVerdict verdict = m_session->model().verdict();
    setTextColour(m_verdict, verdict.colour1);
    if (verdict.colour2)
        setTextColour(m_verdictTail, *verdict.colour2);
    m_verdict->setCaption(QString::fromStdString(verdict.line1));
    m_verdictTail->setCaption(QString::fromStdString(verdict.line2));
}

void IterWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons' panel is aligned left at full height; the page control fills the rest; the chart
    // keeps its width at the right edge of its page.
    m_buttonPanel->setGeometry(0, 0, kPanelWidth, height());
    m_pages->setGeometry(kPanelWidth, 0, std::max(0, width() - kPanelWidth), height());
}

bool IterWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The chart keeps its width at the right edge of its page, at the page's full height.
    if (watched == m_page && event->type() == QEvent::Resize)
        m_chart->setGeometry(m_page->width() - kChartWidth, 0, kChartWidth, m_page->height());
    return QWidget::eventFilter(watched, event);
}

} // namespace iterview
