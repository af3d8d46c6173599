// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/wingtitle.h"

#include "common/platform/fonts.h"
#include "common/widgets/memo.h"
#include "common/widgets/pagecontrol.h"
#include "common/widgets/panel.h"
#include "common/widgets/partsetup.h"
#include "common/widgets/statictext.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wingmap {

using common::DesignFamily;
using common::designFont;

// Builds a two-page title window and steers the reader from the title to the help. The constructor
// creates both pages with their texts and buttons; the title's OK runs turnToHelp(), and the
// help's OK is connected straight to close(). The memo holds a placeholder until showEvent() fills
// it from helpText(), so the help text is in place before the reader can turn to it.
WingTitle::WingTitle(QWidget *parent)
    : TitleWindow(900, parent)
{
    m_pages = new common::PageControl(this);
    common::place(m_pages, 20, 0, 860, 380);
    m_pages->setAccessibleName(tr("Титул и справка"));
    // The order of the addPage() calls fixes the page numbers: 0 is the title and 1 the help. The
    // accessible names below, the starting page and turnToHelp() all rely on these numbers.
    QWidget *titlePage = m_pages->addPage(QStringLiteral("TabSheet1"));
    QWidget *helpPage = m_pages->addPage(QStringLiteral("TabSheet2"));
    m_pages->setAccessiblePageName(0, tr("Титул"));
    m_pages->setAccessiblePageName(1, tr("Справка"));
    setAccessibleName(tr("Преобразование Жуковского на плоскости комплексного переменного"));
    setAccessibleDescription(tr("Титульное окно; OK открывает страницу справки, OK справки — главное окно."));

    // The title panel fills its page.
    common::Panel *titlePanel = addPanel(titlePage, QRect(0, 0, 852, 352), kTitlePanelColour);
    // The layout resizes the panel with its page, whatever rectangle it was created with. The zero
    // margins matter, since a Qt layout otherwise leaves the style's margin around its contents.
    auto fill = new QVBoxLayout(titlePage);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(titlePanel);
    const PanelRows rows = addPanelRows(titlePanel);
    // The order counts: the designed names further down are given by index, so moving a line here
    // would move its name to another label.
    common::StaticText *lines[] = {
        addCentredLine(titlePanel, QRect(77, 18, 737, 58), tr("Преобразование Жуковского"), titleFont(),
                       common::clPurple),
        addCentredLine(titlePanel, QRect(271, 95, 345, 58), tr("на плоскости "), titleFont(), common::clPurple),
        addCentredLine(titlePanel, QRect(98, 170, 699, 58), tr("комплексного переменного"), titleFont(),
                       common::clPurple),
    };
    QPushButton *ok = addOkButton(titlePanel, 392, 299);
    connect(ok, &QPushButton::clicked, this, &WingTitle::turnToHelp);
    ok->setAccessibleDescription(tr("Открыть страницу справки"));

    common::Panel *helpPanel = addPanel(helpPage, QRect(20, 0, 850, 368), common::clYellow);
    m_helpText = new common::Memo(helpPanel);
    common::place(m_helpText, 32, 20, 800, 320);
    m_helpText->setFont(designFont(DesignFamily::MsSansSerif, 24));
    m_helpText->setText(QStringLiteral("Memo1"));
    m_helpText->setAccessibleName(tr("Справка"));
    // Created after the memo, its sibling, so that it lies on top: the memo reaches from 20 down
    // to 340, and the button starts at 307.
    m_helpOk = addOkButton(helpPanel, 376, 307);
    connect(m_helpOk, &QPushButton::clicked, this, &WingTitle::close);
    m_helpOk->setAccessibleDescription(tr("Закрыть справку и открыть главное окно"));
    m_pages->setCurrentIndex(0);

    // The third title line is Label2 here, Label7 in derivview's.
    common::setDesignedNames({
        {"AboutBox", this},
        {"Panel1", titlePanel},
        {"Panel2", helpPanel},
        {"PageControl1", m_pages},
        {"TabSheet1", titlePage},
        {"TabSheet2", helpPage},
        {"Label5", lines[0]},
        {"Label6", lines[1]},
        {"Label2", lines[2]},
        {"Version", rows.version},
        {"ReleaseNumber", rows.release},
        {"Copyright", rows.copyright},
        {"Comments", rows.comments},
        {"Label4", rows.underConstruction},
        {"Label1", rows.author},
        {"OKButton", ok},
        {"Button1", m_helpOk},
        {"Memo1", m_helpText},
    });
    focusFirst(ok);
}

void WingTitle::turnToHelp()
{
    // The page turns before the focus moves, because Qt gives the keyboard focus only to a visible
    // widget.
    m_pages->setCurrentIndex(1);
    // The help page's OK takes the focus, so a second Return closes the window.
    m_helpOk->setFocus(Qt::OtherFocusReason);
}

QString WingTitle::helpText()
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
    // Replacing after tr() converts the leading line break and those of a translation alike.
    // Translations must therefore use a bare "\n": a "\r\n" in one would come out as "\r\r\n".
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A spontaneous show event comes from the window system, as when a minimised window is restored;
// the memo then keeps its text.
void WingTitle::showEvent(QShowEvent *event)
{
    // The help text is set as the window shows.
    if (!event->spontaneous())
        m_helpText->setText(helpText());
    TitleWindow::showEvent(event);
}

} // namespace wingmap
