#pragma once
// A shown main window on a temporary program folder with creature records,
// and the user's actions on the creature sheets: typing, leaving a field,
// dragging one row onto another.
#include "support/Printers.h"
#include "library/EditorPatternHarness.h"
#include "sheets/ColouredTabSheet.h"
#include "sheets/CreatureFile.h"
#include "sheets/Form_LoadCreature.h"
#include "sheets/GURPSCreatureFile.h"

#include <QApplication>
#include <QMap>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <ostream>

struct CreatureApp : LibraryApp {
    explicit CreatureApp(const QString& system = QStringLiteral("Tavorin")) : LibraryApp(system)
    {
        frm->resize(1300, 1000);
        frm->show();
        QApplication::setActiveWindow(frm.get());
    }
    // Creatures > Load..., choosing `name` with a click and OK.
    template <class S>
    S* openThroughMenu(const QString& name)
    {
        open<TfrmLoadCreature>(frm->cmdLoadCreature, [name](TfrmLoadCreature* d) {
            clickItem(d->lstLoadCreature, name);
            d->btnLoadCreatureOK->click();
        });
        return window<S>();
    }
};

// `count` empty lines with the given values (line numbers from 1).
inline QStringList creatureLines(int count, const QMap<int, QString>& values, const QList<QStringList>& sections = {})
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << values.value(i);
    for (int s = 0; s < 5; ++s) lines << creaturefile::markers().at(s) << sections.value(s);
    return lines;
}

// A built-in creature that passes every check.
inline QMap<int, QString> validCreature(const QString& name)
{
    using namespace creaturefile;
    QMap<int, QString> v{{Name, name},           {ClimateTerrain, "Cold marshes"}, {Alignment, "Neutral evil"},
                         {Frequency, "Uncommon"}, {MaxAppearing, "6"},             {Size, "Medium"},
                         {ExperienceValue, "65"}, {MovementGround, "18"},          {MovementWater, "4"},
                         {MovementWaterClass, "D"}, {MovementAir, "0"},            {MovementClimb, "0"},
                         {MovementBurrow, "0"},   {MovementPhasing, "0"},          {Strength, "14"},
                         {StrengthModifier, "1"}, {ArmorClass, "7"},               {HitDice, "2"},
                         {HitDiceModifier, "1"},  {Initiative, "3"},               {Morale, "55"},
                         {Attacks, "1"},          {MeleeModifier, "0"},            {RangedModifier, "0"},
                         {ShieldPoints, "0"},     {ShieldRegeneration, "0"},       {SpellClass, "Druid"}};
    v[attackRowLine(1)] = "Bite";
    v[attackRowLine(1) + 1] = "70";
    v[attackRowLine(2)] = "Claw";
    v[attackRowLine(2) + 1] = "30";
    v[skillRowLine(1)] = "Herb Lore";
    v[skillRowLine(1) + 1] = "3";
    v[skillRowLine(3)] = "Night Watch";
    v[skillRowLine(3) + 1] = "2";
    v[skillRowLine(3) + 2] = "at dusk";
    v[spellRowLine(1, 1)] = "2";
    v[spellRowLine(1, 1) + 1] = "Earth - Stone Grip";
    return v;
}

// A GURPS creature that passes every check.
inline QMap<int, QString> validGURPSCreature(const QString& name)
{
    using namespace gurpscreaturefile;
    QMap<int, QString> v{{Name, name},         {Frequency, "Common"},   {MaxAppearing, "3"},   {Size, "Small"},
                         {HitPoints, "9"},     {Fatigue, "10"},         {Speed, "6"},          {Move, "7"},
                         {MovementGround, "7"}, {MovementWater, "0"},   {MovementAir, "14"},   {MovementAirClass, "B"},
                         {MovementClimb, "0"}, {MovementBurrow, "0"},   {MovementPhasing, "0"}, {Strength, "6"},
                         {Dexterity, "13"},    {Health, "11"},          {Perception, "14"},    {DamageResistance, "1"},
                         {Dodge, "9"},         {SpellClass, "Hedge Magic"}};
    v[attackRowLine(1)] = "Peck";
    v[attackRowLine(1) + 1] = "80";
    v[attackRowLine(2)] = "Wing buffet";
    v[attackRowLine(2) + 1] = "20";
    v[advantageRowLine(1)] = "Night Vision";
    v[advantageRowLine(1) + 1] = "3";
    v[disadvantageRowLine(4)] = "Curious";
    v[disadvantageRowLine(4) + 1] = "-5";
    v[disadvantageRowLine(4) + 2] = "about shiny things";
    v[skillRowLine(1)] = "Tracking";
    v[collegeLine(1)] = "Fire";
    v[collegeRowLine(1, 1)] = "1";
    v[collegeRowLine(1, 1) + 1] = "Spark";
    return v;
}

// The pages of a sheet's page control.
inline QList<sheets::TTabSheet*> pagesOf(QTabWidget* tabs)
{
    QList<sheets::TTabSheet*> pages;
    for (int i = 0; i < tabs->count(); ++i)
        if (auto* p = dynamic_cast<sheets::TTabSheet*>(tabs->widget(i))) pages << p;
    return pages;
}

// Brings the page that holds a field to the front with a click on its tab.
inline void reachField(QWidget* field)
{
    for (QWidget* w = field; w && w->parentWidget(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs || tabs->currentWidget() == w) continue;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(w)).center());
    }
}

// Types a text into an edit (replacing what it held) and leaves it with Tab.
inline void typeText(QLineEdit* e, const QString& text)
{
    reachField(e);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Types into an editable combo box and leaves it.
inline void typeText(plat::TComboBox* c, const QString& text)
{
    typeText(c->lineEdit(), text);
}

// The widget the mouse acts on for a control (an editable combo's edit).
inline QWidget* mouseTarget(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        if (c->lineEdit()) return c->lineEdit();
    return w;
}

// Clicks into a memo at its end and types.
inline void typeAtEnd(plat::TMemo* m, const QString& text)
{
    reachField(m);
    m->setFocus();
    QTest::keyClick(m, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m, text);
}

// Presses the mouse on `from`, moves it and lets go over `to`.
inline void dragOnto(QWidget* from, QWidget* to)
{
    QWidget* src = mouseTarget(from);
    QWidget* dst = mouseTarget(to);
    const QPoint start = src->rect().center();
    QTest::mousePress(src, Qt::LeftButton, {}, start);
    QTest::mouseMove(src, start + QPoint(12, 6));
    const QPoint end = src->mapFromGlobal(dst->mapToGlobal(dst->rect().center()));
    QTest::mouseMove(src, end);
    QTest::mouseRelease(src, Qt::LeftButton, {}, end);
}
