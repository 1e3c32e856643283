#pragma once
// The program's message box: a title, an icon, a text and OK or Yes and No.
//  - The icon follows the box: "ERROR" boxes the critical sign, "WARNING"
//    boxes the warning sign, other questions the question mark, everything
//    else the information sign.
//  - The text keeps its lines whole while they fit on the screen, so a long
//    path is shown in one piece and the box is as wide as it needs (up to the
//    screen). Only a text wider than the screen is broken, at blanks, and
//    never before a lone character (a list such as "| ." stays together).
#include "platform/Prompts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace plat {

enum class MsgIcon { Information, Warning, Critical, Question };

// The icon a box with this title and these buttons shows.
MsgIcon messageIcon(const QString& title, MsgButtons buttons);

class TMessageBox : public QDialog {
public:
    // maxWidth: the widest the box may become (the screen's usable width).
    TMessageBox(const QString& title, const QString& text, MsgButtons buttons, MsgIcon icon, int maxWidth,
                QWidget* parent = nullptr);

    MsgIcon icon() const { return m_icon; }
    QLabel* textLabel() const { return m_text; }
    // OK, or Yes; No is null for an OK box.
    QPushButton* okButton() const { return m_ok; }
    QPushButton* noButton() const { return m_no; }
    // The answer after exec(): Ok, Yes or No (Escape and closing answer No).
    MsgResult answer() const { return m_answer; }

protected:
    // A question answers to the plain Y and N keys (and to Alt with them).
    void keyPressEvent(QKeyEvent* e) override;

private:
    MsgIcon m_icon;
    QLabel* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_no = nullptr;
    MsgResult m_answer;
};

} // namespace plat
