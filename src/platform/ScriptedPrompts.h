#pragma once
// A Prompts that never blocks: it records every message with its title and
// answers questions, inputs, picture choices and modal dialogs from queues.
// Constructing one installs it; destroying it puts the real prompts back.
#include "platform/Prompts.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace plat {

class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString kind;  // "message", "question", "error", "input", "query", "picture", "modal"
        QString title;
        QString text;
        QString offered;  // input boxes and queries: the text the box offered
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Everything shown, in order.
    QList<Shown> shown;
    // Answers to Yes/No questions in order; an unscripted question is answered No.
    QList<MsgResult> answers;
    // Typed texts for input boxes and queries in order; nullopt cancels.
    // An unscripted prompt is cancelled.
    QList<std::optional<QString>> inputs;
    // Files chosen in the picture-open dialog; an unscripted one is cancelled.
    QStringList pictures;
    // Drivers of modal dialogs in order: each gets the shown dialog and acts
    // on it as a user would. A dialog left visible afterwards is hidden.
    QList<std::function<void(QDialog*)>> modal;
    // The screen the program believes it runs on.
    QSize screen{1280, 1024};
    // Questions, prompts and dialogs that found no scripted answer.
    int unanswered = 0;

    // Convenience: queue answers.
    ScriptedPrompts& yes() { answers << MsgResult::Yes; return *this; }
    ScriptedPrompts& no() { answers << MsgResult::No; return *this; }
    ScriptedPrompts& type(const QString& text) { inputs << std::optional<QString>(text); return *this; }
    ScriptedPrompts& cancelInput() { inputs << std::nullopt; return *this; }
    template <class D>
    ScriptedPrompts& onModal(std::function<void(D*)> driver)
    {
        modal << [driver](QDialog* d) { driver(static_cast<D*>(d)); };
        return *this;
    }

    // Texts of everything shown of one kind (all kinds when empty).
    QStringList texts(const QString& kind = QString()) const;
    QStringList titles(const QString& kind = QString()) const;
    // The texts that input boxes and queries offered, in order.
    QStringList offers() const;
    // The last message text shown, empty when none.
    QString last() const;
    bool saw(const QString& text) const;
    void clear() { shown.clear(); }

    MsgResult message(const QString& title, const QString& text, MsgButtons buttons) override;
    QString inputBox(const QString& title, const QString& prompt, const QString& offered) override;
    bool inputQuery(const QString& title, const QString& prompt, QString& value) override;
    QString openPicture(const QString& startFolder) override;
    int showModal(QDialog* dialog) override;
    void errorBox(const QString& text) override;
    QSize screenSize() override { return screen; }
};

} // namespace plat
