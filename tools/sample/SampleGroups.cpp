// Sample groups for the group window: in each rule system a party of five
// travellers and a patrol of creatures, with their notes. They name the
// sample characters and creatures of the other samples.
#include "Sample.h"

namespace {

// Writes four sample groups, two per rule system, each as a .grp file and a .txt notes file in
// Data/<system>/Groups/. writeGroup turns each Member into three lines of the .grp file (kind,
// name and race) in the order given, and writes the notes one per line. Marsh Patrol's .grp, for
// example, starts Creature, Fen Howler, Marsh Wolf and has twelve lines.
struct Member {
    const char* kind;
    const char* name;
    const char* race;
};

void writeGroup(const SampleFolder& out, const QString& system, const QString& name,
                std::initializer_list<Member> members, const QStringList& notes)
{
    QStringList lines;
    for (const Member& m : members)
        lines << QString::fromUtf8(m.kind) << QString::fromUtf8(m.name) << QString::fromUtf8(m.race);
    // Both files share the group's name and folder, e.g. Data/GURPS/Groups/Dune Patrol.grp and
    // Dune Patrol.txt.
    const QString folder = "Data/" + system + "/Groups/";
    out.text(folder + name + ".grp", lines);
    out.text(folder + name + ".txt", notes);
}

} // namespace

void writeGroupSample(const SampleFolder& out)
{
    // Each call writes only its own pair of files, so the four calls can run in any order.
    writeGroup(out, "Tavorin", "Lantern Company",
               {{"Character", "Aerin Vell", "Elf"},
                {"Character", "Brom Tallow", "Human"},
                {"Character", "Sefa Quill", "Gnome"},
                {"Character", "Corrin Ashby", "Half-elf"},
                {"Character", "Delia Morrow", "Human"}},
               {"Hired in Lowmere to carry lamp oil to the fen villages.",
                "Corrin owes Delia a song for every night she keeps watch.",
                "Sefa keeps the oil ledger; Brom keeps the oil."});
    writeGroup(out, "Tavorin", "Marsh Patrol",
               {{"Creature", "Fen Howler", "Marsh Wolf"},
                {"Creature", "Reedback", "Marsh Wolf"},
                {"Creature", "Cinder", "Cinder Toad"},
                {"Creature", "Smoulder", "Cinder Toad"}},
               {"Hunts the causeway after dusk.", "The toads flee from open water."});

    writeGroup(out, "GURPS", "Windward Crew",
               {{"Character", "Ilsa Marrow", "Human"},
                {"Character", "Tobin Reed", "Human"},
                {"Character", "Wren Ashdown", "Human"},
                {"Character", "Corvin Hale", "Human"},
                {"Creature", "Gale", "Rock Gull"}},
               {"Chartered to map the reefs south of the salt road.",
                "Gale carries messages back to the watch house."});
    writeGroup(out, "GURPS", "Dune Patrol",
               {{"Creature", "Husk One", "Dune Crawler"},
                {"Creature", "Husk Two", "Dune Crawler"},
                {"Creature", "Spray", "Rock Gull"},
                {"Creature", "Squall", "Rock Gull"}},
               {"Circles the wells at noon.", "The gulls warn the crawlers of riders."});
}
