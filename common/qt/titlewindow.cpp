// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/titlewindow.h"

#include "common/qt/controls.h"
#include "common/qt/fonts.h"
#include "common/qt/keyboardfocus.h"
#include "common/qt/pagecontrol.h"
#include "common/qt/qtcolor.h"
#include "common/version.h"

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
StaticText *addLabel(QWidget *parent, const char *name, int left, int top, const QString &text, const QFont &font,
                     TColor colour = clBlack)
{
    return addStaticText(parent, name, QPoint(left, top), text, font, colour);
}

// A centred label: the designed rectangle, widened about its centre when the text needs more room.
StaticText *addCentredLabel(QWidget *parent, const char *name, QRect designed, const QString &text,
                            const QFont &font, TColor colour)
{
    auto label = addLabel(parent, name, designed.left(), designed.top(), text, font, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int width = std::max(designed.width(), label->sizeHint().width());
    label->setGeometry(designed.center().x() - width / 2, designed.top(), width,
                       std::max(designed.height(), label->sizeHint().height()));
    return label;
}

QPushButton *addOkButton(QWidget *parent, const char *name, int left, int top)
{
    auto button = addButton(parent, name, QRect(left, top, 89, 33), QStringLiteral("OK"));
    button->setFont(designFont(DesignFamily::MsSansSerif, 11));
    return button;
}

Panel *addTitlePanel(QWidget *parent, const char *name, QRect geometry, TColor colour)
{
    auto panel = new Panel(parent);
    place(panel, name, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    panel->setColour(colour);
    panel->setBevels(Panel::bvRaised, Panel::bvRaised, (kPanelBorder - 2) / 2, true);
    return panel;
}

} // namespace

TitleWindow::TitleWindow(Variant variant, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The titles' face before any other: registering Wine's Tahoma empties Qt's font
    // caches, and every face measured before it would be looked up and loaded again
    // for the first paint.
    const QFont title = designFont(DesignFamily::Tahoma, 48, true);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFont(designFont(DesignFamily::MsSansSerif, 11));
    setBackground(this, kWindowColour);
    // A Wayland compositor takes the mask for the input region only and shows the
    // whole rectangle: there the window is drawn on a transparent background, which
    // stays clear outside the mask. An X server cuts the window along the mask itself.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setAttribute(Qt::WA_TranslucentBackground);
    const int width = variant == Variant::Wingmap ? 900 : 700;
    setFixedSize(width, kHeight);

    if (variant == Variant::Derivview) {
        auto panel = addTitlePanel(this, "Panel1", QRect(0, 0, 700, 396), kAmber);
        buildTitlePanel(panel);
        addCentredLabel(panel, "Label5", QRect(69, 18, 555, 58), QStringLiteral("Tangentia"), title, clPurple);
        addCentredLabel(panel, "Label6", QRect(207, 90, 235, 48), QStringLiteral("наглядно"), title, clPurple);
        addCentredLabel(panel, "Label7", QRect(145, 168, 380, 43), QStringLiteral("смысл производных"),
                        designFont(DesignFamily::Tahoma, 42), clBlue);
        m_ok = addOkButton(panel, "OKButton", 264, 336);
        connect(m_ok, &QPushButton::clicked, this, &TitleWindow::close);
        // A screen reader reads the window's titles as it opens, and what OK does.
        setAccessibleName(QStringLiteral("Tangentia наглядно: смысл производных"));
        setAccessibleDescription(QStringLiteral("Титульное окно; закрывается кнопкой OK или само через 15 секунд."));
        m_ok->setAccessibleDescription(QStringLiteral("Закрыть титульное окно"));
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("Timer1"));
        m_timer->setInterval(15000);
        m_timer->setTimerType(Qt::PreciseTimer); // 15.0 s, not the 5 % a coarse timer allows
        connect(m_timer, &QTimer::timeout, this, &TitleWindow::timeUp);
        m_timer->start();
        m_ok->setFocus();
        KeyboardFocus::install(this, m_ok);
        return;
    }

    m_pages = new PageControl(this);
    place(m_pages, "PageControl1", 20, 0, 860, 380);
    m_pages->setAccessibleName(QStringLiteral("Титул и справка"));
    QWidget *page1 = m_pages->addPage("TabSheet1", QStringLiteral("TabSheet1"));
    QWidget *page2 = m_pages->addPage("TabSheet2", QStringLiteral("TabSheet2"));
    m_pages->setAccessiblePageName(0, QStringLiteral("Титул"));
    m_pages->setAccessiblePageName(1, QStringLiteral("Справка"));
    setAccessibleName(QStringLiteral("Преобразование Жуковского на плоскости комплексного переменного"));
    setAccessibleDescription(QStringLiteral("Титульное окно; OK открывает страницу справки, OK справки — главное окно."));

    // The title panel fills its page.
    auto panel1 = addTitlePanel(page1, "Panel1", QRect(0, 0, 852, 352), kAmber);
    auto fill = new QVBoxLayout(page1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel1);
    buildTitlePanel(panel1);
    addCentredLabel(panel1, "Label5", QRect(77, 18, 737, 58), QStringLiteral("Преобразование Жуковского"), title,
                    clPurple);
    addCentredLabel(panel1, "Label6", QRect(271, 95, 345, 58), QStringLiteral("на плоскости "), title, clPurple);
    addCentredLabel(panel1, "Label2", QRect(98, 170, 699, 58), QStringLiteral("комплексного переменного"), title,
                    clPurple);
    m_ok = addOkButton(panel1, "OKButton", 392, 299);
    connect(m_ok, &QPushButton::clicked, this, &TitleWindow::okClicked);
    m_ok->setAccessibleDescription(QStringLiteral("Открыть страницу справки"));

    auto panel2 = addTitlePanel(page2, "Panel2", QRect(20, 0, 850, 368), clYellow);
    m_helpText = new Memo(panel2);
    place(m_helpText, "Memo1", 32, 20, 800, 320);
    m_helpText->setFont(designFont(DesignFamily::MsSansSerif, 24));
    m_helpText->setText(QStringLiteral("Memo1"));
    m_helpText->setAccessibleName(QStringLiteral("Справка"));
    m_helpOk = addOkButton(panel2, "Button1", 376, 307);
    connect(m_helpOk, &QPushButton::clicked, this, &TitleWindow::closeHelp);
    m_helpOk->setAccessibleDescription(QStringLiteral("Закрыть справку и открыть главное окно"));
    m_pages->setCurrentIndex(0);
    m_ok->setFocus();
    KeyboardFocus::install(this, m_ok);
}

void TitleWindow::buildTitlePanel(Panel *panel)
{
    const QFont window = designFont(DesignFamily::MsSansSerif, 11);
    auto version = addLabel(panel, "Version", 27, 279, QStringLiteral("Version"), window);
    // The release itself, a blank's width after the label's text.
    addLabel(panel, "ReleaseNumber", version->geometry().right() + 1 + QFontMetrics(window).horizontalAdvance(' '), 279,
             QString::fromUtf8(kVersion.data(), qsizetype(kVersion.size())), window);
    addLabel(panel, "Copyright", 27, 304, QStringLiteral("© 2026"), designFont(DesignFamily::MsSansSerif, 16));
    auto comments = addLabel(panel, "Comments", 27, 344, QStringLiteral("Comments:"), window);
    comments->setWordWrap(true);
    auto label4 = addLabel(panel, "Label4", 91, 345, QStringLiteral("Under construction"), window);
    // The last row stands where it is designed, or higher where the panel is lower than
    // that (wingmap's fills its 352-px page), so that it shows whole inside the border
    // and the two bevels.
    const int inside = panel->height() - kPanelBorder;
    const int below = std::max(comments->geometry().bottom(), label4->geometry().bottom()) + 1 - inside;
    if (below > 0)
        for (StaticText *row : {comments, label4})
            row->move(row->x(), row->y() - below);
    addLabel(panel, "Label1", 107, 304, QStringLiteral(" команда mathviews"),
             designFont(DesignFamily::MsSansSerif, 16, true), clPurple);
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
    const QString crlf = QStringLiteral("\r\n");
    return crlf + QStringLiteral("   Преобразование Жуковского на плоскости комплексного") + crlf +
           QStringLiteral("   переменного  при определенных значениях параметров ") + crlf +
           QStringLiteral("   преобразует окружность в профиль крыла самолета ") + crlf +
           QStringLiteral("   и позволяет варьировать его форму. ") + crlf +
           QStringLiteral("        Для этого нажимайте функциональные клавиши ") + crlf +
           QStringLiteral("          F1, F2, F3, F4, F5, F6.") + QString(33, QLatin1Char(' ')) + crlf +
           QStringLiteral("  Метки на окружности нанесены для показа соответствия") + crlf +
           QStringLiteral("  между точками на плоскостях аргумента и функции.");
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
