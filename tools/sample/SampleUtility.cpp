// Sample data of the utilities: the name generator's lists and a class of
// spells for the magic-words search. Every name and text here is our own.
#include "Sample.h"
#include "library/SpellFile.h"
#include "shell/NameFiles.h"

#include <QMap>
#include <algorithm>

namespace {

// Every prefix joined with every suffix, in order: names enough for varied draws.
QStringList combine(const QStringList& prefixes, const QStringList& suffixes)
{
    // Builds prefix-major order: every suffix for the first prefix, then every suffix for the
    // second, and so on. Ten prefixes and seven suffixes give 70 names. An empty suffix yields the
    // bare prefix, so "Al" + "" is "Al". Duplicates are kept.
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& s : suffixes) out << p + s;
    return out;
}

// One type of names within a category. Its three lists become the male, female and last-name files
// of that type.
struct NameType {
    QString category;
    QString type;
    QStringList male, female, last;
};

// Builds four types: two under "Fantasy", one under "Modern" and one under "Sci-fi". First-name
// lists have 10 × 7 = 70 entries and last-name lists 9 × 7 = 63. The Northern Clans last names get
// one more, the marker, which is appended after the combinations.
QList<NameType> nameTypes()
{
    QList<NameType> types;
    types << NameType{
        "Fantasy", "Northern Clans",
        combine({"Bor", "Dag", "Eir", "Gun", "Hal", "Ivar", "Kol", "Ulf", "Tor", "Ragn"},
                {"ik", "mund", "ald", "vard", "stein", "olf", "grim"}),
        combine({"As", "Brin", "Dag", "Frey", "Gud", "Hild", "Ing", "Sig", "Thyr", "Yrs"},
                {"a", "run", "dis", "hild", "veig", "ny", "borg"}),
        combine({"Frost", "Iron", "Raven", "Storm", "Wolf", "Bear", "Ash", "Stone", "Elk"},
                {"beard", "hand", "shield", "mane", "fell", "horn", "brow"})};
    // The patronymic marker: a clan name drawn now and then becomes "son of ...".
    types.last().last << namefiles::PatronymicMarker();

    types << NameType{
        "Fantasy", "Elven Courts",
        combine({"Ae", "Cael", "Elo", "Fin", "Ith", "Lor", "Mir", "Syl", "Thal", "Vae"},
                {"ran", "dor", "lian", "wyn", "rion", "thas", "las"}),
        combine({"Ari", "Cel", "Ela", "Ilia", "Lira", "Nai", "Sae", "Thea", "Yla", "Wyn"},
                {"ndra", "wen", "sse", "riel", "nith", "lia", "mae"}),
        combine({"Moon", "Star", "Silver", "Dawn", "Leaf", "Mist", "Gold", "Dusk", "Willow"},
                {"brook", "song", "glade", "whisper", "bough", "shade", "light"})};

    // The empty first suffix makes each bare prefix ("Al", "Ben", ...) a male name of its own.
    types << NameType{
        "Modern", "Harbor City",
        combine({"Al", "Ben", "Carl", "Dan", "Ed", "Frank", "Greg", "Hank", "Joel", "Lenn"},
                {"", "ie", "ton", "son", "ford", "ley", "by"}),
        combine({"Ann", "Bett", "Clar", "Dor", "Ell", "Gwen", "Jo", "Kay", "Lou", "Mae"},
                {"a", "ie", "ette", "ine", "yn", "elle", "isa"}),
        combine({"Ash", "Brook", "Clay", "Dale", "Fair", "Green", "Hart", "Mill", "Stan"},
                {"er", "ton", "wood", "field", "more", "ley", "well"})};

    // The suffix "-9" gives last names such as "Hal-9" and "Kep-9", with the hyphen kept in the
    // text.
    types << NameType{
        "Sci-fi", "Outer Colonies",
        combine({"Ax", "Dre", "Jax", "Kor", "Lex", "Nox", "Ryn", "Tav", "Vex", "Zed"},
                {"on", "ar", "is", "o", "en", "ix", "us"}),
        combine({"Ay", "Cyr", "Ele", "Ira", "Kae", "Lyx", "Nia", "Ori", "Sol", "Vey"},
                {"a", "ra", "x", "na", "lyn", "ssa", "ne"}),
        combine({"Hal", "Kep", "Lum", "Nov", "Orb", "Pax", "Quor", "Teg", "Vant"},
                {"ari", "enko", "strom", "-9", "ado", "ine", "is"})};
    return types;
}

// Writes the three sorted lists of each type into its category folder, then one Index.dat per
// category naming the types.
void writeNameGenerator(const SampleFolder& out)
{
    // Maps category to type names in the order nameTypes lists them. QMap sorts only the keys, so
    // "Fantasy" keeps "Northern Clans" before "Elven Courts".
    QMap<QString, QStringList> index;
    for (const NameType& t : nameTypes()) {
        index[t.category] << t.type;
        const QString folder = "Utilities/Name Generator/" + t.category + "/";
        // The lists are copied because t is a const reference and cannot be sorted in place.
        QStringList male = t.male, female = t.female, last = t.last;
        // The sort ignores case, so "ash" and "Ash" compare equal. std::sort is not stable, so
        // such ties come out in unspecified order.
        for (QStringList* list : {&male, &female, &last})
            std::sort(list->begin(), list->end(),
                      [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        out.text(folder + namefiles::ListFileName(t.type, namefiles::NameList::Male), male);
        out.text(folder + namefiles::ListFileName(t.type, namefiles::NameList::Female), female);
        out.text(folder + namefiles::ListFileName(t.type, namefiles::NameList::Last), last);
    }
    // Loops over namefiles::Categories(), not the keys of index. A category without a type here
    // still gets an Index.dat with an empty list, because QMap::value returns a default
    // QStringList. A category here that Categories() lacks gets no index.
    for (const QString& category : namefiles::Categories())
        out.text("Utilities/Name Generator/" + category + "/Index.dat", index.value(category));
}

// One spell as raw UTF-8 literals, converted by writeSpells. level is used verbatim as a folder
// name, for example "01" or "Immortal".
struct SampleSpell {
    const char* level;
    const char* school;
    const char* name;
    const char* words;
    const char* casting;
    const char* range;
    const char* area;
    const char* duration;
    const char* text;
};

// The "Wizard" class. Several spells share magic words, so a search lists more than one.
const SampleSpell kWizardSpells[] = {
    {"01", "Ember", "Kindle", "Ash ka tor", "1 segment", "10 yards", "One object", "Instant",
     "A small flame springs up on a candle, torch or heap of dry tinder."},
    {"01", "Frost", "Chill Touch", "Vel morrin", "1 segment", "Touch", "One creature", "1 round",
     "The caster's hand grows cold as deep ice; the creature touched loses 1d4 life."},
    {"01", "Weave", "Glimmer", "Lumo sai", "1 segment", "Caster", "10 yard radius", "1 turn per level",
     "A soft light without heat surrounds the caster."},
    {"02", "Storm", "Spark Dart", "Ash ka tor", "2 segments", "30 yards", "One creature", "Instant",
     "A dart of crackling light leaps from the caster's finger for 1d6 damage."},
    {"02", "Weave", "Whispering Thread", "Sen del ashi", "1 round", "60 yards", "One listener", "1 turn",
     "Words spoken by the caster are heard only by the chosen listener."},
    {"03", "Frost", "Rime Lance", "Kel vashti", "3 segments", "40 yards", "One creature", "Instant",
     "A lance of ice strikes one creature for 2d6 damage and slows it for one round."},
    {"03", "Stone", "Pebble Swarm", "Gor un dal", "3 segments", "30 yards", "5 yard square", "Instant",
     "A cloud of hard pebbles batters everything in the area for 1d4 damage each."},
    {"04", "Tide", "Water Breath", "Maru essen", "1 round", "Touch", "One creature", "1 hour per level",
     "The creature touched breathes water as easily as air."},
    {"04", "Shade", "Veil of Dusk", "Nox amar", "4 segments", "Caster", "Caster", "1 turn per level",
     "The caster fades into shadows; only careful eyes notice the caster standing still."},
    {"05", "Storm", "Thunder Step", "Kel vashti", "5 segments", "Caster", "20 yard line", "Instant",
     "The caster vanishes in a clap of thunder and appears up to 20 yards away."},
    {"05", "Ember", "Cinder Wall", "Ash ka tor", "1 round", "50 yards", "20 yard wall", "1 round per level",
     "A wall of glowing cinders blocks sight and burns those who cross it for 2d4."},
    {"06", "Stone", "Shape Rock", "Gor un dal", "1 turn", "Touch", "10 cubic yards", "Permanent",
     "Rock softens like clay under the caster's hands and keeps its new shape."},
    {"07", "Weave", "Far Gate", "Oru dan vei", "1 turn", "Touch", "One doorway", "1 round per level",
     "An ordinary doorway opens onto another doorway the caster has seen."},
    {"08", "Frost", "Winter's Grip", "Vel morrin", "8 segments", "60 yards", "30 yard radius", "1 turn",
     "Bitter cold fills the area; water freezes and creatures move at half speed."},
    {"09", "Shade", "Hollow Name", "Nox amar", "1 round", "100 yards", "One creature", "1 day",
     "The creature forgets its own name and cannot be called by it."},
    {"10", "Tide", "Call the Deep", "Maru essen", "1 turn", "1 mile", "Special", "1 hour",
     "A great wave rises from the nearest sea or lake at the caster's command."},
    {"Immortal", "Void", "Unmaking", "Nul", "1 day", "Touch", "One object", "Permanent",
     "An object is unmade as if it had never been."},
    {"Immortal", "Weave", "Second Dawn", "Kel vashti", "1 day", "Special", "One world", "1 day",
     "The sun rises a second time over one world."},
};

// Creates every level folder first, so levels with no sample spell still exist. Then each spell is
// written to Data/Tavorin/Spells/Wizard/<Level>/<FileName(School, Name)>. Kindle goes to the "01"
// folder under the name SpellFile::FileName gives for "Ember" and "Kindle".
void writeSpells(const SampleFolder& out)
{
    const QString cls = QStringLiteral("Wizard");
    // Every class folder holds all eleven level folders.
    for (const QString& level : SpellFile::LevelFolders()) out.folder("Data/Tavorin/Spells/" + cls + "/" + level);
    for (const SampleSpell& s : kWizardSpells) {
        SpellFile spell;
        spell.Class = cls;
        spell.School = QString::fromUtf8(s.school);
        spell.Level = QString::fromUtf8(s.level);
        spell.Name = QString::fromUtf8(s.name);
        spell.MagicWords = QString::fromUtf8(s.words);
        spell.CastingTime = QString::fromUtf8(s.casting);
        spell.Range = QString::fromUtf8(s.range);
        spell.AreaOfEffect = QString::fromUtf8(s.area);
        spell.Duration = QString::fromUtf8(s.duration);
        // Description is a list of paragraphs; each sample spell has exactly one.
        spell.Description = {QString::fromUtf8(s.text)};
        // The path uses spell.Level after conversion, so the folder and the stored level always
        // agree.
        out.text("Data/Tavorin/Spells/" + cls + "/" + spell.Level + "/" + SpellFile::FileName(spell.School, spell.Name),
                 spell.write());
    }
}

} // namespace

// Two independent writers under different folders: names under Utilities, spells under
// Data/Tavorin.
void writeUtilitySample(const SampleFolder& out)
{
    writeNameGenerator(out);
    writeSpells(out);
}
