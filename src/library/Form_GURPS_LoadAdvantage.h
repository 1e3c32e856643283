/*
 * Declares the GURPS advantage load dialog over lib::TAdvantageLoadDialogBase. The constructor
 * passes its object name, captions and the advantage texts, four handlers for list click,
 * double-click, OK and cancel, and a separate rename handler. Reference members show the base's
 * list and buttons under this window's names, and each handler forwards to the base method of the
 * same role.
 */
#pragma once
#include "library/AdvantageEditor.h"

// "LOAD ADVANTAGE": lists the advantages and renames them.
class TfrmGURPSLoadAdvantage : public lib::TAdvantageLoadDialogBase {
public:
    // The rename handler is passed apart from the four-handler group.
    explicit TfrmGURPSLoadAdvantage(QWidget* parent = nullptr)
        : TAdvantageLoadDialogBase(QStringLiteral("frmGURPSLoadAdvantage"), QStringLiteral("LOAD ADVANTAGE"),
                                   QStringLiteral("Available advantages:"), QStringLiteral("LoadAdvantage"),
                                   lib::AdvantageTexts::Advantage(),
                                   {[this] { lstLoadAdvantageClick(); }, [this] { lstLoadAdvantageDblClick(); },
                                    [this] { btnLoadAdvantageOKClick(); }, [this] { btnLoadAdvantageCancelClick(); }},
                                   [this] { btnLoadAdvantageRenameClick(); }, parent)
    {
    }

    plat::TListBox*& lstLoadAdvantage = List;
    QPushButton*& btnLoadAdvantageOK = OKButton;
    QPushButton*& btnLoadAdvantageCancel = CancelBtn;
    QPushButton*& btnLoadAdvantageRename = RenameButton;

    void lstLoadAdvantageClick() { listClick(); }
    void lstLoadAdvantageDblClick() { listDblClick(); }
    void btnLoadAdvantageOKClick() { okClick(); }
    void btnLoadAdvantageCancelClick() { cancelClick(); }
    void btnLoadAdvantageRenameClick() { renameClick(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
};
