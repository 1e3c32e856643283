#pragma once
// What the advantage and the disadvantage editors and load dialogs share: the
// two kinds are built alike and differ in names, folder and texts.
#include "library/AdvantageFile.h"
#include "library/EditorPattern.h"
#include "library/LoadDialogPattern.h"

namespace lib {

// The texts and names of one kind.
struct AdvantageTexts {
    AdvantageKind Kind;
    QString Stem;        // "GURPSAdvantage": control names edt<Stem>Name ...
    QString KindWord;    // "advantage"
    QString Subject;     // "Advantage" ("Advantage name must be inserted.")
    QString LoadCommand; // "cmdLoadAdvantage"
    QString CaptionPrefix;

    static const AdvantageTexts& Advantage();
    static const AdvantageTexts& Disadvantage();
};

class TAdvantageEditorBase : public TRecordEditor {
public:
    TAdvantageEditorBase(const QString& componentName, const AdvantageTexts& texts, const EditorHandlers& handlers,
                         QWidget* parent);

    plat::TEdit* NameEdit;
    plat::TEdit* PointsEdit;
    plat::TComboBox* CategoryCombo;
    plat::TMemo* DescriptionMemo;
    QPushButton* OKButton;
    QPushButton* CancelBtn;

protected:
    // The record's name as the opener gave it.
    virtual QString RecordName() const = 0;
    // Prepares the window, reading the record through `load`.
    void preMDIRecord(const std::function<void()>& load);
    void loadRecord();
    bool saveRecord();
    void Validate(RecordChecks& checks) override;

    const AdvantageTexts& m_texts;
};

class TAdvantageLoadDialogBase : public TRecordLoadDialog {
public:
    // renameHandler: the dialog's named handler of its Rename button.
    TAdvantageLoadDialogBase(const QString& componentName, const QString& caption, const QString& label,
                             const QString& stem, const AdvantageTexts& texts, const LoadDialogHandlers& handlers,
                             plat::Handler renameHandler, QWidget* parent);

    QPushButton* RenameButton;
    // Gives the highlighted record a new name (input box, checks, rewrite).
    void renameClick();

protected:
    QString ListFolder() const override;
    QString RecordExt() const override { return m_texts.Kind.Ext; }

    const AdvantageTexts& m_texts;
};

} // namespace lib
