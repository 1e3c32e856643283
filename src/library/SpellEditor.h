#pragma once
// What the spell editors of both rule systems share: the keys of the spell
// opened and of the spell as read, the opening (the class list of the Spells
// folder, the file read, the focus in the description), the checks of a key
// that becomes part of a path, and the OK step's writing through SaveSpell.
#include "library/EditorPattern.h"

namespace lib {

class TSpellEditor : public TRecordEditor {
public:
    // The class and name of the spell to open, set by the opener.
    QString SpellClass;
    QString SpellName;
    // Class and name as read from the file.
    QString LoadedClass;
    QString LoadedName;

    void PreMDI();
    virtual void LoadSpell() = 0;
    // Writes the spell, moving it when its folder changed; false keeps the
    // window open.
    virtual bool SaveSpell() = 0;
    // The file the editor was opened on (named by the opener's keys).
    virtual QString OpenedFile() const = 0;
    void SpellChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name, true); }
    static bool IsDirectoryEmpty(const QString& folder) { return lib::IsDirectoryEmpty(folder); }

protected:
    // captionPrefix: what the caption shows before the spell's name.
    TSpellEditor(const QString& componentName, const QString& captionPrefix, QWidget* parent);
    // The class list, the name edit and the description the opening uses.
    void openingControls(plat::TComboBox* classList, plat::TEdit* name, plat::TMemo* description);
    // "<subject> must be inserted." when empty; the name rule with the hyphen.
    static void keyChecks(RecordChecks& checks, const QString& text, const QString& subject, QWidget* control);
    bool WriteRecord() override { return SaveSpell(); }

private:
    QString m_captionPrefix;
    plat::TComboBox* m_classList = nullptr;
    plat::TEdit* m_name = nullptr;
    plat::TMemo* m_description = nullptr;
};

} // namespace lib
