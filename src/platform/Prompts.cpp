/*
 * Every prompt passes through prompts(), which returns the object installed by setPrompts or else
 * one RealPrompts built on first use. The short forms (ShowMessage, AskYesNo, InputBox,
 * InputQuery, ShowModal) only forward to it, so tests that install other prompts catch them too.
 * RealPrompts opens Qt dialogs owned by the active window; message boxes also get the usable width
 * of that window's screen.
 */
#include "platform/Prompts.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

namespace plat {

namespace {
Prompts* g_installed = nullptr;

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}
} // namespace

Prompts& prompts()
{
    static RealPrompts real;
    // The installed object is held by a bare pointer and not owned, so it must stay alive until
    // setPrompts(nullptr) or another installation replaces it.
    return g_installed ? *g_installed : real;
}

void setPrompts(Prompts* p)
{
    g_installed = p;
}

void ShowMessage(const QString& title, const QString& text)
{
    prompts().message(title, text, MsgButtons::Ok);
}

bool AskYesNo(const QString& title, const QString& text)
{
    // Any answer other than Yes counts as no, including the No given to an unscripted test
    // question.
    return prompts().message(title, text, MsgButtons::YesNo) == MsgResult::Yes;
}

QString InputBox(const QString& title, const QString& prompt, const QString& offered)
{
    return prompts().inputBox(title, prompt, offered);
}

bool InputQuery(const QString& title, const QString& prompt, QString& value)
{
    return prompts().inputQuery(title, prompt, value);
}

QString pictureFilter()
{
    return QStringLiteral("JPEG Compressed Images (*.JPG)");
}

int ShowModal(QDialog* dialog)
{
    return prompts().showModal(dialog);
}

int screenPreset()
{
    const int w = prompts().screenSize().width();
    // The width comes from screenSize(), the whole screen rather than its usable area. For
    // example, a width of 1600 fails 1920 and 1680 but passes 1440, giving preset 1.
    if (w >= 1920) return 3;
    if (w >= 1680) return 2;
    if (w >= 1440) return 1;
    return 0;
}

namespace {
int usableScreenWidth(QWidget* parent)
{
    // A parent with no screen falls back to the primary screen, and with no screen at all the
    // width is 1024.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

MsgResult showBox(const QString& title, const QString& text, MsgButtons buttons, MsgIcon icon)
{
    QWidget* parent = dialogParent();
    // The width passed is the screen's available area, which leaves out space the system reserves.
    TMessageBox box(title, text, buttons, icon, usableScreenWidth(parent), parent);
    box.exec();
    return box.answer();
}
} // namespace

MsgResult RealPrompts::message(const QString& title, const QString& text, MsgButtons buttons)
{
    // The icon is chosen by messageIcon from the title and the buttons, so callers never pass one.
    return showBox(title, text, buttons, messageIcon(title, buttons));
}

namespace {
// The one-line input prompt; false when it was cancelled. A name typed here
// becomes a line of a group or game file, so it holds one line (a pasted
// text's first).
bool askLine(const QString& title, const QString& prompt, QString& value)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    // When no line edit is found the text is left without the one-line hold.
    if (auto* edit = dialog.findChild<QLineEdit*>()) holdOneLine(edit);
    if (dialog.exec() != QDialog::Accepted) return false;
    value = dialog.textValue();
    return true;
}
} // namespace

QString RealPrompts::inputBox(const QString& title, const QString& prompt, const QString& offered)
{
    QString text = offered;
    // askLine writes into the copy only when the prompt is accepted. With "Bob" offered, a cancel
    // returns "Bob", but clearing the box and accepting returns an empty text.
    return askLine(title, prompt, text) ? text : offered;
}

bool RealPrompts::inputQuery(const QString& title, const QString& prompt, QString& value)
{
    return askLine(title, prompt, value);
}

QString RealPrompts::openPicture(const QString& startFolder)
{
    QFileDialog dialog(dialogParent(), QString(), startFolder, pictureFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog: its filter matches "*.JPG" ignoring letter case on
    // every system, as the picture folders need.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // A dialog that is accepted but has no selected file also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

int RealPrompts::showModal(QDialog* dialog)
{
    return dialog->exec();
}

void RealPrompts::errorBox(const QString& text)
{
    // Error boxes skip messageIcon: they always use the application's title and the critical icon.
    showBox(applicationTitle(), text, MsgButtons::Ok, MsgIcon::Critical);
}

QSize RealPrompts::screenSize()
{
    if (QScreen* s = QApplication::primaryScreen()) return s->size();
    // Without a primary screen the size is 1280 by 1024, which gives screen preset 0.
    return QSize(1280, 1024);
}

} // namespace plat
