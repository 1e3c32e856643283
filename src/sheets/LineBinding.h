#pragma once
// The binding of a record's fixed lines to the controls of its sheet, the one
// way all four record sheets put a record into their controls and take it
// back. Each line is held by one control, and the line is that control's
// text:
//   - an edit or a combo box: its text as typed (a combo box's text whether
//     or not its list holds it);
//   - an in-use box: "X" when ticked, an empty line when not (only "X"
//     ticks it);
//   - a coin count: its value as a whole decimal number (a line that is not
//     one sets 0);
//   - a coin button: the coin's name as typed.
// Setting a control raises its change event as an edit does.
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace sheets {

class LineBinding {
public:
    explicit LineBinding(int fixedLines) : m_controls(fixedLines, nullptr) {}

    int count() const { return int(m_controls.size()); }
    void bind(int line, QWidget* control);
    // The control of line n (from 1); null outside the fixed lines or where
    // no control is bound.
    QWidget* control(int line) const { return line >= 1 && line <= count() ? m_controls.at(line - 1) : nullptr; }

    // The line a control holds, and setting it; a long text shows its start.
    static QString lineOf(const QWidget* control);
    static void setLine(QWidget* control, const QString& text);
    // Exchanges the lines two controls hold.
    static void exchange(QWidget* a, QWidget* b);

    // Every fixed line as the controls hold it (empty where none is bound).
    QStringList lines() const;
    // Puts the lines into their controls.
    void setLines(const QStringList& lines) const;

private:
    QVector<QWidget*> m_controls;
};

} // namespace sheets
