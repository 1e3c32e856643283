#pragma once
// Character files and a started main window for the character sheet tests.
#include "support/Printers.h"
#include "game/MemberPlayValues.h"
#include "library/EquipmentFile.h"
#include "library/EditorPatternHarness.h"
#include "library/EquipmentTestData.h"
#include "platform/Numbers.h"
#include "sheets/CharacterFile.h"
#include "sheets/Form_Character.h"

#include <QTest>

namespace cf = characterfile;

// The helpers live in a namespace of their own: other sheets' test headers
// define helpers of the same names, and inline twins would be merged at link time.
namespace chartest {

// A character whose every checked value is valid.
inline cf::CharacterFile validCharacter(const QString& name)
{
    cf::CharacterFile f;
    const QList<QPair<int, QString>> values{
        {cf::Name, name},           {cf::Race, "Human"},         {cf::Class, "Fighter"},
        {cf::Level, "3"},           {cf::Gender, "Male"},        {cf::Age, "30"},
        {cf::Alignment, "Neutral"}, {cf::Size, "Medium"},        {cf::Dimensions, "1.8 m"},
        {cf::Weight, "80"},         {cf::TotalLife, "20"},       {cf::CurrentLife, "20"},
        {cf::StunDamage, "0"},      {cf::Experience, "3000"},    {cf::NextLevelExperience, "6000"},
        {cf::MovementGround, "12"}, {cf::MovementWater, "6"},    {cf::MovementAir, "0"},
        {cf::MovementClimb, "3"},   {cf::MovementBurrow, "0"},   {cf::MovementPhasing, "0"},
        {cf::BaseArmorClass, "10"}, {cf::ArmorClassModifier, "0"}, {cf::ModifiedArmorClass, "10"},
        {cf::Initiative, "5"},      {cf::InitiativeModifier, "0"}, {cf::Attacks, "1"},
        {cf::MeleeModifier, "0"},   {cf::RangedModifier, "0"},   {cf::TotalShieldPoints, "0"},
        {cf::CurrentShieldPoints, "0"}, {cf::ShieldRegeneration, "0"}, {cf::MaxCarriableWeight, "100"},
        {cf::CarriedWeight, "0"},   {cf::CoinWeight, "0"}};
    for (const auto& [n, v] : values) f.setLine(n, v);
    const char* const captions[] = {"Platinum coins", "Gold coins", "Electrum coins", "Silver coins", "Copper coins"};
    for (int k = 1; k <= cf::CoinKinds; ++k) {
        f.setLine(cf::carriedCoinLine(k), QLatin1String(captions[k - 1]));
        f.setLine(cf::carriedCoinLine(k) + 1, "0");
        f.setLine(cf::uncarriedCoinLine(k), QLatin1String(captions[k - 1]));
        f.setLine(cf::uncarriedCoinLine(k) + 1, "0");
    }
    return f;
}

struct SheetApp : LibraryApp {
    SheetApp() : LibraryApp(QStringLiteral("Tavorin"))
    {
        plat::setDecimalSeparator(QLatin1Char('.'));
        placeholder = jpegOf(Qt::gray);
        pf.writeBytes(QStringLiteral("Graphics/NoImage_Large.jpg"), placeholder);
    }
    void writeCharacter(const cf::CharacterFile& f) const
    {
        write(QStringLiteral("Characters/") + f.line(cf::Name) + QStringLiteral(".chr"), f.toLines());
    }
    void item(const QString& category, const QString& name, const QList<QPair<int, QString>>& set = {}) const
    {
        write(QStringLiteral("Equipment/") + category + QLatin1Char('/') + name + QStringLiteral(".equ"),
              builtinItem(name, category, set));
    }
    QStringList character(const QString& name) const { return read(QStringLiteral("Characters/") + name + ".chr"); }
    // Opens a sheet as the group window's opener does.
    TfrmCharacter* openSheet(const QString& name)
    {
        auto* s = new TfrmCharacter;
        s->AppFolder = frm->Game.AppFolder;
        s->RuleSystem = frm->Game.RuleSystem;
        s->CharacterName = name;
        s->PlayValues = memberplay::playValuesSource(frm->Game);
        frm->addChild(s);
        s->PreMDI();
        return s;
    }
    QByteArray placeholder;
};

template <class T = plat::TEdit>
T* ctl(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Shows the page that holds a control, as a click on its tab does.
inline void showPageOf(TfrmCharacter* s, QWidget* w)
{
    for (int i = 0; i < s->tabTabSheet->count(); ++i)
        if (s->tabTabSheet->widget(i)->isAncestorOf(w)) s->tabTabSheet->setCurrentIndex(i);
}

// Types a text into an edit or an editable combo box as a user does: the
// old text is selected and replaced key by key, then the focus moves on.
inline void typeText(QWidget* w, const QString& text)
{
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

} // namespace chartest
using namespace chartest;
