/*
 * Moves a record's lines in and out of the sheet's controls by each control's concrete type.
 * lineOf and setLine test the types in the same order, so the text a control gives is the text it
 * takes back. bind fills the fixed slots; lines and setLines walk them in line order; exchange
 * swaps two controls' lines through the same pair.
 */
#include "sheets/LineBinding.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "sheets/CoinButtons.h"

#include <QLineEdit>
#include <QPushButton>

namespace sheets {

void LineBinding::bind(int line, QWidget* control)
{
    // A line number outside 1..count is ignored, and binding a line again replaces its control.
    if (line >= 1 && line <= count()) m_controls[line - 1] = control;
}

QString LineBinding::lineOf(const QWidget* w)
{
    if (auto* e = dynamic_cast<const plat::TEdit*>(w)) return e->text();
    if (auto* c = dynamic_cast<const plat::TComboBox*>(w)) return c->Text();
    if (auto* k = dynamic_cast<const plat::TCheckBox*>(w)) return k->isChecked() ? QStringLiteral("X") : QString();
    if (auto* s = dynamic_cast<const plat::TSpinEdit*>(w)) return QString::number(s->Value());
    if (auto* b = dynamic_cast<const QPushButton*>(w)) return coinName(b);
    if (auto* m = dynamic_cast<const plat::TMemo*>(w)) return m->Text();
    // A null control or one of no listed type gives an empty line, which is what lines() reports
    // for an unbound slot.
    return QString();
}

void LineBinding::setLine(QWidget* w, const QString& text)
{
    if (auto* e = dynamic_cast<plat::TEdit*>(w)) {
        e->setText(text);
        // The cursor goes back to 0 so that a long text shows its start, not its end.
        e->setCursorPosition(0);
    } else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) {
        c->setText(text);
        if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
    } else if (auto* k = dynamic_cast<plat::TCheckBox*>(w)) {
        k->setChecked(text == QLatin1String("X"));
    } else if (auto* s = dynamic_cast<plat::TSpinEdit*>(w)) {
        s->setValue(plat::StrToIntDef(text, 0));
    } else if (auto* b = dynamic_cast<QPushButton*>(w)) {
        setCoinName(b, text);
    } else if (auto* m = dynamic_cast<plat::TMemo*>(w)) {
        m->setText(text);
    }
}

void LineBinding::exchange(QWidget* a, QWidget* b)
{
    // A null control, or a control exchanged with itself, changes nothing.
    if (!a || !b || a == b) return;
    // Both texts are read before either is set; otherwise b would get back its own text.
    const QString ta = lineOf(a);
    const QString tb = lineOf(b);
    setLine(a, tb);
    setLine(b, ta);
}

QStringList LineBinding::lines() const
{
    QStringList out;
    out.reserve(count());
    for (const QWidget* w : m_controls) out << lineOf(w);
    return out;
}

void LineBinding::setLines(const QStringList& lines) const
{
    // lines.value gives an empty string past the list's end, so a shorter list clears the
    // remaining controls. Unbound lines are skipped.
    for (int n = 1; n <= count(); ++n)
        if (QWidget* w = control(n)) setLine(w, lines.value(n - 1));
}

} // namespace sheets
