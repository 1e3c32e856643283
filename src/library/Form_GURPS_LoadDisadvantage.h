/*
 * Declares the disadvantage load dialog as a thin layer over lib::TAdvantageLoadDialogBase. The
 * constructor hands the base its captions, the disadvantage texts and lambdas for list click,
 * double click, OK, Cancel and Rename. Each lambda calls a named handler that forwards to the
 * base's listClick, listDblClick, okClick, cancelClick or renameClick. The widget members are
 * reference aliases of the base's List and button pointers, so they follow any change the base
 * makes to them.
 */
#pragma once
#include "library/AdvantageEditor.h"

// "LOAD DISADVANTAGE": lists the disadvantages and renames them.
class TfrmGURPSLoadDisadvantage : public lib::TAdvantageLoadDialogBase {
public:
    explicit TfrmGURPSLoadDisadvantage(QWidget* parent = nullptr)
        : TAdvantageLoadDialogBase(QStringLiteral("frmGURPSLoadDisadvantage"), QStringLiteral("LOAD DISADVANTAGE"),
                                   QStringLiteral("Available disadvantages:"), QStringLiteral("LoadDisadvantage"),
                                   lib::AdvantageTexts::Disadvantage(),
                                   {[this] { lstLoadDisadvantageClick(); }, [this] { lstLoadDisadvantageDblClick(); },
                                    [this] { btnLoadDisadvantageOKClick(); }, [this] { btnLoadDisadvantageCancelClick(); }},
                                   [this] { btnLoadDisadvantageRenameClick(); }, parent)
    {
    }

    plat::TListBox*& lstLoadDisadvantage = List;
    QPushButton*& btnLoadDisadvantageOK = OKButton;
    QPushButton*& btnLoadDisadvantageCancel = CancelBtn;
    QPushButton*& btnLoadDisadvantageRename = RenameButton;

    void lstLoadDisadvantageClick() { listClick(); }
    void lstLoadDisadvantageDblClick() { listDblClick(); }
    void btnLoadDisadvantageOKClick() { okClick(); }
    void btnLoadDisadvantageCancelClick() { cancelClick(); }
    void btnLoadDisadvantageRenameClick() { renameClick(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
};
