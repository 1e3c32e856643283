#pragma once
// The seam through which every message box, input prompt, file-open dialog,
// modal dialog and the screen size pass. The program installs the real one
// (QMessageBox, QInputDialog, QFileDialog, QDialog::exec); tests install a
// ScriptedPrompts that records every message and answers from queues.
#include <QSize>
#include <QString>

class QDialog;

namespace plat {

enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A message box with a title, a text and OK or Yes/No buttons.
    virtual MsgResult message(const QString& title, const QString& text, MsgButtons buttons) = 0;
    // One-line prompt; cancelled returns the offered text unchanged.
    virtual QString inputBox(const QString& title, const QString& prompt, const QString& offered) = 0;
    // One-line prompt that reports the cancel; value holds the offered text on entry.
    virtual bool inputQuery(const QString& title, const QString& prompt, QString& value) = 0;
    // The picture-open dialog (pictureFilter()); empty when cancelled.
    virtual QString openPicture(const QString& startFolder) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int showModal(QDialog* dialog) = 0;
    // The default error box of an abandoned event.
    virtual void errorBox(const QString& text) = 0;
    // The size of the screen the program runs on.
    virtual QSize screenSize() = 0;
};

// The prompts in force; the real ones until setPrompts installs others.
Prompts& prompts();
// Installs p (not owned); nullptr restores the real prompts.
void setPrompts(Prompts* p);

// Short forms used by the windows.
void ShowMessage(const QString& title, const QString& text);
bool AskYesNo(const QString& title, const QString& text);
QString InputBox(const QString& title, const QString& prompt, const QString& offered);
bool InputQuery(const QString& title, const QString& prompt, QString& value);
int ShowModal(QDialog* dialog);
// The filter of the picture-open dialog: "*.JPG" files, in any letter case.
QString pictureFilter();

// The four window size presets chosen from the screen width (1280, 1440,
// 1680, 1920 and up); 0 for anything narrower than 1440.
int screenPreset();

class RealPrompts : public Prompts {
public:
    MsgResult message(const QString& title, const QString& text, MsgButtons buttons) override;
    QString inputBox(const QString& title, const QString& prompt, const QString& offered) override;
    bool inputQuery(const QString& title, const QString& prompt, QString& value) override;
    QString openPicture(const QString& startFolder) override;
    int showModal(QDialog* dialog) override;
    void errorBox(const QString& text) override;
    QSize screenSize() override;
};

} // namespace plat
