#pragma once

#include "common/tcolor.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <initializer_list>

namespace common {

class StaticText;

// The system colour of forms and buttons.
constexpr TColor clBtnFace = 0xF0F0F0;

// Gives a main window its designed name, caption "Form1", form font (MS Sans Serif 11 px),
// colour clBtnFace and designed place.
void setUpForm(QWidget *form, QRect designed);

// Gives `form`, and the application's other windows (the title window), the icon of the
// program `appId` ("org.mathviews.derivview"), so task bars match them to its launcher.
void setProgramIcon(QWidget *form, const QString &appId);

// A push button that Return and keypad Enter press while it has the focus, as Space
// does; it is never a dialog's default button, so Return elsewhere does not press it.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A push button at its designed place with its caption.
QPushButton *addButton(QWidget *parent, const char *name, QRect geometry, const QString &caption);

// A static text at `at`, sized to `text`, in `font` and `colour`.
StaticText *addStaticText(QWidget *parent, const char *name, QPoint at, const QString &text, const QFont &font,
                          TColor colour);

// Bounds the undo history of `edit`: it starts anew after 20 edits, or once the texts
// it holds (every one removed or inserted) reach 1,000 characters, so typing and
// pasting for a whole lesson does not make the program grow without end.
void boundUndoHistory(QLineEdit *edit);

// The characters an edit from `before` to `after` removed plus those it inserted,
// with the common start and end of the two texts left out.
qsizetype editedCharacters(const QString &before, const QString &after);

// Sets the tab order: each widget of `chain` is followed by the next.
void setTabChain(std::initializer_list<QWidget *> chain);

// Places `w` at (left, top) with the designed size and names it.
void place(QWidget *w, const char *name, int left, int top, int width, int height);

// Gives `w` the TColor `colour` as its background and fills it.
void setBackground(QWidget *w, TColor colour);
// Gives `w` the TColor `colour` as its text colour.
void setTextColour(QWidget *w, TColor colour);

// Makes a top-level window fill the work area of its screen.
void fillWorkArea(QWidget *window);

// An edit with a label beside it, 3 px away, centred vertically on the field.
// The label is a sibling in the same parent, so it is laid out like any control.
// `changed` is emitted only when the text really changes. The label text is the
// edit's accessible name.
class LabeledEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum LabelPosition { lpLeft, lpRight };

    explicit LabeledEdit(QWidget *parent = nullptr);
    ~LabeledEdit() override;

    // Sets the label text and its side.
    void setLabel(const QString &text, LabelPosition position);
    QLabel *label() const { return m_label; }

signals:
    void changed();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabel();

    QPointer<QLabel> m_label;
    LabelPosition m_position = lpLeft;
};

// A multi-line text box with word wrap and no scroll bars. Its text may hold
// CR LF pairs, each of which starts a new line; text() gives them back.
// Tab moves the focus on, as in any dialog. A student's text is held to
// kMaxLength characters, pastes take the clipboard's plain text only, and the
// document's buffers are compacted as the student edits, so that a whole lesson
// of typing and pasting keeps memory flat. Characters typed faster than the
// text can be laid out again are inserted together, once the keys that came
// meanwhile have been read: a key then costs the same in a long text as in a
// short one, and a storm of keys cannot freeze the window.
class Memo : public QTextEdit
{
    Q_OBJECT

public:
    // The most characters a student can type or paste into a memo (an edit
    // control's default limit); longer pastes are cut at it.
    static constexpr int kMaxLength = 32767;

    explicit Memo(QWidget *parent = nullptr);

    // Replaces the whole text; CR LF starts a new line.
    void setText(const QString &text);
    // The whole text with CR LF line breaks.
    QString text() const;
    // Aligns every line of the text.
    void setTextAlignment(Qt::Alignment alignment);
    // The number of characters in the text, line breaks counted as one.
    int length() const;
    // Inserts a pasted text at the cursor, over the selection: CR LF and a lone CR
    // start a new line, and the text is cut where the memo would pass kMaxLength.
    void insertPastedText(QString text);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Inserts the characters typed since the last insertion at the cursor.
    void insertTyped();
    // Whether `event` must see the typed characters in the text first.
    static bool needsTypedText(const QEvent *event);
    void applyBlockFormat();
    void noteChange(int removed, int added);
    void compactSoon();
    void compact();

    Qt::Alignment m_alignment = Qt::AlignLeft;
    QString m_text; // the text last set, until the student edits it
    bool m_settingText = false;
    bool m_compacting = false;
    bool m_compactPending = false;
    qsizetype m_churn = 0; // characters inserted or removed since the buffers were last compacted
    QString m_typed; // typed characters not yet in the document, inserted at the cursor
};

// A label that sizes itself to its text (a static text or a plain label).
class StaticText : public QLabel
{
    Q_OBJECT

public:
    explicit StaticText(QWidget *parent = nullptr);
    // Sets the text and sizes the label to it; the accessible name follows the text.
    void setCaption(const QString &text);
};

// A panel: a filled rectangle with an optional single sunken border and raised
// or lowered outer and inner bevels.
class Panel : public QWidget
{
    Q_OBJECT

public:
    enum Bevel { bvNone, bvRaised, bvLowered };

    explicit Panel(QWidget *parent = nullptr);

    void setColour(TColor colour);
    // Sets the bevels: `outer` and `inner` of `width` px each, inside an optional sunken border.
    void setBevels(Bevel outer, Bevel inner, int width, bool singleBorder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer = bvRaised;
    Bevel m_inner = bvNone;
    int m_bevelWidth = 1;
    bool m_singleBorder = false;
};

// A group of radio buttons in one column with a caption; `clicked` is emitted
// once whenever another item becomes checked, by the mouse, the keyboard or an
// accessibility action.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    // Replaces the items.
    void setItems(const QStringList &items);
    // The index of the selected item, −1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return m_items.value(index); }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QList<QRadioButton *> m_items;
};

} // namespace common
