// Sample reference library: skills of both rule systems, built-in and GURPS
// spells, GURPS advantages and disadvantages and user rule documents.
#include "Sample.h"

namespace {

// Writes the sample reference library as one small text file per entry, one value per line in a
// fixed order. It covers Tavorin and GURPS skills, Tavorin spells filed by class and level, GURPS
// spells filed by class and college, GURPS advantages and disadvantages, and five user rule
// documents copied into both systems. Each writer walks a local array of C-string records and
// turns each one into a path built from its fields and a list of lines. writeLibrarySample calls
// the five writers, which write to separate folders, so their order carries no dependency.
const QString kTav = QStringLiteral("Data/Tavorin/");
const QString kGurps = QStringLiteral("Data/GURPS/");
// Tavorin spell level folders are ten zero-padded levels, so "10" sorts after "09" as text,
// followed by Immortal.
const QStringList kLevels{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "Immortal"};

void skills(const SampleFolder& out)
{
    // Five text fields, copied into the file in this order. An empty one still becomes an empty
    // line, as Rope Work's empty ability does, so later lines keep their places.
    struct Skill {
        const char *name, *points, *cls, *ability, *text;
    };
    const Skill builtIn[] = {
        {"Boat Handling", "2", "Travel", "Dexterity", "Keeps a small boat on course in wind and current."},
        {"Herb Lore", "3", "Knowledge", "Wisdom", "Knows which roots heal and which ones poison."},
        {"Knife Throwing", "2", "Combat", "Aim", "Throws a balanced knife up to ten paces."},
        {"Haggling", "1", "Social", "Charisma", "Talks a merchant down to a fair price."},
        {"Rope Work", "1", "Travel", "", "Ties knots that hold and knots that slip on purpose."},
        {"Night Watch", "2", "Survival", "Constitution", "Stays awake and alert through a long night."},
    };
    // Tavorin skill files take six lines: the five fields and a fixed closing line about the roll,
    // e.g. Skills/Haggling.ski.
    for (const Skill& s : builtIn)
        out.text(kTav + "Skills/" + s.name + ".ski",
                 {s.name, s.points, s.cls, s.ability, s.text, "A roll under the ability succeeds."});

    // The GURPS skills reuse the same record, but here its second field holds the attribute, its
    // third the difficulty and its fourth a note. These files have just the five lines, with no
    // closing line.
    const Skill gurps[] = {
        {"Boating", "Dexterity", "Average", "Small craft only", "Handling rowboats, punts and canoes."},
        {"Herbalism", "Intelligence", "Hard", "Needs a kit", "Preparing salves and teas from wild plants."},
        {"Climbing", "Dexterity", "Average", "", "Scaling walls, trees and cliffs."},
        {"Fast-Talk", "Intelligence", "Average", "", "Convincing someone before they think twice."},
        {"Tracking", "Perception", "Average", "Daylight +2", "Following a trail across open ground."},
        {"Running", "Health", "Average", "", "Sprinting and long-distance running."},
    };
    for (const Skill& s : gurps)
        out.text(kGurps + "Skills/" + s.name + ".ski", {s.name, s.points, s.cls, s.ability, s.text});
}

void builtInSpells(const SampleFolder& out)
{
    struct Spell {
        const char *cls, *school, *level, *name, *words, *time, *range, *area, *duration, *text;
    };
    // Each entry's level is both its third line and the name of its level folder, so it uses the
    // spellings of kLevels, e.g. "01" rather than "1".
    const Spell spells[] = {
        {"Druid", "Earth", "01", "Stone Grip", "terra tene", "1 round", "touch", "one creature", "3 rounds",
         "The ground grips the target's feet."},
        {"Druid", "Water", "01", "Clear Spring", "aqua lux", "1 turn", "10 m", "one pool", "permanent",
         "Makes a small pool of water fit to drink."},
        {"Druid", "Fire", "03", "Ember Touch", "ignis ven", "1 round", "touch", "one object", "instant",
         "Lights a fire on whatever the caster touches."},
        {"Druid", "Air", "05", "Calm Wind", "venta sil", "2 rounds", "self", "50 m radius", "1 hour",
         "The wind drops to a gentle breeze around the caster."},
        {"Druid", "Earth", "Immortal", "Mountain Heart", "terra magna", "1 day", "sight", "one mountain",
         "permanent", "Wakes the slow spirit of a mountain."},
        {"Shaman", "Spirit", "01", "Ancestor Voice", "ora vetus", "1 turn", "self", "the caster", "10 minutes",
         "An ancestor answers one question."},
        {"Shaman", "Spirit", "02", "Ghost Sight", "umbra vide", "1 round", "self", "the caster", "1 hour",
         "The caster sees spirits that linger nearby."},
        // The same magic words as the druids' Stone Grip: the check finds both.
        {"Shaman", "Beast", "02", "Root Snare", "terra tene", "1 round", "20 m", "one creature", "5 rounds",
         "Roots rise and hold an animal in place."},
        {"Shaman", "Beast", "04", "Wolf Step", "lupa curre", "1 round", "self", "the caster", "1 hour",
         "The caster moves as quietly as a wolf."},
        {"Shaman", "Spirit", "10", "Long Dream", "somna longa", "1 hour", "touch", "one sleeper", "1 week",
         "Sends a sleeper on a dream journey."},
    };
    // Creates all eleven level folders for both classes, 22 in all, including levels with no
    // spell, such as Druid 02 or Shaman Immortal.
    for (const char* cls : {"Druid", "Shaman"})
        for (const QString& level : kLevels) out.folder(kTav + "Spells/" + cls + "/" + level);
    // A spell's file is named school, a dash and name, e.g. Spells/Druid/03/Fire - Ember
    // Touch.spe, and holds the ten fields in record order.
    for (const Spell& s : spells)
        out.text(kTav + "Spells/" + s.cls + "/" + s.level + "/" + s.school + " - " + s.name + ".spe",
                 {s.cls, s.school, s.level, s.name, s.words, s.time, s.range, s.area, s.duration, s.text});
}

void gurpsSpells(const SampleFolder& out)
{
    struct Spell {
        const char *cls, *college, *name, *cost, *time, *range, *area, *duration, *text;
    };
    // GURPS spells have no level and are filed by class and college, e.g. Spells/Court
    // Magic/Light/Glow Stone.spe; no folders are created ahead for them as for the Tavorin spells.
    const Spell spells[] = {
        {"Hedge Magic", "Fire", "Warm Hands", "1", "1 sec", "touch", "one subject", "1 hour",
         "Keeps the subject's hands warm in bitter cold."},
        {"Hedge Magic", "Fire", "Spark", "1", "1 sec", "2 m", "one object", "instant", "Lights a candle or tinder."},
        {"Hedge Magic", "Plant", "Quick Sprout", "2", "10 sec", "touch", "one seed", "instant",
         "A seed sprouts and grows a hand's width."},
        {"Court Magic", "Mind", "Calm Voice", "2", "2 sec", "10 m", "one subject", "1 min",
         "The subject listens without anger."},
        {"Court Magic", "Light", "Glow Stone", "1", "1 sec", "touch", "one stone", "1 hour",
         "A pebble shines like a candle."},
        {"Court Magic", "Light", "Mirror Image", "3", "2 sec", "self", "the caster", "1 min",
         "A shimmering double stands beside the caster."},
    };
    for (const Spell& s : spells)
        out.text(kGurps + "Spells/" + s.cls + "/" + s.college + "/" + s.name + ".spe",
                 {s.cls, s.college, s.name, s.cost, s.time, s.range, s.area, s.duration, s.text});
}

void advantages(const SampleFolder& out)
{
    struct Entry {
        const char *name, *points, *category, *text;
    };
    // Points are kept as text, so per-level costs such as 2/level are written as they stand; the
    // disadvantages below carry negative costs.
    const Entry advantages[] = {
        {"Acute Hearing", "2/level", "Physical", "Hears sounds others miss."},
        {"Ambidexterity", "5", "Physical", "Uses either hand equally well."},
        {"Animal Empathy", "5", "Mental", "Understands the moods of animals."},
        {"Combat Reflexes", "15", "Mental", "Reacts fast when danger strikes."},
        {"Danger Sense", "15", "Supernatural", "A chill warns of an ambush."},
        {"Fit", "5", "Physical", "Recovers breath quickly."},
        {"High Pain Threshold", "10", "Physical", "Shrugs off wounds that stun others."},
        {"Language Talent", "10", "Mental", "Picks up new tongues with ease."},
        {"Luck", "15", "Supernatural", "Once per hour, roll twice and take the better."},
        {"Night Vision", "1/level", "Physical", "Sees well in dim light."},
        {"Patron", "10", "Social", "A powerful friend helps now and then."},
        {"Wealth", "10", "Social", "Starts with twice the usual money."},
    };
    const Entry disadvantages[] = {
        {"Bad Temper", "-10", "Mental", "Flares up at small slights."},
        {"Bad Sight", "-25", "Physical", "Sees poorly without aid."},
        {"Code of Honor", "-10", "Social", "Keeps a strict personal code."},
        {"Cowardice", "-10", "Mental", "Avoids danger when possible."},
        {"Curious", "-5", "Mental", "Must look behind every door."},
        {"Enemy", "-20", "Social", "Someone wants the character harmed."},
        {"Greed", "-15", "Mental", "Finds it hard to refuse money."},
        {"Hard of Hearing", "-10", "Physical", "Misses quiet sounds."},
        {"Impulsiveness", "-10", "Mental", "Acts first, thinks later."},
        {"Lame", "-15", "Physical", "Walks with a limp."},
        {"Overconfidence", "-5", "Mental", "Believes every fight is winnable."},
        {"Unlucky", "-10", "Supernatural", "Things go wrong at the worst moment."},
    };
    // Advantages and disadvantages share the four-line layout and differ only in folder and
    // extension, .adv or .dis.
    for (const Entry& e : advantages)
        out.text(kGurps + "Advantages/" + e.name + ".adv", {e.name, e.points, e.category, e.text});
    for (const Entry& e : disadvantages)
        out.text(kGurps + "Disadvantages/" + e.name + ".dis", {e.name, e.points, e.category, e.text});
}

void ruleDocuments(const SampleFolder& out)
{
    for (const QString& data : {kTav, kGurps}) {
        const QString folder = data + "Tables and Rules/User/";
        // Each document starts with its title, then a marker matching its extension (#RULE for
        // .rul, #TABLE for .tab, #OTHER for .oth), then #DESCRIPTION. The body follows, one line
        // per text line.
        out.text(folder + "Falling Damage.rul",
                 {"Falling Damage", "#RULE", "#DESCRIPTION", "A fall deals 1d6 damage for every 3 m fallen.",
                  "Landing in deep water halves the damage."});
        out.text(folder + "Night Travel.rul",
                 {"Night Travel", "#RULE", "#DESCRIPTION", "Travel at night halves the movement rate",
                  "unless the group carries light or the moon is full."});
        // Table rows are padded with spaces so that the columns line up in monospaced text.
        out.text(folder + "Tavern Prices.tab",
                 {"Tavern Prices", "#TABLE", "#DESCRIPTION", "Item            Price", "Bread           1 cp",
                  "Ale, mug        2 cp", "Stew, bowl      4 cp", "Room, night     1 sp"});
        out.text(folder + "Weather Omens.tab",
                 {"Weather Omens", "#TABLE", "#DESCRIPTION", "Roll  Omen", "1-2   Red sky: rain tomorrow",
                  "3-4   Low swallows: storm", "5-6   Clear stars: frost"});
        out.text(folder + "Campaign Notes.oth",
                 {"Campaign Notes", "#OTHER", "#DESCRIPTION", "The river ferry stops running after the first frost.",
                  "The miller owes the group a favour."});
    }
}

} // namespace

void writeLibrarySample(const SampleFolder& out)
{
    skills(out);
    builtInSpells(out);
    gurpsSpells(out);
    advantages(out);
    ruleDocuments(out);
}
