#pragma once
// Controls with the change-event semantics the windows rely on:
//  - a value the program writes into an edit, memo, spin edit or check box
//    raises its change handler, and writing the text it already holds raises
//    nothing;
//  - a text the program writes into a combo box raises nothing; the combo's
//    OnChange runs only for the user's typing or picking;
//  - a spin edit whose text is not a whole number reads as 0, and
//    min = max = 0 means unbounded;
//  - sorted lists and combos order their items ignoring letter case;
//  - an edit, a spin edit and an editable combo hold one line: of a text
//    pasted or dropped into one only the part before its first line break
//    goes in.
// Every handler runs through plat::guarded (Errors.h).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <functional>

class QToolButton;

namespace plat {

using Handler = std::function<void()>;

// Connects a button's click to a guarded handler.
void onClick(QAbstractButton* button, Handler handler);

// Places a control that a window builds at run time as its design gives it:
// its name (the objectName that lookups and tests go by) and its geometry.
template <class Control>
Control* placed(Control* control, const QString& name, const QRect& r)
{
    control->setObjectName(name);
    control->setGeometry(r);
    return control;
}

// Makes a one-line edit hold one line: of a text pasted or dropped into it
// only the part before its first line break goes in. Every one-line control
// below and the input prompts hold their text so.
void holdOneLine(QLineEdit* edit);

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    Handler OnChange;
};

class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    // Writing the text it already holds raises nothing.
    void setText(const QString& t);
    // The logical lines (display wrapping adds no line breaks).
    QStringList Lines() const;
    void setLines(const QStringList& lines);
    Handler OnChange;

private:
    QString m_last;
};

class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(const QString& caption = QString(), QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    void setChecked(bool c) { QCheckBox::setChecked(c); }
    // A caption that wraps onto further lines within the box's width; a
    // click anywhere on the caption ticks the box.
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wrap; }
    // Runs when the state changes, by the user or the program.
    Handler OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Where the wrapped caption goes.
    QRect captionRect() const;
    bool m_wrap = false;
};

class TRadioButton : public QRadioButton {
public:
    explicit TRadioButton(const QString& caption = QString(), QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    Handler OnClick;
};

class TSpinEdit : public QWidget {
public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    // 0 when the text is not a whole number.
    int Value() const;
    void setValue(int v);
    QString Text() const;
    void setText(const QString& t);
    int MinValue = 0;
    int MaxValue = 0;  // min = max = 0: unbounded
    int Increment = 1;
    bool ReadOnly() const;
    void setReadOnly(bool r);
    QLineEdit* editor() const { return m_edit; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    Handler OnChange;

private:
    void step(int delta);
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
};

class TComboBox : public QComboBox {
public:
    // editable: a drop-down with an edit (csDropDown); otherwise a list only.
    explicit TComboBox(bool editable = false, QWidget* parent = nullptr);
    bool Sorted = false;
    QString Text() const;
    // Writes the text without raising a handler. In a list-only combo it
    // selects the item with that text (none when there is no such item).
    void setText(const QString& t);
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int i);
    // Adds an item (in order, ignoring letter case, when Sorted); returns its index.
    int addItem(const QString& item);
    void addItems(const QStringList& items);
    QStringList Items() const;
    // Removes every item; an editable combo keeps its text.
    void clearItems();
    // Removes items and text.
    void clearAll();
    // The user typed or picked (never for the program's writes). Typed text
    // stays as typed: leaving the field or pressing Return picks nothing.
    Handler OnChange;
    // The user picked an item from the list (with the mouse or the arrow keys).
    Handler OnClick;
};

class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent = nullptr);
    bool Sorted = false;
    int ItemIndex() const { return currentRow(); }
    void setItemIndex(int i) { setCurrentRow(i); }
    QString ItemText(int i) const;
    QString SelectedText() const { return ItemText(ItemIndex()); }
    int addItem(const QString& text);
    void addItems(const QStringList& items);
    QStringList Items() const;
    int indexOf(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // The user chose an entry: a click on it, or a key that moved the
    // highlight onto it (never the program's own highlighting).
    Handler OnClick;
    Handler OnDblClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Index at which `text` goes into a list sorted ignoring letter case.
int sortedInsertIndex(const QStringList& items, const QString& text);

} // namespace plat
