/*
 * Builds the dice bag window: seven rows for fixed dice, each with a count box, a die button and a
 * read-only sum box, then a row for dice with a chosen number of faces and an OK button. Each
 * button parses its count, resets a bad entry to 1 and writes the sum from plat::RollDice.
 * FormShow resets every box on each opening, and FormClose turns the frame's dice bag command back
 * on.
 */
#include "shell/Form_Dice.h"
#include "game/DiceRoll.h"
#include "platform/Random.h"
#include "play/DiceIcons.h"

#include <QToolButton>

TfrmDice::TfrmDice(QWidget* parent) : TMdiChild(QStringLiteral("frmDice"), parent)
{
    setWindowTitle(QStringLiteral("DICE BAG"));
    HasCloseBox = false;
    setFixedClientSize(ClientWidth, ClientHeight);

    // A maxLength of 0 leaves the box's default length. Read-only sum boxes take focus only by a
    // click, so tabbing passes over them.
    auto edit = [this](const QString& name, int x, int y, int w, int maxLength, bool readOnly) {
        auto* e = new plat::TEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 24);
        if (maxLength > 0) e->setMaxLength(maxLength);
        e->setReadOnly(readOnly);
        if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    struct Row {
        int faces;
        const char* suffix;
        const char* hint;
        plat::TEdit** count;
        QToolButton** button;
        plat::TEdit** result;
        void (TfrmDice::*handler)();
    };
    // Each row points at the members it fills, so one loop builds all seven rows and wires each
    // button to its own handler.
    const Row rows[] = {
        {4, "1d4", "Four-sided dice.", &edt1d4, &spd1d4, &edtRes1d4, &TfrmDice::spd1d4Click},
        {6, "1d6", "Six-sided dice.", &edt1d6, &spd1d6, &edtRes1d6, &TfrmDice::spd1d6Click},
        {8, "1d8", "Eight-sided dice.", &edt1d8, &spd1d8, &edtRes1d8, &TfrmDice::spd1d8Click},
        {10, "1d10", "Ten-sided dice.", &edt1d10, &spd1d10, &edtRes1d10, &TfrmDice::spd1d10Click},
        {12, "1d12", "Twelve-sided dice.", &edt1d12, &spd1d12, &edtRes1d12, &TfrmDice::spd1d12Click},
        {20, "1d20", "Twenty-sided dice.", &edt1d20, &spd1d20, &edtRes1d20, &TfrmDice::spd1d20Click},
        {100, "1d100", "One hundred-sided dice.", &edt1d100, &spd1d100, &edtRes1d100, &TfrmDice::spd1d100Click},
    };
    int y = 8;
    for (const Row& r : rows) {
        const QString suffix = QString::fromLatin1(r.suffix);
        *r.count = edit(QStringLiteral("edt") + suffix, 8, y, 26, 2, false);
        *r.button = dice::dieButton(QStringLiteral("spd") + suffix, r.faces, QString::fromLatin1(r.hint), this);
        (*r.button)->setIconSize(QSize(18, 18));
        (*r.button)->setGeometry(38, y - 2, 66, 28);
        *r.result = edit(QStringLiteral("edtRes") + suffix, 108, y, 46, 0, true);
        // Copied out of the row so the lambda holds the member-function pointer itself, not a
        // reference into the local array, which ends with the constructor.
        const auto handler = r.handler;
        plat::onClick(*r.button, [this, handler] { (this->*handler)(); });
        // Rows are 32 px apart from y 8: the N row lands at 232 and OK at 266, with its bottom at
        // 293, inside the 305 px client height.
        y += 32;
    }
    edt1dN = edit(QStringLiteral("edt1dN"), 8, y, 26, 2, false);
    edtdN = edit(QStringLiteral("edtdN"), 40, y, 30, 3, false);
    btn1dN = new QPushButton(QStringLiteral("1dN"), this);
    btn1dN->setObjectName(QStringLiteral("btn1dN"));
    btn1dN->setGeometry(72, y - 1, 32, 26);
    btn1dN->setToolTip(QStringLiteral("N-sided dice."));
    plat::onClick(btn1dN, [this] { btn1dNClick(); });
    edtRes1dN = edit(QStringLiteral("edtRes1dN"), 108, y, 46, 0, true);

    btnDiceBagOK = new QPushButton(QStringLiteral("OK"), this);
    btnDiceBagOK->setObjectName(QStringLiteral("btnDiceBagOK"));
    btnDiceBagOK->setGeometry(44, y + 34, 75, 27);
    plat::onClick(btnDiceBagOK, [this] { btnDiceBagOKClick(); });
}

void TfrmDice::FormShow()
{
    for (plat::TEdit* count : {edt1d4, edt1d6, edt1d8, edt1d10, edt1d12, edt1d20, edt1d100, edt1dN, edtdN})
        count->setText(QStringLiteral("1"));
    for (plat::TEdit* result :
         {edtRes1d4, edtRes1d6, edtRes1d8, edtRes1d10, edtRes1d12, edtRes1d20, edtRes1d100, edtRes1dN})
        result->clear();
    // The program's generator is seeded once; this only makes sure it is.
    plat::Randomize();
}

void TfrmDice::throwRow(plat::TEdit* count, int faces, plat::TEdit* result)
{
    bool replaced = false;
    // A replaced entry is set back to "1", so the box shows the count that was thrown.
    const int n = dice::countOrOne(count->Text(), &replaced);
    if (replaced) count->setText(QStringLiteral("1"));
    result->setText(QString::number(plat::RollDice(n, faces)));
}

void TfrmDice::spd1d4Click() { throwRow(edt1d4, 4, edtRes1d4); }
void TfrmDice::spd1d6Click() { throwRow(edt1d6, 6, edtRes1d6); }
void TfrmDice::spd1d8Click() { throwRow(edt1d8, 8, edtRes1d8); }
void TfrmDice::spd1d10Click() { throwRow(edt1d10, 10, edtRes1d10); }
void TfrmDice::spd1d12Click() { throwRow(edt1d12, 12, edtRes1d12); }
void TfrmDice::spd1d20Click() { throwRow(edt1d20, 20, edtRes1d20); }
void TfrmDice::spd1d100Click() { throwRow(edt1d100, 100, edtRes1d100); }

void TfrmDice::btn1dNClick()
{
    bool replaced = false;
    // Parsed here only to reset a bad count box; throwRow parses it again for the throw.
    dice::countOrOne(edt1dN->Text(), &replaced);
    if (replaced) edt1dN->setText(QStringLiteral("1"));
    // The faces box gets the same reset before its value is used.
    const int faces = dice::countOrOne(edtdN->Text(), &replaced);
    if (replaced) edtdN->setText(QStringLiteral("1"));
    // A die of 0 faces (or a negative number of faces) gives 1 on every throw.
    throwRow(edt1dN, faces, edtRes1dN);
}

void TfrmDice::btnDiceBagOKClick()
{
    // The window is closed by the frame, not by the window itself.
    Frame->CloseActiveChild(this);
}

void TfrmDice::FormClose()
{
    // Turns the cmdDiceBag command back on; this is skipped when no frame is set.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdDiceBag"), true);
}
