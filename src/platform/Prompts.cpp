#include "platform/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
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

int ShowModal(QDialog* dialog)
{
    return prompts().showModal(dialog);
}

int screenPreset()
{
    const int w = prompts().screenSize().width();
    if (w >= 1920) return 3;
    if (w >= 1680) return 2;
    if (w >= 1440) return 1;
    return 0;
}

MsgResult RealPrompts::message(const QString& title, const QString& text, MsgButtons buttons)
{
    if (buttons == MsgButtons::Ok) {
        QMessageBox::information(dialogParent(), title, text, QMessageBox::Ok);
        return MsgResult::Ok;
    }
    const auto answer = QMessageBox::question(dialogParent(), title, text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

QString RealPrompts::inputBox(const QString& title, const QString& prompt, const QString& offered)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal,
                                               offered, &ok);
    return ok ? text : offered;
}

bool RealPrompts::inputQuery(const QString& title, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal,
                                               value, &ok);
    if (ok) value = text;
    return ok;
}

QString RealPrompts::openPicture(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(dialogParent(), QString(), startFolder,
                                        QStringLiteral("JPEG pictures (*.jpg *.jpeg *.JPG *.JPEG)"));
}

int RealPrompts::showModal(QDialog* dialog)
{
    return dialog->exec();
}

void RealPrompts::errorBox(const QString& text)
{
    QMessageBox::critical(dialogParent(), QApplication::applicationDisplayName(), text);
}

QSize RealPrompts::screenSize()
{
    if (QScreen* s = QApplication::primaryScreen()) return s->size();
    return QSize(1280, 1024);
}

} // namespace plat
