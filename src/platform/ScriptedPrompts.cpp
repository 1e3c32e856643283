/*
 * Stands in for the real prompts in tests. Each call appends a Shown record and then takes its
 * answer from the matching queue. Calls that find their queue empty are counted in unanswered and
 * get a cancel or a No. Constructing the object installs it through setPrompts, and destroying it
 * restores the real prompts.
 */
#include "platform/ScriptedPrompts.h"

#include <QDialog>

namespace plat {

ScriptedPrompts::ScriptedPrompts()
{
    setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    setPrompts(nullptr);
}

QStringList ScriptedPrompts::texts(const QString& kind) const
{
    QStringList out;
    for (const Shown& s : shown)
        if (kind.isEmpty() || s.kind == kind) out << s.text;
    return out;
}

QStringList ScriptedPrompts::titles(const QString& kind) const
{
    QStringList out;
    for (const Shown& s : shown)
        if (kind.isEmpty() || s.kind == kind) out << s.title;
    return out;
}

QStringList ScriptedPrompts::offers() const
{
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("input") || s.kind == QLatin1String("query")) out << s.offered;
    return out;
}

QString ScriptedPrompts::last() const
{
    return shown.isEmpty() ? QString() : shown.last().text;
}

bool ScriptedPrompts::saw(const QString& text) const
{
    for (const Shown& s : shown)
        if (s.text == text) return true;
    return false;
}

MsgResult ScriptedPrompts::message(const QString& title, const QString& text, MsgButtons buttons)
{
    // OK boxes need no answer, so they neither take from the queue nor count as unanswered.
    if (buttons == MsgButtons::Ok) {
        shown << Shown{QStringLiteral("message"), title, text, QString()};
        return MsgResult::Ok;
    }
    shown << Shown{QStringLiteral("question"), title, text, QString()};
    if (answers.isEmpty()) {
        ++unanswered;
        return MsgResult::No;
    }
    return answers.takeFirst();
}

QString ScriptedPrompts::inputBox(const QString& title, const QString& prompt, const QString& offered)
{
    QString value = offered;
    inputQuery(title, prompt, value);
    // The record is added by inputQuery and relabelled here, so offers() covers both kinds while
    // texts() can tell them apart. After a cancel, value still holds the offered text.
    shown.last().kind = QStringLiteral("input");
    return value;
}

bool ScriptedPrompts::inputQuery(const QString& title, const QString& prompt, QString& value)
{
    // The prompt goes in the text field, and the value on entry goes in offered.
    shown << Shown{QStringLiteral("query"), title, prompt, value};
    if (inputs.isEmpty()) {
        ++unanswered;
        return false;
    }
    const std::optional<QString> typed = inputs.takeFirst();
    // A scripted cancel leaves value unchanged but is not counted as unanswered.
    if (!typed) return false;
    value = *typed;
    return true;
}

QString ScriptedPrompts::openPicture(const QString& startFolder)
{
    shown << Shown{QStringLiteral("picture"), QString(), startFolder, QString()};
    if (pictures.isEmpty()) {
        ++unanswered;
        return QString();
    }
    return pictures.takeFirst();
}

int ScriptedPrompts::showModal(QDialog* dialog)
{
    shown << Shown{QStringLiteral("modal"), dialog->windowTitle(), dialog->objectName(), QString()};
    // The result is set to Rejected first, so a dialog with no driver, or whose driver never
    // accepts it, returns Rejected.
    dialog->setResult(QDialog::Rejected);
    // show() does not block, unlike exec(), so the driver acts on a visible dialog and the call
    // returns at once.
    dialog->show();
    if (modal.isEmpty()) {
        ++unanswered;
    } else {
        const auto driver = modal.takeFirst();
        driver(dialog);
    }
    if (dialog->isVisible()) dialog->hide();
    return dialog->result();
}

void ScriptedPrompts::errorBox(const QString& text)
{
    // Error boxes are only recorded; they take nothing from any queue.
    shown << Shown{QStringLiteral("error"), QString(), text, QString()};
}

} // namespace plat
