// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"

#include "common/platform/fonts.h"
#include "common/platform/keyboardfocus.h"
#include "common/platform/qtcolor.h"
#include "common/platform/x11compositing.h"
#include "common/version.h"
#include "common/widgets/controls.h"
#include "common/widgets/pagecontrol.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace common {

using namespace common;

namespace {

constexpr TColor kWindowColour = 0x0000F0; // red 240
constexpr TColor kAmber = 51440;           // 0xC8F0: red 240, green 200, blue 0
constexpr int kHeight = 396;
// The title panels' frame: a single border and two raised bevels of 2 px, inside one another.
constexpr int kPanelBorder = 2 + 2 * 2;

// A label that sizes itself to its text and takes its parent's colour.
StaticText *addLabel(QWidget *parent, int left, int top, const QString &text, const QFont &font,
                     TColor colour = clBlack)
{
    return addStaticText(parent, QPoint(left, top), text, font, colour);
}

// A centred label: the designed rectangle, widened about its centre when the text needs more room.
StaticText *addCentredLabel(QWidget *parent, QRect designed, const QString &text, const QFont &font, TColor colour)
{
    auto label = addLabel(parent, designed.left(), designed.top(), text, font, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int width = std::max(designed.width(), label->sizeHint().width());
    label->setGeometry(designed.center().x() - width / 2, designed.top(), width,
                       std::max(designed.height(), label->sizeHint().height()));
    return label;
}

QPushButton *addOkButton(QWidget *parent, int left, int top)
{
    auto button = addButton(parent, QRect(left, top, 89, 33), QStringLiteral("OK"));
    button->setFont(designFont(DesignFamily::MsSansSerif, 11));
    return button;
}

Panel *addTitlePanel(QWidget *parent, QRect geometry, TColor colour)
{
    auto panel = new Panel(parent);
    place(panel, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    panel->setColour(colour);
    panel->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised, (kPanelBorder - 2) / 2, true);
    return panel;
}

// The rows every title panel carries under its titles.
struct TitlePanelRows
{
    StaticText *version = nullptr;
    StaticText *release = nullptr;
    StaticText *copyright = nullptr;
    StaticText *comments = nullptr;
    StaticText *underConstruction = nullptr;
    StaticText *author = nullptr;
};

TitlePanelRows addTitlePanelRows(Panel *panel)
{
    TitlePanelRows rows;
    const QFont window = designFont(DesignFamily::MsSansSerif, 11);
    rows.version = addLabel(panel, 27, 279, QStringLiteral("Version"), window);
    // The release itself, a blank's width after the label's text.
    rows.release = addLabel(panel, rows.version->geometry().right() + 1 + QFontMetrics(window).horizontalAdvance(' '),
                            279, QString::fromUtf8(kVersion.data(), qsizetype(kVersion.size())), window);
    rows.copyright = addLabel(panel, 27, 304, QStringLiteral("© 2026"), designFont(DesignFamily::MsSansSerif, 16));
    rows.comments = addLabel(panel, 27, 344, QStringLiteral("Comments:"), window);
    rows.comments->setWordWrap(true);
    rows.underConstruction = addLabel(panel, 91, 345, QStringLiteral("Under construction"), window);
    // The last row stands where it is designed, or higher where the panel is lower than
    // that (wingmap's fills its 352-px page), so that it shows whole inside the border
    // and the two bevels.
    const int inside = panel->height() - kPanelBorder;
    const int below =
        std::max(rows.comments->geometry().bottom(), rows.underConstruction->geometry().bottom()) + 1 - inside;
    if (below > 0)
        for (StaticText *row : {rows.comments, rows.underConstruction})
            row->move(row->x(), row->y() - below);
    rows.author = addLabel(panel, 107, 304, TitleWindow::tr(" команда mathviews"),
                           designFont(DesignFamily::MsSansSerif, 16, true), clPurple);
    return rows;
}

} // namespace

TitleWindow::TitleWindow(Variant variant, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The titles' face before any other: registering Wine's Tahoma empties Qt's font
    // caches, and every face measured before it would be looked up and loaded again
    // for the first paint.
    const QFont title = designFont(DesignFamily::Tahoma, 48, true);
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFont(designFont(DesignFamily::MsSansSerif, 11));
    setBackground(this, kWindowColour);
    // A Wayland compositor takes the mask for the input region only and shows the
    // whole rectangle, and so may an X compositing manager (XWayland's under weston
    // shows an X window's whole rectangle): there the window is drawn on a
    // transparent background, which stays clear outside the mask. An X server
    // without a compositor cuts the window along the mask itself.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || x11CompositingActive())
        setAttribute(Qt::WA_TranslucentBackground);
    const int width = variant == Variant::Wingmap ? 900 : 700;
    setFixedSize(width, kHeight);

    // The parts each variant has; the others stay null.
    Panel *titlePanel = nullptr;
    Panel *helpPanel = nullptr;
    QWidget *titlePage = nullptr;
    QWidget *helpPage = nullptr;
    StaticText *titleLines[3] = {};
    TitlePanelRows rows;
    if (variant == Variant::Derivview) {
        titlePanel = addTitlePanel(this, QRect(0, 0, 700, 396), kAmber);
        rows = addTitlePanelRows(titlePanel);
        titleLines[0] = addCentredLabel(titlePanel, QRect(69, 18, 555, 58), QStringLiteral("Tangentia"), title, clPurple);
        titleLines[1] = addCentredLabel(titlePanel, QRect(207, 90, 235, 48), tr("наглядно"), title, clPurple);
        titleLines[2] = addCentredLabel(titlePanel, QRect(145, 168, 380, 43), tr("смысл производных"),
                                        designFont(DesignFamily::Tahoma, 42), clBlue);
        m_ok = addOkButton(titlePanel, 264, 336);
        connect(m_ok, &QPushButton::clicked, this, &TitleWindow::close);
        // A screen reader reads the window's titles as it opens, and what OK does.
        setAccessibleName(tr("Tangentia наглядно: смысл производных"));
        setAccessibleDescription(tr("Титульное окно; закрывается кнопкой OK или само через 15 секунд."));
        m_ok->setAccessibleDescription(tr("Закрыть титульное окно"));
        m_timer = new QTimer(this);
        m_timer->setInterval(15000);
        m_timer->setTimerType(Qt::PreciseTimer); // 15.0 s, not the 5 % a coarse timer allows
        connect(m_timer, &QTimer::timeout, this, &TitleWindow::timeUp);
        m_timer->start();
    } else {
        m_pages = new PageControl(this);
        place(m_pages, 20, 0, 860, 380);
        m_pages->setAccessibleName(tr("Титул и справка"));
        titlePage = m_pages->addPage(QStringLiteral("TabSheet1"));
        helpPage = m_pages->addPage(QStringLiteral("TabSheet2"));
        m_pages->setAccessiblePageName(0, tr("Титул"));
        m_pages->setAccessiblePageName(1, tr("Справка"));
        setAccessibleName(tr("Преобразование Жуковского на плоскости комплексного переменного"));
        setAccessibleDescription(
            tr("Титульное окно; OK открывает страницу справки, OK справки — главное окно."));

        // The title panel fills its page.
        titlePanel = addTitlePanel(titlePage, QRect(0, 0, 852, 352), kAmber);
        auto fill = new QVBoxLayout(titlePage);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(titlePanel);
        rows = addTitlePanelRows(titlePanel);
        titleLines[0] = addCentredLabel(titlePanel, QRect(77, 18, 737, 58), tr("Преобразование Жуковского"),
                                        title, clPurple);
        titleLines[1] =
            addCentredLabel(titlePanel, QRect(271, 95, 345, 58), tr("на плоскости "), title, clPurple);
        titleLines[2] = addCentredLabel(titlePanel, QRect(98, 170, 699, 58), tr("комплексного переменного"),
                                        title, clPurple);
        m_ok = addOkButton(titlePanel, 392, 299);
        connect(m_ok, &QPushButton::clicked, this, &TitleWindow::okClicked);
        m_ok->setAccessibleDescription(tr("Открыть страницу справки"));

        helpPanel = addTitlePanel(helpPage, QRect(20, 0, 850, 368), clYellow);
        m_helpText = new Memo(helpPanel);
        place(m_helpText, 32, 20, 800, 320);
        m_helpText->setFont(designFont(DesignFamily::MsSansSerif, 24));
        m_helpText->setText(QStringLiteral("Memo1"));
        m_helpText->setAccessibleName(tr("Справка"));
        m_helpOk = addOkButton(helpPanel, 376, 307);
        connect(m_helpOk, &QPushButton::clicked, this, &TitleWindow::closeHelp);
        m_helpOk->setAccessibleDescription(tr("Закрыть справку и открыть главное окно"));
        m_pages->setCurrentIndex(0);
    }

    // The designed names; wingmap's third title line is Label2, derivview's Label7.
    setDesignedNames({
        {"AboutBox", this},
        {"Panel1", titlePanel},
        {"Panel2", helpPanel},
        {"PageControl1", m_pages},
        {"TabSheet1", titlePage},
        {"TabSheet2", helpPage},
        {"Label5", titleLines[0]},
        {"Label6", titleLines[1]},
        {variant == Variant::Wingmap ? "Label2" : "Label7", titleLines[2]},
        {"Version", rows.version},
        {"ReleaseNumber", rows.release},
        {"Copyright", rows.copyright},
        {"Comments", rows.comments},
        {"Label4", rows.underConstruction},
        {"Label1", rows.author},
        {"OKButton", m_ok},
        {"Button1", m_helpOk},
        {"Memo1", m_helpText},
        {"Timer1", m_timer},
    });
    m_ok->setFocus();
    KeyboardFocus::install(this, m_ok);
}

QRegion TitleWindow::roundRectRegion(int width, int height)
{
    // Like a Win32 round-rect region: the right and bottom edges are excluded,
    // each corner is a quarter of a 50 × 50 ellipse.
    constexpr int d = 50;
    constexpr int r = d / 2;
    if (width < d || height < d)
        return QRegion(0, 0, width, height, QRegion::Ellipse);
    QRegion region(0, r, width, height - d);
    region += QRegion(r, 0, width - d, height);
    region += QRegion(0, 0, d, d, QRegion::Ellipse);
    region += QRegion(width - d, 0, d, d, QRegion::Ellipse);
    region += QRegion(0, height - d, d, d, QRegion::Ellipse);
    region += QRegion(width - d, height - d, d, d, QRegion::Ellipse);
    return region;
}

void TitleWindow::applyRoundedOutline()
{
    cutTo(roundRectRegion(width(), height()));
}

void TitleWindow::cutTo(const QRegion &outline)
{
    setMask(outline);
    if (!testAttribute(Qt::WA_TranslucentBackground))
        return;
    // The compositor shows what this window draws; a control's mask keeps it, and
    // everything on it, inside the outline.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setMask(outline.translated(-child->pos()) & child->rect());
    update();
}

void TitleWindow::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        // The window's own colour inside the outline; outside it stays transparent.
        QPainter painter(this);
        painter.setClipRegion(mask().isEmpty() ? QRegion(rect()) : mask());
        painter.fillRect(rect(), toQColor(kWindowColour));
    }
    QDialog::paintEvent(event);
}

void TitleWindow::okClicked()
{
    if (m_pages) {
        m_pages->setCurrentIndex(1);
        // The help page's OK takes the focus, so a second Return closes the window.
        m_helpOk->setFocus(Qt::OtherFocusReason);
    }
}

void TitleWindow::closeHelp()
{
    close();
}

void TitleWindow::timeUp()
{
    close();
}

QString TitleWindow::helpText()
{
    // One text, its lines parted by "\n", so that a translation may break its lines
    // where its words need; the memo's lines end in CR LF.
    QString text = QLatin1Char('\n') +
                   tr("   Преобразование Жуковского на плоскости комплексного\n"
                      "   переменного  при определенных значениях параметров \n"
                      "   преобразует окружность в профиль крыла самолета \n"
                      "   и позволяет варьировать его форму. \n"
                      "        Для этого нажимайте функциональные клавиши \n"
                      "          F1, F2, F3, F4, F5, F6.                                 \n"
                      "  Метки на окружности нанесены для показа соответствия\n"
                      "  между точками на плоскостях аргумента и функции.");
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TitleWindow::fillHelpText()
{
    if (m_helpText)
        m_helpText->setText(helpText());
}

void TitleWindow::showEvent(QShowEvent *event)
{
    // Only the wingmap variant has a help memo and so a show handler.
    if (!event->spontaneous())
        fillHelpText();
    QDialog::showEvent(event);
}

void TitleWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The outline follows the actual size, whatever the screen density made of it.
    if (!mask().isEmpty())
        cutTo(roundRectRegion(width(), height()));
}

void TitleWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::unique_ptr<TitleWindow> showTitleWindow(Variant variant, QWidget *parent)
{
    auto box = std::make_unique<TitleWindow>(variant, parent);
    box->applyRoundedOutline();
    const QWidget *over = parent && parent->isVisible() ? parent->window() : nullptr;
    if (QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(over ? over->frameGeometry().center() : screen->geometry().center());
        box->move(frame.topLeft());
    }
    box->exec();
    return box;
}

} // namespace common
