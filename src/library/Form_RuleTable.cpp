/*
 * Builds the rule document editor and moves one document between its file and the form. The
 * constructor lays out the name edit, the three kind buttons and a monospaced description memo,
 * and routes memo edits to memDescriptionChange through the change handler. PreMDI hands LoadRule
 * to the base editor's preMDI, then locks the kind buttons and clears Changed. LoadRule fills the
 * controls from the file named by RuleName and RuleKind. Validate and WriteRecord are the base
 * editor's check and write steps for OK.
 */
#include "library/Form_RuleTable.h"
#include "library/RuleDocumentFile.h"
#include "library/RuleKindButtons.h"
#include "platform/Paths.h"

TfrmRuleTable::TfrmRuleTable(QWidget* parent)
    : TRecordEditor(QStringLiteral("frmRuleTable"), QStringLiteral("cmdLoadRuleTable"), QStringLiteral("rule/table"),
                    parent)
{
    setFixedClientSize(794, 553);
    edtRuleName = plat::placed(new plat::TEdit(this), "edtRuleName", {64, 14, 420, 23});
    lib::ruleKindButtons(this, QStringLiteral("grpRuleKind"), QRect(500, 4, 282, 40), radRule01, radRule02, radRule03);
    // Rule is the default, so a new document has a kind before any file sets one.
    radRule01->setChecked(true);
    memRuleDescription = plat::placed(new plat::TMemo(this), "memRuleDescription", {12, 72, 770, 432});
    memRuleDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    memRuleDescription->setFont(fixed);
    addOkCancel(btnRuleOK, btnRuleCancel, QStringLiteral("Rule"), 619, 516, [this] { btnRuleOKClick(); },
                [this] { btnRuleCancelClick(); });
    addLabel(QStringLiteral("Name:"), edtRuleName, 12, 15, 50);
    addLabel(QStringLiteral("Description"), memRuleDescription, 12, 50, 200);

    setChangeHandler([this] { memRuleDescriptionChange(); });
    // Only the description is watched here; the name edit is handed to preMDI instead.
    watch(memRuleDescription);
}

void TfrmRuleTable::PreMDI()
{
    // The caption joins "RULE/TABLE" and RuleName with no separator.
    preMDI(QStringLiteral("RULE/TABLE") + RuleName, [this] { LoadRule(); }, edtRuleName);
    // The kind buttons are locked once the window opens, so the marker WriteRecord saves is the
    // one shown after loading; RuleKind alone still decides the file path in LoadRule and
    // WriteRecord.
    radRule01->setEnabled(false);
    radRule02->setEnabled(false);
    radRule03->setEnabled(false);
    // Cleared last, so a change signal raised while the controls were filled is not counted as a
    // user edit.
    Changed = false;
}

void TfrmRuleTable::LoadRule()
{
    const QString path = RuleDocumentFile::FilePath(dataFolder(), RuleName, RuleKind);
    // Nothing is read when RuleName is not a single safe path component or the file is missing;
    // the controls keep their defaults.
    if (!plat::isSafeComponent(RuleName) || !lib::recordFileFound(path)) return;
    const RuleDocumentFile d = RuleDocumentFile::read(plat::TextLines::read(path));
    edtRuleName->setText(d.Name);
    // A marker that maps to none of the three kinds leaves the Rule button from the constructor
    // checked.
    const QString kind = RuleDocumentFile::KindOfMarker(d.Marker);
    if (kind == QLatin1String("Rule")) radRule01->setChecked(true);
    else if (kind == QLatin1String("Table")) radRule02->setChecked(true);
    else if (kind == QLatin1String("Other")) radRule03->setChecked(true);
    lib::setDescription(memRuleDescription, d.Text);
}

void TfrmRuleTable::Validate(lib::RecordChecks& checks)
{
    const QString name = edtRuleName->Text();
    checks.required(name.isEmpty(), QStringLiteral("Rule/Table name must be inserted."), edtRuleName);
    checks.check(!lib::usableName(name), lib::nameRuleMessage(QStringLiteral("Rule/Table name")), edtRuleName);
}

bool TfrmRuleTable::WriteRecord()
{
    const QString target = RuleDocumentFile::FilePath(dataFolder(), edtRuleName->Text(), RuleKind);
    // The target built from the edited name is compared with the file opened under RuleName; when
    // refuseOtherRecord says so, nothing is written and OK fails.
    if (lib::refuseOtherRecord(target, RuleDocumentFile::FilePath(dataFolder(), RuleName, RuleKind),
                               QStringLiteral("rule/table"), edtRuleName->Text()))
        return false;
    RuleDocumentFile d;
    d.Name = edtRuleName->Text();
    // Table wins over Other, and with neither checked the marker falls back to Rule.
    d.Marker = RuleDocumentFile::MarkerOf(radRule02->isChecked()   ? QStringLiteral("Table")
                                          : radRule03->isChecked() ? QStringLiteral("Other")
                                                                   : QStringLiteral("Rule"));
    d.Text = lib::descriptionLines(memRuleDescription);
    return lib::writeRecordLines(target, d.write());
}
