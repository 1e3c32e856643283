// The group window's travel media, transports, forced rates and weapons in
// hand, and the group's movement rate that follows them.
#include "play/Form_Group.h"
#include "game/CurrentGame.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "play/GroupRules.h"
#include "play/GroupWindowHost.h"
#include "play/WorldMapView.h"

#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The equipment file of a transport or weapon; empty when there is none.
QString itemFile(const QString& appFolder, const QString& ruleSystem, const QString& category, const QString& name)
{
    // A blank name never reaches filePath.
    if (name.isEmpty()) return QString();
    const QString file = equipment::filePath(appFolder, ruleSystem, category, name);
    // A non-empty result always names a file that exists, so callers treat empty as no such item.
    return !file.isEmpty() && plat::fileExists(file) ? file : QString();
}

// An empty rate line counts as 0: "" gives 0 and "12" gives 12.
int rateOr0(const QString& text)
{
    return text.isEmpty() ? 0 : plat::StrToInt(text);
}

// Any text that is not a whole number counts as 0, so the negative checks catch only a typed
// negative number.
int numberIn(const plat::TEdit* edit)
{
    int v = 0;
    return plat::TryStrToInt(edit->Text(), v) ? v : 0;
}

enum class Medium { Ground, Water, Air, Underground };

} // namespace

// Sets the group's movement rate from its members when the group's transport has no file, then
// recomputes the estimated travel time on the group's world map when there is one. When there is a
// transport, the rate already shown is kept.
void TfrmGroup::RecalculateGroupMovementRate()
{
    // A panel being refilled asks once, when it is done.
    if (m_fillDepth > 0) {
        m_rateWanted = true;
        return;
    }
    if (!hasGroup()) return;
    Group& g = group();
    WorldMapView* map = groupWorldMap();
    if (itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), cmbGroupTransport->Text()).isEmpty()) {
        // Without a transport the group goes at the pace of its slowest member.
        qint64 slowest = 999999;
        for (int j = 0; j < g.Members.size(); ++j) {
            const GroupMember& m = g.Members.at(j);
            qint64 rate = m.MovementRate;
            // A member's forced rate beats everything. Otherwise the map recalculates the member's
            // rate, and without a map the stored MovementRate is used. Members at 12, 9 and forced
            // 6 give 6.
            if (m.ForcedMovementRate != -1) rate = m.ForcedMovementRate;
            else if (map)
                rate = map->RecalculateMemberMovement(GroupIndex, j, g.Weather,
                                                      chkGroupTerrainAffectsMovement->isChecked());
            slowest = std::min(slowest, rate);
        }
        const int rate = g.Members.isEmpty() ? 0 : int(slowest);
        edtGroupMovementRate->setText(QString::number(rate));
        g.MovementRate = rate;
        // Without a transport the group has no medium to choose, so the header's medium buttons
        // are disabled.
        for (QToolButton* b : {spdGroupOnGround, spdGroupOnWater, spdGroupOnAir, spdGroupOnUnderground})
            b->setEnabled(false);
    }
    // Only the shown text is reset here; g.MovementRate keeps its value.
    if (numberIn(edtGroupMovementRate) < 0) edtGroupMovementRate->setText(QStringLiteral("0"));
    if (map) {
        map->RecalculateGroupEstimatedMovementTime(GroupIndex, g.Weather, g.TerrainAffectsMovement);
        edtGroupEstimatedMovementTime->setText(group().EstimatedMovementTime);
    }
}

// Does nothing without a group or a world map. A negative rate is set to 0 in both the edit and
// the record before the travel time is recomputed.
void TfrmGroup::GroupMovementRateChange()
{
    if (!hasGroup()) return;
    WorldMapView* map = groupWorldMap();
    if (!map) return;
    Group& g = group();
    if (numberIn(edtGroupMovementRate) < 0) {
        g.MovementRate = 0;
        edtGroupMovementRate->setText(QStringLiteral("0"));
    }
    map->RecalculateGroupEstimatedMovementTime(GroupIndex, g.Weather, g.TerrainAffectsMovement);
    edtGroupEstimatedMovementTime->setText(group().EstimatedMovementTime);
}

// Handles a change of the group's transport. A name without an equipment file is kept as typed,
// and the rate falls back to the members' pace. A real transport sets the group's rates, capacity
// and load flag from its file, and the group starts on the ground at the transport's ground rate.
void TfrmGroup::cmbGroupTransportChange()
{
    if (!hasGroup()) return;
    Group& g = group();
    const QString name = cmbGroupTransport->Text();
    const QString file = itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), name);
    if (file.isEmpty()) {
        g.Transport = name;
        cmbGroupTransport->setToolTip(QString());
        RecalculateGroupMovementRate();
        for (QToolButton* b : {spdGroupOnGround, spdGroupOnWater, spdGroupOnAir, spdGroupOnUnderground})
            b->setEnabled(false);
        GroupMovementRateChange();
        return;
    }
    // Choosing a transport ends a forced rate.
    {
        // The blocker keeps the edit's signals quiet for this cleared text. Without it the
        // forced-rate handler would run on empty text, and that handler calls back into this
        // method.
        const QSignalBlocker quiet(edtGroupForcedMovementRate);
        edtGroupForcedMovementRate->setText(QString());
    }
    g.ForcedMovementRate = -1;
    g.Transport = name;
    const TransportLines t = transportLinesOf(plat::TextLines::read(file), RuleSystem == QLatin1String("GURPS"));
    g.TransportGroundRate = rateOr0(t.ground);
    g.TransportUndergroundRate = rateOr0(t.burrow);
    g.TransportWaterRate = rateOr0(t.water);
    g.TransportAirRate = rateOr0(t.air);
    // Unlike the four rates, the capacity gets no empty-line check.
    g.TransportCapacity = plat::StrToInt(t.maxWeight);
    g.LoadAffectsMovement = t.loadAffectsMovement;

    for (QToolButton* b : {spdGroupOnGround, spdGroupOnWater, spdGroupOnAir, spdGroupOnUnderground})
        b->setEnabled(true);
    spdGroupOnGround->setChecked(true);
    g.OnGround = true;
    g.OnWater = g.OnAir = g.OnUnderground = false;

    int rate = g.TransportGroundRate;
    if (g.LoadAffectsMovement) {
        double load = 0;
        // The load is the sum of every member's own, carried and transport weight, set against the
        // transport's capacity to scale its ground rate.
        for (const GroupMember& m : g.Members) load += m.Weight + m.CarriedWeight + m.TransportWeight;
        rate = grouprules::rateWithFactor(g.TransportGroundRate, grouprules::groupTransportFactor(load, g.TransportCapacity));
    }
    edtGroupMovementRate->setText(QString::number(rate));
    g.MovementRate = rate;
    GroupMovementRateChange();
    cmbGroupTransport->setToolTip(QStringLiteral("Ground movement: %1\nWater movement: %2\nAir movement: %3\n"
                                                 "Undeground movement: %4")
                                      .arg(g.TransportGroundRate)
                                      .arg(g.TransportWaterRate)
                                      .arg(g.TransportAirRate)
                                      .arg(g.TransportUndergroundRate));
}

// Clearing the forced rate reruns the transport change to restore the transport's rate. Both paths
// of that change already refresh the travel time, so only a typed rate needs the extra call.
void TfrmGroup::edtGroupForcedMovementRateChange()
{
    if (!hasGroup()) return;
    const QString text = edtGroupForcedMovementRate->Text();
    if (!text.isEmpty()) {
        group().ForcedMovementRate = plat::StrToInt(text);
    } else {
        group().ForcedMovementRate = -1;
        cmbGroupTransportChange();
    }
    RecalculateGroupMovementRate();
    if (!text.isEmpty()) GroupMovementRateChange();
}

void TfrmGroup::cmbGroupTransportDblClick()
{
    // Nothing opens for a name without an equipment file.
    const QString name = cmbGroupTransport->Text();
    if (!itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), name).isEmpty())
        Host->openEquipmentEditor(name, QStringLiteral("TRANSPORT"));
}

void TfrmGroup::chkGroupTerrainAffectsMovementClick()
{
    if (!hasGroup()) return;
    group().TerrainAffectsMovement = chkGroupTerrainAffectsMovement->isChecked();
    RecalculateGroupMovementRate();
}

void TfrmGroup::spdGroupIsLostClick()
{
    if (!hasGroup()) return;
    // One of the three status buttons is down at most.
    if (spdGroupIsLost->isChecked()) {
        spdGroupEvents->setChecked(false);
        spdGroupForceRandomEncounter->setChecked(false);
    }
    // Releasing the lost button leaves the other two status buttons as they are.
    group().IsLost = spdGroupIsLost->isChecked();
}

namespace {

// A member's own rate of a medium.
int ownRate(const GroupMember& m, Medium medium)
{
    // The underground medium reads the member's BurrowMovement. The trailing 0 is reached only for
    // a value outside the four listed.
    switch (medium) {
    case Medium::Ground: return m.GroundMovement;
    case Medium::Water: return m.WaterMovement;
    case Medium::Air: return m.AirMovement;
    case Medium::Underground: return m.BurrowMovement;
    }
    return 0;
}

// The rate of a medium of the transport of a group or of a member.
template <class Record>
int transportRate(const Record& r, Medium medium)
{
    switch (medium) {
    case Medium::Ground: return r.TransportGroundRate;
    case Medium::Water: return r.TransportWaterRate;
    case Medium::Air: return r.TransportAirRate;
    case Medium::Underground: return r.TransportUndergroundRate;
    }
    return 0;
}

// The medium a group or a member travels on: that one, and none of the others.
template <class Record>
void setMedium(Record& r, Medium medium)
{
    r.OnGround = medium == Medium::Ground;
    r.OnWater = medium == Medium::Water;
    r.OnAir = medium == Medium::Air;
    r.OnUnderground = medium == Medium::Underground;
}

// A medium button of the header: the group goes at its transport's rate of that medium.
void groupMediumClick(TfrmGroup& w, Medium medium)
{
    if (!w.hasGroup()) return;
    Group& g = w.group();
    w.edtGroupMovementRate->setText(QString::number(transportRate(g, medium)));
    g.MovementRate = transportRate(g, medium);
    setMedium(g, medium);
    w.GroupMovementRateChange();
}

} // namespace

void TfrmGroup::spdGroupOnGroundClick()
{
    groupMediumClick(*this, Medium::Ground);
}

void TfrmGroup::spdGroupOnWaterClick()
{
    groupMediumClick(*this, Medium::Water);
}

void TfrmGroup::spdGroupOnAirClick()
{
    groupMediumClick(*this, Medium::Air);
}

void TfrmGroup::spdGroupOnUndergroundClick()
{
    groupMediumClick(*this, Medium::Underground);
}

// Finds the member and the medium from whichever name prefix yields an index. The rate is then the
// transport's rate for that medium, scaled by the transport's load when its flag says so; without
// a transport it is a character's own rate scaled by its own load, or a creature's own rate
// unscaled.
void TfrmGroup::MemberMovementTypeClick(QToolButton* sender)
{
    struct Prefix {
        const char* name;
        Medium medium;
    };
    const Prefix prefixes[] = {{"spdMemberOnGround", Medium::Ground},
                               {"spdMemberOnWater", Medium::Water},
                               {"spdMemberOnAir", Medium::Air},
                               {"spdMemberOnUnderground", Medium::Underground}};
    int i = -1;
    Medium medium = Medium::Ground;
    for (const Prefix& p : prefixes) {
        const int k = memberOf(sender, QString::fromLatin1(p.name));
        if (k >= 0) {
            i = k;
            medium = p.medium;
        }
    }
    if (i < 0) return;
    GroupMember& m = group().Members[i];
    setMedium(m, medium);
    const MemberPanel& panel = MemberPanels.at(i);
    int rate = 0;
    // Whether a transport is used is decided by the panel's transport text, not by the record's
    // Transport.
    if (!itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), panel.cmbMemberTransport->Text()).isEmpty()) {
        rate = transportRate(m, medium);
        if (m.TransportLoadAffectsMovement)
            rate = grouprules::rateWithFactor(
                rate, grouprules::memberTransportFactor(m.Weight + m.CarriedWeight, m.TransportCapacity));
    } else if (m.isCharacter()) {
        rate = grouprules::rateWithFactor(ownRate(m, medium), grouprules::ownLoadFactor(m.CarriedWeight, m.MaxLoad));
    } else {
        rate = ownRate(m, medium);
    }
    panel.edtMemberMovementRate->setText(QString::number(rate));
    m.MovementRate = rate;
    MemberMovementRateChange();
}

// Handles a change of a member's transport. Text that is not an entry of the list means on foot,
// and a listed transport with an equipment file loads its rates and puts the member on the ground.
void TfrmGroup::MemberTransportChange(plat::TComboBox* sender)
{
    const int i = memberOf(sender, QStringLiteral("cmbMemberTransport"));
    if (i < 0) return;
    const MemberPanel& panel = MemberPanels.at(i);
    // Only an entry of the list names a transport.
    const QString name = sender->Items().contains(sender->Text()) ? sender->Text() : QString();
    const QString file = itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), name);
    GroupMember& m = group().Members[i];
    if (file.isEmpty()) {
        // On foot again: the transport's weight no longer counts.
        m.TransportWeight = 0;
        // A member with no positive MaxLoad gets the factor 100 instead of a load factor.
        const double factor = m.MaxLoad > 0 ? grouprules::ownLoadFactor(m.CarriedWeight, m.MaxLoad) : 100;
        Medium medium = Medium::Ground;
        // The first medium button that is down among water, air and underground decides. Failing
        // those, ground counts only if its button is down; with no button down, the rate is 0.
        bool down = true;
        if (panel.spdMemberOnWater->isChecked()) medium = Medium::Water;
        else if (panel.spdMemberOnAir->isChecked()) medium = Medium::Air;
        else if (panel.spdMemberOnUnderground->isChecked()) medium = Medium::Underground;
        else down = panel.spdMemberOnGround->isChecked();
        const int rate = down ? grouprules::rateWithFactor(ownRate(m, medium), factor) : 0;
        panel.edtMemberMovementRate->setText(QString::number(rate));
        m.MovementRate = rate;
        MemberMovementRateChange();
        sender->setToolTip(QString());
        return;
    }
    // As for the group, the transport file gives every rate, the weight and the capacity, and the
    // member starts on the ground.
    const TransportLines t = transportLinesOf(plat::TextLines::read(file), RuleSystem == QLatin1String("GURPS"));
    m.TransportWeight = plat::StrToInt(t.weight);
    m.TransportGroundRate = rateOr0(t.ground);
    m.TransportUndergroundRate = rateOr0(t.burrow);
    m.TransportWaterRate = rateOr0(t.water);
    m.TransportAirRate = rateOr0(t.air);
    m.TransportCapacity = plat::StrToInt(t.maxWeight);
    m.TransportLoadAffectsMovement = t.loadAffectsMovement;
    panel.spdMemberOnGround->setChecked(true);
    setMedium(m, Medium::Ground);
    m.Transport = name;
    int rate = m.TransportGroundRate;
    if (m.TransportLoadAffectsMovement)
        rate = grouprules::rateWithFactor(rate,
                                          grouprules::memberTransportFactor(m.Weight + m.CarriedWeight, m.TransportCapacity));
    panel.edtMemberMovementRate->setText(QString::number(rate));
    m.MovementRate = rate;
    MemberMovementRateChange();
    sender->setToolTip(QStringLiteral("Ground movement: %1\nWater movement: %2\nAir movement: %3\n"
                                      "Underground movement: %4")
                           .arg(m.TransportGroundRate)
                           .arg(m.TransportWaterRate)
                           .arg(m.TransportAirRate)
                           .arg(m.TransportUndergroundRate));
    RecalculateGroupMovementRate();
}

// The typed weapon is stored as it is. The tooltip shows its hint when weaponHint gives one and is
// cleared otherwise.
void TfrmGroup::MemberWeaponInUseChange(plat::TComboBox* sender)
{
    const int i = memberOf(sender, QStringLiteral("cmbMemberWeaponInUse"));
    if (i < 0) return;
    group().Members[i].WeaponInUse = sender->Text();
    if (const auto hint = grouprules::weaponHint(AppFolder, RuleSystem, sender->Text())) sender->setToolTip(*hint);
    else sender->setToolTip(QString());
}

// The equipment editor opens only for a transport name that has a file.
void TfrmGroup::LoadMemberTransport(plat::TComboBox* sender)
{
    const QString name = sender->Text();
    if (!itemFile(AppFolder, RuleSystem, QStringLiteral("Transport"), name).isEmpty())
        Host->openEquipmentEditor(name, QStringLiteral("TRANSPORT"));
}

// The same as LoadMemberTransport, but it looks up the Weapon category and opens the editor for a
// weapon.
void TfrmGroup::LoadMemberWeaponInUse(plat::TComboBox* sender)
{
    const QString name = sender->Text();
    if (!itemFile(AppFolder, RuleSystem, QStringLiteral("Weapon"), name).isEmpty())
        Host->openEquipmentEditor(name, QStringLiteral("WEAPON"));
}
