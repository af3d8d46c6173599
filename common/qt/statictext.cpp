/*
 * Makes plain labels that fit their captions and carry them as accessible names. addStaticText()
 * sets the font before the caption, because setCaption() sizes the label at once by the font it
 * then has.
 */
#include "common/qt/statictext.h"

#include "common/qt/accessibility.h"
#include "common/qt/controls.h"
#include "common/qt/fonts.h"
#include "common/qt/pasteguard.h"
#include "common/qt/qtcolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <memory>
#include <utility>

namespace common {

StaticText::StaticText(QWidget *parent)
    : QLabel(parent)
{
    // QLabel would otherwise guess the format and could render a caption that resembles HTML as
    // rich text.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void StaticText::setCaption(const QString &text)
{
    setText(text);
    setAccessibleName(text);
    adjustSize();
}

StaticText *addStaticText(QWidget *parent, const char *name, QPoint at, const QString &text, const QFont &font,
                          TColor colour)
{
    // The parent widget owns the label and deletes it.
    auto label = new StaticText(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColour(label, colour);
    label->move(at);
    label->setCaption(text);
    return label;
}

} // namespace common
