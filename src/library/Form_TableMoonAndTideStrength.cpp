/*
 * Builds the moon and tide strength window: five note labels above a scroll box, one caption and
 * one read-only memo per strength section in that box, and an OK button that closes the window.
 * PreMDI fills the memos from the rule system's file only when that file exists, and otherwise
 * leaves them empty; it then calls disableCommand. LoadTable copies each section's text into the
 * memo with the same index, so the memos and the table texts must share the
 * MoonTideStrengthTable::Count order.
 */
#include "library/Form_TableMoonAndTideStrength.h"
#include "library/MoonTideStrengthTable.h"
#include "platform/FileSystem.h"

#include <QLabel>
#include <QScrollArea>

namespace {
// Height of one section in the scroll box: the caption sits at offset 8 and the memo at 26 with
// height 81, so the memo ends at 107 and the rest is a gap. The scroll content is Count times this
// height.
constexpr int kSectionHeight = 112;
}

TfrmTableMoonAndTideStrength::TfrmTableMoonAndTideStrength(QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTableMoonAndTideStrength"), QStringLiteral("MOON AND TIDE STRENGTH"), 11,
                          QSize(1089, 706), parent)
{
    using namespace tablecontrols;

    const QStringList notes{
        QStringLiteral("The gravitational effect of a moon has a direct impact on the strength of the tides of "
                       "the world it rotates around."),
        QStringLiteral("For the sake of simplicity and simulation it is assumed that such tidal strength is "
                       "maximum (high tide) with full moon and minimum (low tide) with no moon."),
        QStringLiteral("For example a moon with a strength of 6 will have tidal strength of 6 with full moon "
                       "(high tide) and of -6 with no moon (low tide) and some value in between during its other "
                       "phases."),
        QStringLiteral("In the case of worlds with more than one moon, the strength of each moon at a particular "
                       "phase sums up or is subtracted to the one of all other moons to determine the strength of "
                       "a tide."),
        QStringLiteral("Please keep in mind that this is not a realistic nor scientifically correct "
                       "representation of a moon's gravitational force and the effects of such force on tides."),
    };
    QList<QLabel*> top;
    // Each note label gets a two-digit suffix and sits 21 pixels below the one before it. For
    // example, note 3 (i = 2) is named lblTableMoonAndTideStrength03 and placed at y = 50.
    for (int i = 0; i < notes.size(); ++i)
        top << label(this, QStringLiteral("lblTableMoonAndTideStrength%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                     notes.at(i), QRect(8, 8 + i * 21, 1073, 16));
    // top holds one label per note, five in all, so indexes 0 to 4 exist.
    lblTableMoonAndTideStrength01 = top[0];
    lblTableMoonAndTideStrength02 = top[1];
    lblTableMoonAndTideStrength03 = top[2];
    lblTableMoonAndTideStrength04 = top[3];
    lblTableMoonAndTideStrength05 = top[4];

    scrTableMoonAndTideStrength =
        scrollBox(this, QStringLiteral("scrTableMoonAndTideStrength"), QRect(8, 116, 1073, 549), kSectionHeight,
                  MoonTideStrengthTable::Count * kSectionHeight);
    QWidget* box = scrTableMoonAndTideStrength->widget();
    // Section i starts at y = i * 112. For example, section 2 has its caption at 232 and its memo
    // at 250. Control names come from nameSuffix(i).
    for (int i = 0; i < MoonTideStrengthTable::Count; ++i) {
        const QString suffix = MoonTideStrengthTable::nameSuffix(i);
        const int y = i * kSectionHeight;
        lblStrength << label(box, QStringLiteral("lblStrength") + suffix, MoonTideStrengthTable::caption(i),
                             QRect(12, y + 8, 300, 16), true);
        auto* memo = plat::placed(new plat::TMemo(box), QStringLiteral("memStrength") + suffix, {12, y + 26, 1025, 81});
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memStrength << memo;
    }

    btnTableMoonAndTideStrengthOK = button(this, QStringLiteral("btnTableMoonAndTideStrengthOK"),
                                           QStringLiteral("OK"), QRect(507, 673, 75, 25));
    plat::onClick(btnTableMoonAndTideStrengthOK, [this] { btnTableMoonAndTideStrengthOKClick(); });
}

void TfrmTableMoonAndTideStrength::PreMDI()
{
    // Without the file, the window opens with empty memos and no load is tried.
    if (plat::fileExists(MoonTideStrengthTable::path(AppFolder, RuleSystem))) LoadTable();
    disableCommand();
}

void TfrmTableMoonAndTideStrength::LoadTable()
{
    const MoonTideStrengthTable table =
        MoonTideStrengthTable::load(MoonTideStrengthTable::path(AppFolder, RuleSystem));
    for (int i = 0; i < MoonTideStrengthTable::Count; ++i) {
        memStrength[i]->setLines(table.Texts.at(i));
        // Moves the cursor to the start, so a long text shows its beginning and not its end.
        memStrength[i]->moveCursor(QTextCursor::Start);
    }
}
