#include "library/Form_GURPS_Equipment.h"

#include "library/GURPSEquipmentFile.h"

#include <QGroupBox>

namespace L = GURPSEquipmentLine;

TfrmGURPSEquipment::TfrmGURPSEquipment(QWidget* parent)
    : eqwin::TEquipmentEditor(QStringLiteral("frmGURPSEquipment"),
                             {L::FixedLines, L::TypeWord, L::WeightAffectsMovement, L::ComponentQty, L::ComponentName}, parent)
{
    buildFrame(QStringLiteral("GURPS"));
    QWidget* p = standardPage();
    const int lw = 134, w = 150;
    int y = 8;
    auto row = [&] {
        const int at = y;
        y += 26;
        return at;
    };
    const QString e = QStringLiteral("edtGURPSEquipment");
    edtGURPSEquipmentName = field(p, L::Name, e + "Name", "Name:", 8, row(), lw, w);
    edtGURPSEquipmentValue = field(p, L::Value, e + "Value", "Value:", 8, row(), lw, w);
    edtGURPSEquipmentWeight = field(p, L::Weight, e + "Weight", "Weight:", 8, row(), lw, w);
    edtGURPSEquipmentTechLevel = field(p, L::TechLevel, e + "TechLevel", "Technological level:", 8, row(), lw, w);
    cmbGURPSEquipmentSize = comboField(p, L::Size, "cmbGURPSEquipmentSize", "Size:", eqwin::sizeWords(), 8, row(), lw, w);
    edtGURPSEquipmentDimensions = field(p, L::Dimensions, e + "Dimensions", "Dimensions:", 8, row(), lw, w);
    edtGURPSEquipmentLC = field(p, L::LC, e + "LC", "LC:", 8, row(), lw, w);
    edtGURPSEquipmentConstructionTime =
        field(p, L::ConstructionTime, e + "ConstructionTime", "Construction time:", 8, row(), lw, w);

    auto* weapon = new QGroupBox(QStringLiteral("Weapon data"), p);
    weapon->setObjectName(QStringLiteral("grpGURPSEquipmentWeapon"));
    weapon->setGeometry(306, 4, 252, 340);
    const int gw = 112, gc = 124;
    y = 22;
    cmbGURPSEquipmentWeaponType = comboField(weapon, L::WeaponType, "cmbGURPSEquipmentWeaponType", "Type:",
                                             QStringList{QString()} + eqwin::weaponTypes(), 6, row(), gw, gc);
    edtGURPSEquipmentDamage = field(weapon, L::Damage, e + "Damage", "Damage:", 6, row(), gw, gc);
    edtGURPSEquipmentStrength = field(weapon, L::Strength, e + "Strength", "Strength:", 6, row(), gw, gc);
    edtGURPSEquipmentDamageType = field(weapon, L::DamageType, e + "DamageType", "Damage type:", 6, row(), gw, gc);
    edtGURPSEquipmentReach = field(weapon, L::Reach, e + "Reach", "Reach:", 6, row(), gw, gc);
    edtGURPSEquipmentAccuracy = field(weapon, L::Accuracy, e + "Accuracy", "Accuracy:", 6, row(), gw, gc);
    edtGURPSEquipmentParry = field(weapon, L::Parry, e + "Parry", "Parry:", 6, row(), gw, gc);
    edtGURPSEquipmentRange = field(weapon, L::Range, e + "Range", "Range:", 6, row(), gw, gc);
    edtGURPSEquipmentRateOfFire = field(weapon, L::RateOfFire, e + "RateOfFire", "Rate of fire:", 6, row(), gw, gc);
    edtGURPSEquipmentBulk = field(weapon, L::Bulk, e + "Bulk", "Bulk:", 6, row(), gw, gc);
    edtGURPSEquipmentShots = field(weapon, L::Shots, e + "Shots", "Shots:", 6, row(), gw, gc);
    edtGURPSEquipmentRecoil = field(weapon, L::Recoil, e + "Recoil", "Recoil:", 6, row(), gw, gc);

    auto* armor = new QGroupBox(QStringLiteral("Armor/Shield data"), p);
    armor->setObjectName(QStringLiteral("grpGURPSEquipmentArmor"));
    armor->setGeometry(306, 350, 252, 80);
    y = 22;
    edtGURPSEquipmentArmorLocation = field(armor, L::ArmorLocation, e + "ArmorLocation", "Location:", 6, row(), gw, gc);
    edtGURPSEquipmentArmorDR = field(armor, L::ArmorDR, e + "ArmorDR", "Damage resistance:", 6, row(), gw + 28, gc - 28);

    buildTransport(p, 566, 214, L::MovementGround);
    edtGURPSEquipmentMovementGround = m_ground;
    edtGURPSEquipmentMovementBurrow = m_burrow;
    edtGURPSEquipmentMovementWater = m_water;
    edtGURPSEquipmentMovementAir = m_air;
    edtGURPSEquipmentMaxWeight = m_maxWeight;
    cmbGURPSEquipmentMovementWaterClass = m_waterClass;
    cmbGURPSEquipmentMovementAirClass = m_airClass;
    chkGURPSEquipmentWeightAffectsMovement = m_weightAffects;
    memGURPSEquipmentDescription = m_description;
    imgGURPSEquipment = picture();
    btnGURPSEquipmentOK = m_ok;
    btnGURPSEquipmentCancel = m_cancel;
    radGURPSEquipmentNormal = m_typeRadios[0].first;
    radGURPSEquipmentWeapon = m_typeRadios[1].first;
    radGURPSEquipmentArmor = m_typeRadios[2].first;
    radGURPSEquipmentTransport = m_typeRadios[3].first;
    radGURPSEquipmentConstruction = m_typeRadios[4].first;
    finishTabOrder();
}

QStringList TfrmGURPSEquipment::readRecord(const QString& path, QStringList& description) const
{
    const GURPSEquipmentFile f = GURPSEquipmentFile::read(path);
    description = f.description;
    return QStringList(f.fixed.begin(), f.fixed.end());
}

QStringList TfrmGURPSEquipment::recordLines(const QStringList& fixed, const QStringList& description) const
{
    GURPSEquipmentFile f;
    for (int n = 1; n <= L::FixedLines; ++n) f.setLine(n, fixed.value(n - 1));
    f.description = description;
    return f.toLines();
}

void TfrmGURPSEquipment::Validate(lib::RecordChecks& c)
{
    const QString name = edtGURPSEquipmentName->text();
    c.required(name.isEmpty(), QStringLiteral("Equipment name must be inserted."), edtGURPSEquipmentName);
    c.check(!lib::NameValidity(name), lib::nameRuleMessage(QStringLiteral("Equipment name")), edtGURPSEquipmentName);
    numberCheck(c, edtGURPSEquipmentWeight, QStringLiteral("Equipment weight must be a number."),
                QStringLiteral("Equipment weight must be a grater than zero."));
    transportChecks(c);
}
