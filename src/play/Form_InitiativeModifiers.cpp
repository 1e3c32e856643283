/*
 * Works out a member's final initiative as base + modifier + weapon speed + die roll;
 * initiative::sum refills the final edit whenever the modifier, weapon speed or die roll edit
 * changes. The die roll can be typed, or rolled with one of seven fixed dice buttons, or with an
 * N-sided die whose face count is typed beside the 1dN button. Cancelled starts true on each show.
 * OK clears it after making sure the final edit holds an integer, and Cancel asks for confirmation
 * first.
 */
#include "play/Form_InitiativeModifiers.h"
#include "game/DiceRoll.h"
#include "game/Initiative.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "play/DialogControls.h"
#include "play/DiceIcons.h"

#include <QRegularExpressionValidator>
#include <QToolButton>

using namespace dialogcontrols;

namespace {
// The key filter of the number edits: digits and the minus sign, anywhere,
// up to `length` characters typed. Values the program writes are not cut.
void keyFilter(QLineEdit* edit, int length)
{
    // Example: length 2 lets "12" or "-3" be typed but not "123"; because the minus sign is
    // allowed at any place, "5-" or "--" can be typed too.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9-]{0,%1}").arg(length)), edit));
}
} // namespace

TfrmInitiativeModifiers::TfrmInitiativeModifiers(QWidget* parent)
    : TDialogForm(QStringLiteral("frmInitiativeModifiers"), parent)
{
    setWindowTitle(QStringLiteral("INITIATIVE MODIFIERS"));
    setFixedSize(488, 142);

    // Named like dialogcontrols::edit, which is why the call inside it is written out in full.
    auto edit = [this](const QString& name, int x, int length, const QString& start) {
        auto* e = dialogcontrols::edit(this, name, QRect(x, 26, 62, 24));
        e->setText(start);
        keyFilter(e, length);
        return e;
    };
    // Five columns: base + modifier + weapon speed + die roll = final.
    constexpr int kColumn = 96;
    label(this, QString(), QStringLiteral("Base initiative:"), QRect(8, 6, 92, 16));
    edtInitiativeModifiersBase = edit(QStringLiteral("edtInitiativeModifiersBase"), 8, 2, QStringLiteral("0"));
    edtInitiativeModifiersBase->setReadOnly(true);
    label(this, QString(), QStringLiteral("Initiative mod.:"), QRect(8 + kColumn, 6, 92, 16));
    edtInitiativeModifiersModifier =
        edit(QStringLiteral("edtInitiativeModifiersModifier"), 8 + kColumn, 2, QStringLiteral("0"));
    label(this, QString(), QStringLiteral("Weapon speed:"), QRect(8 + 2 * kColumn, 6, 92, 16));
    edtInitiativeModifiersWeaponSpeed =
        edit(QStringLiteral("edtInitiativeModifiersWeaponSpeed"), 8 + 2 * kColumn, 2, QStringLiteral("0"));
    label(this, QString(), QStringLiteral("Die roll:"), QRect(8 + 3 * kColumn, 6, 92, 16));
    edtInitiativeModifiersDieRoll =
        edit(QStringLiteral("edtInitiativeModifiersDieRoll"), 8 + 3 * kColumn, 3, QStringLiteral("0"));
    label(this, QString(), QStringLiteral("Final initiative:"), QRect(8 + 4 * kColumn, 6, 92, 16));
    edtInitiativeModifiersFinal =
        edit(QStringLiteral("edtInitiativeModifiersFinal"), 8 + 4 * kColumn, 4, QStringLiteral("0"));
    // The final edit is widened from 62 to 80 pixels.
    edtInitiativeModifiersFinal->setGeometry(8 + 4 * kColumn, 26, 80, 24);
    // Signs between the columns: three "+" and then "=", each just to the right of its column's
    // edit.
    for (int i = 0; i < 4; ++i)
        label(this, QString(), i < 3 ? QStringLiteral("+") : QStringLiteral("="),
              QRect(8 + i * kColumn + 72, 30, 12, 16));
    // The base edit is read-only and not in this list, so only these three edits trigger a new
    // sum.
    for (plat::TEdit* e : {edtInitiativeModifiersModifier, edtInitiativeModifiersWeaponSpeed,
                           edtInitiativeModifiersDieRoll})
        e->OnChange = [this] { UpdateInitiativeResultsInformation(); };

    // One row per die button: its faces, object name and hint, the member that receives the
    // button, and the handler it calls.
    struct Die {
        int faces;
        const char* name;
        const char* hint;
        QToolButton** button;
        void (TfrmInitiativeModifiers::*handler)();
    };
    const Die dice[] = {
        {4, "spd1d4", "Four-sided dice.", &spd1d4, &TfrmInitiativeModifiers::spd1d4Click},
        {6, "spd1d6", "Six-sided dice.", &spd1d6, &TfrmInitiativeModifiers::spd1d6Click},
        {8, "spd1d8", "Eight-sided dice.", &spd1d8, &TfrmInitiativeModifiers::spd1d8Click},
        {10, "spd1d10", "Ten-sided dice.", &spd1d10, &TfrmInitiativeModifiers::spd1d10Click},
        {12, "spd1d12", "Twelve-sided dice.", &spd1d12, &TfrmInitiativeModifiers::spd1d12Click},
        {20, "spd1d20", "Twenty-sided dice.", &spd1d20, &TfrmInitiativeModifiers::spd1d20Click},
        {100, "spd1d100", "One hundred-sided dice.", &spd1d100, &TfrmInitiativeModifiers::spd1d100Click},
    };
    int x = 8;
    for (const Die& d : dice) {
        *d.button = dice::dieButton(QString::fromLatin1(d.name), d.faces, QString::fromLatin1(d.hint), this);
        (*d.button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        (*d.button)->setGeometry(x, 60, 36, 32);
        // The handler is copied out because d refers into the array dice, which is gone once the
        // constructor returns, so the lambda must not capture d by reference.
        const auto handler = d.handler;
        plat::onClick(*d.button, [this, handler] { (this->*handler)(); });
        // Buttons are 40 pixels apart from x = 8; after seven of them x = 288, so edtdN sits at
        // 292 and 1dN at 336.
        x += 40;
    }
    edtdN = dialogcontrols::edit(this, QStringLiteral("edtdN"), QRect(x + 4, 64, 40, 24));
    keyFilter(edtdN, 3);
    btn1dN = new QPushButton(QStringLiteral("1dN"), this);
    btn1dN->setObjectName(QStringLiteral("btn1dN"));
    btn1dN->setToolTip(QStringLiteral("N-sided dice."));
    btn1dN->setGeometry(x + 48, 63, 44, 26);
    plat::onClick(btn1dN, [this] { btn1dNClick(); });

    btnInitiativeModifiersOK =
        button(this, QStringLiteral("btnInitiativeModifiersOK"), QStringLiteral("OK"), QRect(160, 106, 75, 27));
    btnInitiativeModifiersOK->setDefault(true);
    btnInitiativeModifiersCancel =
        button(this, QStringLiteral("btnInitiativeModifiersCancel"), QStringLiteral("Cancel"), QRect(252, 106, 75, 27));
    CancelButton = btnInitiativeModifiersCancel;
    plat::onClick(btnInitiativeModifiersOK, [this] { btnInitiativeModifiersOKClick(); });
    plat::onClick(btnInitiativeModifiersCancel, [this] { btnInitiativeModifiersCancelClick(); });
}

void TfrmInitiativeModifiers::FormShow()
{
    Cancelled = true;
    plat::Randomize();
}

void TfrmInitiativeModifiers::UpdateInitiativeResultsInformation()
{
    // The final text is recomputed from all four texts as they stand; how they are parsed is up to
    // initiative::sum.
    edtInitiativeModifiersFinal->setText(QString::number(initiative::sum(
        edtInitiativeModifiersBase->Text(), edtInitiativeModifiersModifier->Text(),
        edtInitiativeModifiersWeaponSpeed->Text(), edtInitiativeModifiersDieRoll->Text())));
}

void TfrmInitiativeModifiers::rollDie(int faces)
{
    edtInitiativeModifiersDieRoll->setText(QString::number(plat::RollDie(faces)));
}

void TfrmInitiativeModifiers::spd1d4Click() { rollDie(4); }
void TfrmInitiativeModifiers::spd1d6Click() { rollDie(6); }
void TfrmInitiativeModifiers::spd1d8Click() { rollDie(8); }
void TfrmInitiativeModifiers::spd1d10Click() { rollDie(10); }
void TfrmInitiativeModifiers::spd1d12Click() { rollDie(12); }
void TfrmInitiativeModifiers::spd1d20Click() { rollDie(20); }
void TfrmInitiativeModifiers::spd1d100Click() { rollDie(100); }

void TfrmInitiativeModifiers::btn1dNClick()
{
    bool replaced = false;
    const int faces = dice::countOrOne(edtdN->Text(), &replaced);
    // The edit then shows the count that is actually rolled.
    if (replaced) edtdN->setText(QStringLiteral("1"));
    // 0 faces, and a negative number of faces, give 1.
    rollDie(faces);
}

void TfrmInitiativeModifiers::btnInitiativeModifiersOKClick()
{
    Cancelled = false;
    int value = 0;
    // A final text that is not an integer, such as "-" or "1-2", is set to "0", so after OK the
    // final edit holds an integer.
    if (!plat::TryStrToInt(edtInitiativeModifiersFinal->Text(), value))
        edtInitiativeModifiersFinal->setText(QStringLiteral("0"));
    Close();
}

void TfrmInitiativeModifiers::btnInitiativeModifiersCancelClick()
{
    // Answering no leaves the dialog open and Cancelled as it was.
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("Cancellation will interrupt initiative calculation for the current group "
                                       "member. Are you sure you really want to cancel initiative?")))
        return;
    Cancelled = true;
    Close(QDialog::Rejected);
}
