/*
 * Holds what the spell editors share. The constructor ties edits to the changed flag,
 * openingControls stores the widgets the opening step needs, and PreMDI uses them. openingControls
 * must be called before PreMDI, because PreMDI dereferences the three stored pointers, which start
 * as null.
 */
#include "library/SpellEditor.h"
#include "library/SpellFile.h"
#include "platform/FileSystem.h"

namespace lib {

TSpellEditor::TSpellEditor(const QString& componentName, const QString& captionPrefix, QWidget* parent)
    : TRecordEditor(componentName, QStringLiteral("cmdLoadSpell"), QStringLiteral("spell"), parent),
      m_captionPrefix(captionPrefix)
{
    // Every change reported to the editor goes through SpellChange, which marks the record
    // changed.
    setChangeHandler([this] { SpellChange(); });
}

void TSpellEditor::openingControls(plat::TComboBox* classList, plat::TEdit* name, plat::TMemo* description)
{
    m_classList = classList;
    m_name = name;
    m_description = description;
}

void TSpellEditor::PreMDI()
{
    // The list is cleared first, so opening the editor again does not add the class folder names
    // twice.
    m_classList->clearAll();
    m_classList->addItems(plat::listFolders(SpellFile::SpellsFolder(dataFolder())));
    preMDI(m_captionPrefix + SpellName, [this] { LoadSpell(); }, m_name);
    m_description->setFocus();
}

void TSpellEditor::keyChecks(RecordChecks& checks, const QString& text, const QString& subject, QWidget* control)
{
    checks.required(text.isEmpty(), subject + QStringLiteral(" must be inserted."), control);
    // true selects the name rule that allows the hyphen, the same flag NameValidity passes.
    checks.check(!usableName(text, true), nameRuleMessage(subject, true), control);
}

} // namespace lib
