// Sample groups for the group window: in each rule system a party of five
// travellers and a patrol of creatures, with their notes. They name the
// sample characters and creatures of the game sample.
#include "Sample.h"

namespace {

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
    const QString folder = "Data/" + system + "/Groups/";
    out.text(folder + name + ".grp", lines);
    out.text(folder + name + ".txt", notes);
}

} // namespace

void writeGroupSample(const SampleFolder& out)
{
    writeGroup(out, "Tavorin", "Lantern Company",
               {{"Character", "Aerin Vell", "Elf"},
                {"Character", "Brom Tallow", "Human"},
                {"Character", "Sefa Quill", "Gnome"},
                {"Creature", "Grey Fang", "Marsh Wolf"},
                {"Creature", "Soot", "Cinder Toad"}},
               {"Hired in Lowmere to carry lamp oil to the fen villages.",
                "Grey Fang follows Aerin and no one else.", "Soot lives in Sefa's satchel; keep it away from the oil."});
    writeGroup(out, "Tavorin", "Marsh Patrol",
               {{"Creature", "Fen Howler", "Marsh Wolf"},
                {"Creature", "Reedback", "Marsh Wolf"},
                {"Creature", "Cinder", "Cinder Toad"},
                {"Creature", "Smoulder", "Cinder Toad"}},
               {"Hunts the causeway after dusk.", "The toads flee from open water."});

    writeGroup(out, "GURPS", "Windward Crew",
               {{"Character", "Ilsa Marrow", "Human"},
                {"Character", "Tobin Reed", "Human"},
                {"Creature", "Gale", "Rock Gull"},
                {"Creature", "Brine", "Rock Gull"},
                {"Creature", "Sandjaw", "Dune Crawler"}},
               {"Chartered to map the reefs south of the salt road.", "Sandjaw carries the water casks."});
    writeGroup(out, "GURPS", "Dune Patrol",
               {{"Creature", "Husk One", "Dune Crawler"},
                {"Creature", "Husk Two", "Dune Crawler"},
                {"Creature", "Spray", "Rock Gull"},
                {"Creature", "Squall", "Rock Gull"}},
               {"Circles the wells at noon.", "The gulls warn the crawlers of riders."});
}
