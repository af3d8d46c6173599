/*
 * Builds the iteration window and connects its buttons to the model and the chart. A button click
 * notes the shown texts, opens a batch on the series, lets the model run or step, and then
 * refreshes the captions and the enabled buttons; on leaving, the texts that changed are
 * announced. The model writes its points into the SeriesBatch, whose callback rewrites the chart's
 * spoken description. The mode is read from the radio group into m_autoMode, which the handlers
 * for starting and decreasing pass on to both the model and the button states.
 */
#include "iterview/iterwindow.h"

#include "common/qt/announcement.h"
#include "common/qt/chartcursor.h"
#include "common/qt/charts.h"
#include "common/qt/controls.h"
#include "common/qt/descriptionupdater.h"
#include "common/fixedtext.h"
#include "common/qt/fonts.h"
#include "iterview/formulapicture.h"
#include "common/qt/keyboardfocus.h"
#include "common/qt/pagecontrol.h"

#include <QChartView>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <utility>

namespace iterview {

namespace {
// What the chart shows; describeChart() adds what it shows now.
constexpr const char *kChartLegend = "Чёрная прямая y = x, синяя прямая y = −2x и красная ломаная — путь "
                                     "итераций между ними.";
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
    // The caption is the designed "Form1"; a screen reader says what the window is and its keys.
    setAccessibleName(QStringLiteral("Сходимость итераций"));
    setAccessibleDescription(QStringLiteral("Пробел или Enter нажимает кнопку в фокусе, стрелки выбирают режим "
                                            "расчета. На графике клавиша контекстного меню открывает меню рисунка, "
                                            "Ctrl+C копирует рисунок."));

    m_panel1 = new Panel(this);
    place(m_panel1, "Panel1", 0, 0, kPanelWidth, 664);
    m_panel1->setColour(clBtnFace);
    m_radioGroup1 = new RadioGroup(m_panel1);
    place(m_radioGroup1, "RadioGroup1", 8, 32, 145, 49);
    m_radioGroup1->setTitle(QStringLiteral("              Режим расчета"));
    // The order matters: ReadMode takes index 0 for automatic mode.
    m_radioGroup1->setItems({QStringLiteral("автоматический"), QStringLiteral("пошаговый")});
    // Set before the clicked signal is connected; FormCreate reads the choice at the end of the
    // constructor.
    m_radioGroup1->setItemIndex(0);
    m_radioGroup1->setAccessibleName(QStringLiteral("Режим расчета"));
    const QFont formFont = font();
    m_label1 = addStaticText(m_panel1, "Label1", QPoint(8, 96), QString(), formFont, clBlack);
    m_label2 = addStaticText(m_panel1, "Label2", QPoint(16, 112), QStringLiteral(" "), formFont, clBlack);
    m_button1 = addButton(m_panel1, "Button1", QRect(16, 136, 105, 41), QStringLiteral(" Старт "));
    m_button2 = addButton(m_panel1, "Button2", QRect(16, 184, 105, 41), QStringLiteral("Уменьшить"));
    m_button3 = addButton(m_panel1, "Button3", QRect(48, 272, 57, 41), QStringLiteral("ШАГ"));

    m_pageControl1 = new PageControl(this);
    place(m_pageControl1, "PageControl1", kPanelWidth, 0, 682, 664);
    m_tabSheet1 = m_pageControl1->addPage("TabSheet1", QStringLiteral("TabSheet1"));
    m_tabSheet1->setFont(designFont(DesignFamily::MsSansSerif, 15));
    m_pageControl1->addPage("TabSheet2", QStringLiteral("TabSheet2"));
    // The tabs' captions are the designed placeholders; a screen reader says what the pages hold.
    m_pageControl1->setAccessibleName(QStringLiteral("Страницы"));
    m_pageControl1->setAccessiblePageName(0, QStringLiteral("График итераций (TabSheet1)"));
    m_pageControl1->setAccessiblePageName(1, QStringLiteral("Пустая страница (TabSheet2)"));

    m_chart1 = addChartView(m_tabSheet1, "Chart1", QRect(94, 0, kChartWidth, 636), QStringLiteral("TChart"),
                            QString::fromUtf8(kChartLegend));
    // The chart's title is the designed "TChart"; a screen reader says what it shows.
    m_chart1->setAccessibleName(QStringLiteral("График итераций"));
    m_chart1Description = new DescriptionUpdater(m_chart1);
    QChart *chart = m_chart1->chart();
    chart->legend()->setAlignment(Qt::AlignRight);
    // The model's lines run from −140 to 140, a little past this axis, so the black one reaches
    // both side edges of the plot. The blue one leaves through the top and bottom at x = ±100,
    // where y is ∓200.
    QValueAxis *x = addAxis(chart, Qt::AlignBottom, -135, 135);
    QValueAxis *y = addAxis(chart, Qt::AlignLeft, -200, 200);
    auto reference = lineSeries(QStringLiteral("опорная"), clBlack, 1);
    auto function = lineSeries(QStringLiteral("функция"), clBlue, 1);
    auto path = lineSeries(QStringLiteral("Итерации"), clRed, 1);
    reference->setObjectName(QStringLiteral("Series1"));
    function->setObjectName(QStringLiteral("Series2"));
    path->setObjectName(QStringLiteral("Series3"));
    attachSeries(chart, {reference, function, path}, x, y);
    // The position in this list is the number by which the model and describeChart address a
    // series, so it has to follow IterationList: reference 0, function 1, path 2.
    m_series = std::make_unique<SeriesBatch>(QList<QXYSeries *>{reference, function, path});
    // The path is drawn in the order of its points.
    m_series->setOrderNone(ilPath);
    m_series->setFlushed([this] { describeChart(); });
    // The model keeps a reference to the batch, so the batch has to outlive it. describeChart
    // reads m_model, so the callback set above must not run before this line.
    m_model = std::make_unique<IterationModel>(*m_series);
    // The keyboard explores the picture point by point and by ear.
    ChartCursor::install(m_chart1, cursorPlan([this](int series) { return &m_series->points(series); }));
    // The window's own keys, then the chart's.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + QString::fromUtf8(CursorKeysHelp));
    // No run is prepared yet, so this first description says that the path has not begun.
    describeChart();
    // The sheet's size changes reach eventFilter through this, which moves the chart along with
    // the sheet's right edge.
    m_tabSheet1->installEventFilter(this);

    const QFont procFont = designFont(DesignFamily::MsSansSerif, 24);
    // The texts and formulas from here on are created after the chart, and Qt stacks later
    // siblings on top. Some of them overlap it, such as Label4 at x = 170 when the chart starts at
    // 94, and would be hidden with the order reversed.
    m_varb = addStaticText(m_tabSheet1, "Varb", QPoint(16, 90), QStringLiteral(" "),
                     designFont(DesignFamily::TimesNewRoman, 28, true, true), clBlue);
    m_proc = addStaticText(m_tabSheet1, "Proc", QPoint(4, 150), QStringLiteral(" "), procFont, clBlue);
    m_proc1 = addStaticText(m_tabSheet1, "Proc1", QPoint(4, 180), QStringLiteral(" "), procFont, clBlue);
    const QFont labelFont = designFont(DesignFamily::MsSansSerif, 15);
    addStaticText(m_tabSheet1, "Label3", QPoint(3, 264), QStringLiteral("Расходящийся итерационный процесс "), labelFont,
            clBlue);
    auto image1 = new FormulaPicture(FormulaPicture::PlainIteration, m_tabSheet1);
    place(image1, "Image1", 11, 296, 137, 41);
    addStaticText(m_tabSheet1, "Label4", QPoint(170, 304), QStringLiteral("заменяется"), labelFont, clBlue);
    addStaticText(m_tabSheet1, "Label5", QPoint(11, 344), QStringLiteral("эквивалентным ему сходящимся:"), labelFont,
            clBlue);
    auto image2 = new FormulaPicture(FormulaPicture::DampedIteration, m_tabSheet1);
    place(image2, "Image2", 11, 376, 233, 65);
    auto image3 = new FormulaPicture(FormulaPicture::Weight, m_tabSheet1);
    place(image3, "Image3", 72, 456, 161, 41);

    // Tab order: PageControl1 with Chart1 of its first page (the chart's point cursor),
    // then Panel1 (Button1, Button2, RadioGroup1, Button3).
    setTabChain({m_pageControl1, m_button1, m_button2, m_radioGroup1, m_button3});
    KeyboardFocus::install(this, m_pageControl1);

    connect(m_button1, &QPushButton::clicked, this, &IterWindow::Button1Click);
    connect(m_button2, &QPushButton::clicked, this, &IterWindow::Button2Click);
    connect(m_button3, &QPushButton::clicked, this, &IterWindow::Button3Click);
    connect(m_radioGroup1, &RadioGroup::clicked, this, &IterWindow::RadioGroup1Click);

    // Comes last because it sets captions and enables buttons, which all have to exist by then.
    FormCreate();
}

IterWindow::~IterWindow() = default;

void IterWindow::FormCreate()
{
    fillWorkArea(this);
    m_button1->setText(QStringLiteral(" Старт "));
    m_label1->setCaption(QString());
    // Has to run before created(), which takes m_autoMode as its argument.
    ReadMode();
    m_buttonStates.created(m_autoMode);
    applyButtonStates();
}

void IterWindow::Button1Click()
{
    const QStringList before = shownTexts();
    // Locals are destroyed in reverse order: the batch scope closes first, then this guard
    // compares the texts as the handler left them. It holds `before` by reference, so `before`
    // must be declared above it. sender() is called while the slot is still running, when it still
    // names the button.
    const auto told = qScopeGuard([&] { announceChanges(sender(), before); });
    BatchScope scope(*m_series);
    // The verdict of the previous run is blanked. A lone space counts as empty in announceChanges,
    // so the clearing is not read out.
    m_proc->setCaption(QStringLiteral(" "));
    m_proc1->setCaption(QStringLiteral(" "));
    // Has to be tested before StartOrIncrease, which clears FirstStart.
    if (m_model->FirstStart) {
        // Старт becomes Увеличить, and the coefficient gets its caption.
        m_label1->setCaption(QStringLiteral("Демпфирующий "));
        m_label2->setCaption(QStringLiteral("коэффициент: "));
        m_button1->setText(QStringLiteral("Увеличить"));
    }
    m_model->StartOrIncrease(m_autoMode);
    // Follows the model's call, since the coefficient shown is the one that the new run has just
    // set.
    ShowCoefficient();
    m_buttonStates.startPressed(m_autoMode);
    applyButtonStates();
}

void IterWindow::Button2Click()
{
    const QStringList before = shownTexts();
    const auto told = qScopeGuard([&] { announceChanges(sender(), before); });
    BatchScope scope(*m_series);
    m_proc->setCaption(QStringLiteral(" "));
    m_proc1->setCaption(QStringLiteral(" "));
    // FirstStart does not change here, so a press before the first Старт leaves that button's
    // caption as it is, and the Старт after it does not raise the coefficient.
    m_model->DecreaseAndRun(m_autoMode);
    ShowCoefficient();
    m_buttonStates.decreasePressed(m_autoMode);
    applyButtonStates();
}

void IterWindow::applyButtonStates()
{
    // ШАГ can take the focus although it is updated last: the other two are switched off only in
    // step mode, and choosing that mode has already enabled it.
    const std::pair<QPushButton *, bool> states[] = {
        {m_button1, m_buttonStates.start()}, {m_button2, m_buttonStates.decrease()}, {m_button3, m_buttonStates.step()}};
    for (auto [button, enabled] : states) {
        // Qt would hand the focus of a button it disables on to the next one, where a
        // second Space could undo the first; ШАГ, the action that enables the button
        // again, takes it instead.
        if (!enabled && button != m_button3 && button->hasFocus())
            m_button3->setFocus(Qt::OtherFocusReason);
        button->setEnabled(enabled);
    }
}

void IterWindow::Button3Click()
{
    const QStringList before = shownTexts();
    const auto told = qScopeGuard([&] { announceChanges(sender(), before); });
    BatchScope scope(*m_series);
    m_model->Step();
    ShowCoefficient();
    // The verdict appears from the third step of a run; after one or two steps the captions stay
    // blank, as the start of the run left them.
    if (m_model->IterCount > 2)
        ShowVerdict();
    m_buttonStates.stepPressed();
    applyButtonStates();
}

QStringList IterWindow::shownTexts() const
{
    // The order is the one in which changes are read out, and announceChanges compares the two
    // lists index by index, so both have to come from here.
    return {m_button1->text(), m_varb->text(), m_proc->text(), m_proc1->text()};
}

void IterWindow::announceChanges(QObject *source, const QStringList &before)
{
    const QStringList after = shownTexts();
    QStringList parts;
    for (qsizetype i = 0; i < after.size(); ++i) {
        // The captions carry padding, such as \" Старт \" or a lone space; simplified() strips it,
        // and a text that ends up empty is skipped. The first Старт gives \"Увеличить, b = 0.00\";
        // a later press that changes only the coefficient gives just \"b = 0.10\".
        const QString text = after[i].simplified();
        if (after[i] != before.value(i) && !text.isEmpty())
            parts << text;
    }
    if (!parts.isEmpty())
        announce(source ? source : this, parts.join(QStringLiteral(", ")));
}

void IterWindow::RadioGroup1Click()
{
    ReadMode();
}

void IterWindow::ReadMode()
{
    // A run already on the chart is not touched; the new mode counts from the next button press.
    m_autoMode = m_radioGroup1->itemIndex() == 0;
    m_buttonStates.modeChosen(m_autoMode);
    applyButtonStates();
}

void IterWindow::describeChart()
{
    QString now;
    if (!m_model->RunPrepared()) {
        now = QStringLiteral(" Путь итераций ещё не начат.");
    } else {
        const std::vector<common::ChartPoint> &path = m_series->points(ilPath).points;
        // Ends as the last point with both coordinates finite. It stays null when there is none,
        // for example after a run was prepared but not stepped, and the sentence about the point
        // is then left out.
        const common::ChartPoint *last = nullptr;
        for (const common::ChartPoint &p : path)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                last = &p;
        // Each step adds two points to the path, so 6 points are 3 steps.
        now = QStringLiteral(" Сейчас") + QString::fromStdString(m_model->CoefficientText()).simplified().prepend(' ') +
              QStringLiteral(", шагов на графике: %1").arg(path.size() / 2);
        if (last)
            now += QStringLiteral(", последняя точка (%1; %2)")
                       .arg(QString::fromStdString(common::fixedText(last->x, 0, 2)),
                            QString::fromStdString(common::fixedText(last->y, 0, 2)));
        // Only the first line is used: it depends on the coefficient alone and so holds even
        // before the first step, while the second depends on the last step made.
        now += QStringLiteral("; ") + QString::fromStdString(m_model->Verdict().line1) + QLatin1Char('.');
    }
    // Built from the constant legend each time, so earlier states do not pile up in the text.
    m_chart1Description->setDescription(QString::fromUtf8(kChartLegend) + now);
}

void IterWindow::ShowCoefficient()
{
    m_varb->setCaption(QString::fromStdString(m_model->CoefficientText()));
}

void IterWindow::ShowVerdict()
{
    const TVerdict verdict = m_model->Verdict();
    setTextColour(m_proc, verdict.colour1);
    // Without a second colour the label keeps the one it had; Verdict leaves the second line empty
    // in those cases, so nothing shows in the old colour.
    if (verdict.colour2)
        setTextColour(m_proc1, *verdict.colour2);
    m_proc->setCaption(QString::fromStdString(verdict.line1));
    m_proc1->setCaption(QString::fromStdString(verdict.line2));
}

void IterWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Panel1 is aligned left at full height; the page control fills the rest; the chart
    // keeps its width at the right edge of its page.
    m_panel1->setGeometry(0, 0, kPanelWidth, height());
    // Negative widths are cut off: a window 100 wide would otherwise give −61.
    m_pageControl1->setGeometry(kPanelWidth, 0, std::max(0, width() - kPanelWidth), height());
}

bool IterWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The chart keeps its width at the right edge of its page, at the page's full height.
    if (watched == m_tabSheet1 && event->type() == QEvent::Resize)
        m_chart1->setGeometry(m_tabSheet1->width() - kChartWidth, 0, kChartWidth, m_tabSheet1->height());
    // The base class returns false, so the sheet still handles its own resize. On a sheet narrower
    // than the chart the x set above is negative, −80 at a width of 500, and the chart's left part
    // is cut off.
    return QWidget::eventFilter(watched, event);
}

} // namespace iterview
