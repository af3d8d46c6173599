#include "common/qt/controls.h"

#include "common/qt/accessibility.h"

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

void setUpForm(QWidget *form, QRect designed)
{
    markMainWindow(form);
    form->setObjectName(QStringLiteral("Form1"));
    form->setWindowTitle(QStringLiteral("Form1"));
    form->setFont(designFont(DesignFamily::MsSansSerif, 11));
    setBackground(form, clBtnFace);
    form->setGeometry(designed);
}

void setProgramIcon(QWidget *form, const QString &appId)
{
    const QIcon icon(QStringLiteral(":/icons/%1.png").arg(appId));
    form->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        // One press per key press: a held Return does not repeat the click.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QPushButton *addButton(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    auto button = new Button(caption, parent);
    place(button, name, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    return button;
}

StaticText *addStaticText(QWidget *parent, const char *name, QPoint at, const QString &text, const QFont &font,
                          TColor colour)
{
    auto label = new StaticText(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setTextColour(label, colour);
    label->move(at);
    label->setCaption(text);
    return label;
}

qsizetype editedCharacters(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return (before.size() - prefix - suffix) + (after.size() - prefix - suffix);
}

void boundUndoHistory(QLineEdit *edit)
{
    constexpr int kMaxEdits = 20;
    constexpr qsizetype kMaxHeld = 1000;
    struct State
    {
        int edits = 0;
        qsizetype held = 0; // characters the history holds: every text removed or inserted
        QString text;
    };
    auto state = std::make_shared<State>();
    state->text = edit->text();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, state](const QString &text) {
        state->held += editedCharacters(state->text, text);
        state->text = text;
        // Every removed or replaced text stays in the history: start it anew once it
        // holds many characters, and after a few small edits.
        if (++state->edits <= kMaxEdits && state->held < kMaxHeld)
            return;
        state->edits = 0;
        state->held = 0;
        // Setting the same text again clears the history; keep the cursor and selection.
        const int cursor = edit->cursorPosition();
        const int start = edit->selectionStart();
        const int length = edit->selectionLength();
        const QSignalBlocker blocker(edit);
        edit->setText(text);
        if (start >= 0)
            edit->setSelection(start, length);
        else
            edit->setCursorPosition(cursor);
    });
}

void setTabChain(std::initializer_list<QWidget *> chain)
{
    QWidget *previous = nullptr;
    const auto link = [&previous](QWidget *w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget *w : chain) {
        // A radio group takes the focus in its items: they stand in its place.
        if (auto *group = qobject_cast<RadioGroup *>(w); group && group->item(0)) {
            for (int i = 0; group->item(i); ++i)
                link(group->item(i));
        } else {
            link(w);
        }
    }
}

void place(QWidget *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
}

void setBackground(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, toQColor(colour));
        p.setColor(group, QPalette::Text, toQColor(colour));
        p.setColor(group, QPalette::ButtonText, toQColor(colour));
    }
    w->setPalette(p);
}

void fillWorkArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

// ---- LabeledEdit

LabeledEdit::LabeledEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_label(new QLabel(parent))
{
    connect(this, &QLineEdit::textChanged, this, &LabeledEdit::changed);
    boundUndoHistory(this);
    PasteGuard::install(this);
}

LabeledEdit::~LabeledEdit()
{
    // A label without a parent to own it is the edit's to delete.
    if (m_label && !m_label->parent())
        delete m_label.data();
}

void LabeledEdit::setLabel(const QString &text, LabelPosition position)
{
    m_position = position;
    m_label->setText(text);
    m_label->adjustSize();
    m_label->setBuddy(this);
    setAccessibleName(text.trimmed());
    placeLabel();
}

void LabeledEdit::placeLabel()
{
    if (!m_label)
        return;
    constexpr int kSpacing = 3;
    const int top = y() + (height() - m_label->height()) / 2;
    const int left = m_position == lpRight ? x() + width() + kSpacing : x() - m_label->width() - kSpacing;
    m_label->move(left, top);
}

void LabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeLabel();
}

// ---- Memo

namespace {
constexpr int kMaxUndoSteps = 10;
// The document keeps every character ever inserted in one buffer while undo is
// on, removed text included; compact it once this much has come and gone.
constexpr qsizetype kChurnFloor = 64 * 1024;
} // namespace

Memo::Memo(QWidget *parent)
    : QTextEdit(parent)
{
    // Once the student types, the text is the document's again.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            m_text = QString();
    });
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // Undo keeps every removed text: bound the history, so a student who types and
    // pastes for a whole lesson does not make the program grow without end.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        if (!m_compacting && document()->availableUndoSteps() > kMaxUndoSteps)
            compactSoon();
    });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) { noteChange(removed, added); });
    PasteGuard::install(this);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
}

void Memo::setText(const QString &text)
{
    // Characters still to be inserted would be replaced with the rest.
    m_typed.clear();
    // The same text again changes nothing; skip the relayout of the document.
    if (text == m_text)
        return;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_settingText = true;
    setPlainText(lines); // starts the document afresh, buffers and history included
    m_churn = 0;
    applyBlockFormat();
    m_settingText = false;
    m_text = text;
}

QString Memo::text() const
{
    if (!m_text.isNull())
        return m_text;
    QString lines = toPlainText();
    // The document's positions are those of its plain text: a block's end is one
    // character there, a line feed here.
    lines.insert(textCursor().position(), m_typed);
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return lines;
}

void Memo::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    applyBlockFormat();
}

void Memo::applyBlockFormat()
{
    // Lines as tall as the font's ascent plus descent, as an edit control spaces them,
    // not with the font's extra leading: a text designed to fill the memo still fits.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_alignment);
    format.setLineHeight(QFontMetrics(font()).height(), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

void Memo::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyBlockFormat();
}

int Memo::length() const
{
    // The document counts one more character than the text: the end of the last block.
    return document()->characterCount() - 1 + int(m_typed.size());
}

bool Memo::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    // Read the clipboard once, as plain text, and work on the copy only: another
    // program's clipboard is answered over the X connection, and the mime data
    // must not be asked again while the text is being inserted.
    insertPastedText(source->text());
}

void Memo::insertPastedText(QString text)
{
    if (text.isEmpty() || isReadOnly())
        return;
    insertTyped();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    const int room = kMaxLength - (length() - (cursor.selectionEnd() - cursor.selectionStart()));
    if (room <= 0)
        return;
    if (text.size() > room)
        text.truncate(room);
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool Memo::needsTypedText(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: // decides itself
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Paint: // draws the text laid out so far
    case QEvent::UpdateRequest:
    case QEvent::MetaCall: // the queued insertion itself
    case QEvent::Timer: // the cursor's blinking
        return false;
    default: // a click moves the cursor, a menu pastes, the focus leaves: text first
        return true;
    }
}

bool Memo::event(QEvent *event)
{
    if (!m_typed.isEmpty() && needsTypedText(event))
        insertTyped();
    return QTextEdit::event(event);
}

bool Memo::viewportEvent(QEvent *event)
{
    if (!m_typed.isEmpty() && needsTypedText(event))
        insertTyped();
    return QTextEdit::viewportEvent(event);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // A full memo takes no more typed characters, but still every key that moves,
    // selects, deletes or replaces a selection.
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r"))
                         && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && !isReadOnly() && !textCursor().hasSelection() && length() >= kMaxLength) {
        event->accept();
        return;
    }
    // Each insertion lays the whole paragraph out again, which takes milliseconds in
    // a long one: printable characters typed at the cursor wait until the event loop
    // has read the keys that came meanwhile, and go in together.
    const bool plain = inserts && typed != QLatin1String("\r") && !isReadOnly() && !overwriteMode()
                       && !textCursor().hasSelection() && length() + typed.size() <= kMaxLength
                       && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
    if (plain) {
        if (m_typed.isEmpty())
            QMetaObject::invokeMethod(this, &Memo::insertTyped, Qt::QueuedConnection);
        m_typed += typed;
        event->accept();
        return;
    }
    insertTyped();
    QTextEdit::keyPressEvent(event);
}

void Memo::insertTyped()
{
    if (m_typed.isEmpty())
        return;
    const QString typed = std::exchange(m_typed, QString());
    QTextCursor cursor = textCursor();
    cursor.insertText(typed);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void Memo::noteChange(int removed, int added)
{
    if (m_compacting || m_settingText)
        return;
    m_churn += qsizetype(removed) + added;
    if (m_churn > std::max<qsizetype>(kChurnFloor, 2 * qsizetype(length())))
        compactSoon();
}

void Memo::compactSoon()
{
    // Both signals come from inside the document's own edit, which goes on using its
    // buffers after them: compact once the edit is over and the event loop runs again.
    if (m_compactPending)
        return;
    m_compactPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_compactPending = false;
        compact();
    }, Qt::QueuedConnection);
}

void Memo::compact()
{
    // Copy the text with its formats, start the document anew, which frees its
    // buffers and history, and put the copy and the selection back.
    QTextCursor cursor = textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    const QTextDocumentFragment content(document());
    const QString lastSet = m_text;
    m_compacting = true;
    document()->clear();
    QTextCursor(document()).insertFragment(content);
    document()->clearUndoRedoStacks();
    cursor = QTextCursor(document());
    cursor.setPosition(std::min(anchor, length()));
    cursor.setPosition(std::min(position, length()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_text = lastSet;
    m_churn = 0;
    m_compacting = false;
}

// ---- StaticText

StaticText::StaticText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void StaticText::setCaption(const QString &text)
{
    setText(text);
    setAccessibleName(text);
    adjustSize();
}

// ---- Panel

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColour(TColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    update();
}

void Panel::setBevels(Bevel outer, Bevel inner, int width, bool singleBorder)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = width;
    m_singleBorder = singleBorder;
    update();
}

namespace {

// Draws a frame of `width` px inside `r`: `topLeft` on the top and left edges, `bottomRight` on the others.
void frame3D(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight, int width)
{
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(bottomRight);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    const QColor light(255, 255, 255), shadow(160, 160, 160), dark(105, 105, 105), face(227, 227, 227);
    if (m_singleBorder) {
        frame3D(p, r, shadow, light, 1);
        frame3D(p, r, dark, face, 1);
    }
    auto bevel = [&](Bevel b) {
        if (b == bvRaised)
            frame3D(p, r, light, shadow, m_bevelWidth);
        else if (b == bvLowered)
            frame3D(p, r, shadow, light, m_bevelWidth);
    };
    bevel(m_outer);
    bevel(m_inner);
}

// ---- RadioGroup

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
}

void RadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(m_items);
    m_items.clear();
    for (const QString &text : items) {
        auto button = new QRadioButton(text, this);
        button->setAccessibleName(text);
        // Whatever checks an item, the mouse, the arrow keys or an assistive technology's
        // Toggle action (which calls toggle() and emits no clicked()), the group reports it once.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit clicked();
        });
        m_items.append(button);
        button->show();
    }
    layoutItems();
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton *b = m_items.value(index))
        b->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::layoutItems()
{
    if (m_items.isEmpty())
        return;
    // The items sit inside the frame, below its caption, wherever the style draws them.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int top = std::max(contents.top() + 1, fontMetrics().height() / 2 + 2);
    const int bottom = std::min(contents.bottom(), height() - 3);
    const int rowHeight = std::max(1, (bottom - top + 1) / int(m_items.size()));
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(8, top + i * rowHeight, width() - 12, rowHeight);
}

} // namespace common
