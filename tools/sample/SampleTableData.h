/*
 * Each inline function fills one table object from function-local static literals and returns it
 * by value, so every call builds a fresh table and callers share only the read-only literals. The
 * gurps flag changes three tables: an extra note on every poison, the other dimension list, and
 * doubled prices. Tides and surges are the same for both systems. The loops run to each table's
 * Count constant and index the literal arrays with it, so each array must hold at least that many
 * entries. The sample generator passes each result straight to its write method.
 */
#pragma once
// The sample program tables of both rule systems, with texts and numbers of
// our own: 26 poison classes, the 21 tide strength sections, the nine
// dimensions, 44 trading commodities and 100 magic surges. Shared by the
// sample generator and the table tests.
#include "library/BasePricesTable.h"
#include "library/DimensionsTable.h"
#include "library/MagicSurgesTable.h"
#include "library/MoonTideStrengthTable.h"
#include "library/PoisonTypesTable.h"
#include "platform/Numbers.h"

namespace sampletables {

// Builds one poison class per row: four short fields are copied across, and Description collects
// the source and effect lines plus a rule note that depends on the system.
inline PoisonTypesTable poisons(bool gurps)
{
    // A row keeps the table's column order: how the poison enters, when it acts, the damage on a
    // failed and on a saved roll, then two lines of description.
    struct Row {
        const char* method;
        const char* onset;
        const char* failed;
        const char* saved;
        const char* source;
        const char* effect;
    };
    // Static, so the literals are set up once; the damage columns are free text such as "Death" or
    // "Sleep 2d6 hours", not numbers, and are copied without parsing.
    static const Row rows[] = {
        {"Injection", "10 minutes", "10", "0", "Sap of the grey fen lily, thickened over embers.",
         "The limb that took the dart grows numb and cold."},
        {"Injection", "2d6 minutes", "20", "1d3", "Venom milked from the ridged salt adder.",
         "Swelling spreads from the wound; breathing turns shallow."},
        {"Injection", "1d4 minutes", "25", "2d4", "Black resin scraped from thornwood bark.",
         "Dark veins crawl outward from the wound."},
        {"Injection", "1d2 minutes", "30", "2d6", "Distilled sting of the amber cliff wasp.",
         "Fever and shaking within moments."},
        {"Injection", "1d6 rounds", "Death", "20", "Tears of the pale moth, gathered by moonlight.",
         "The heart slows until it stops."},
        {"Injection", "Immediate", "Death", "30", "Blood of the sunken hydra, kept in sealed glass.",
         "Only the strongest survive its touch."},
        {"Ingestion", "2d6 hours", "10", "0", "Ground seeds of the bitter lantern gourd.",
         "Cramps and weakness until the next dawn."},
        {"Ingestion", "1d3 hours", "20", "1d6", "Mushroom dust from the caves below Velmark.",
         "Dreams that do not end when the eyes open."},
        {"Ingestion", "1d6 minutes", "30", "2d6", "Boiled root of the hangman's thistle.",
         "Stomach fire; the victim cannot keep food down for days."},
        {"Ingestion", "2d6 rounds", "Death", "20", "Crushed petals of the widow's crown.",
         "A sweet taste, then silence."},
        {"Ingestion", "1d4 rounds", "Death", "25", "Oil pressed from the black olive of Cassar.",
         "Leaves no trace in wine."},
        {"Ingestion", "1 round", "Death", "30", "Salt of the dead lake, refined three times.",
         "Favoured by court poisoners of the southern cities."},
        {"Contact", "2d4 minutes", "5", "0", "Milky sap of the stinging fig.",
         "Blisters and an itch that lasts a week."},
        {"Contact", "1d6 minutes", "10", "1d4", "Slime of the blue marsh toad.",
         "The skin burns and the fingers will not close."},
        {"Contact", "1d4 rounds", "20", "1d8", "Dust of powdered glass beetle shells.",
         "Smeared on door handles and sword grips."},
        {"Contact", "1 round", "Death", "10", "Ink of the deep squid, mixed with lamp oil.",
         "Seeps through gloves of thin leather."},
        {"Contact/Inhalation", "1d6 rounds", "15", "1d6", "Spores of the red shelf fungus.",
         "Coughing fits and burning eyes."},
        {"Contact/Inhalation", "1d3 rounds", "Death", "15", "Smoke of burning nightvine leaves.",
         "Used to clear tunnels of their defenders."},
        {"Ingestion/Inhalation", "1d4 minutes", "Sleep 2d6 hours", "Drowsy", "Vapour of poppy and marsh honey.",
         "Sleep so deep that even a kick does not wake the victim."},
        {"Inhalation", "1d10 rounds", "Paralysis 1d6h", "Slowed", "Yellow mist of the cave lichen.",
         "The muscles lock one after another."},
        {"Inhalation", "1d4 rounds", "Blindness 1d4d", "1d4", "Pollen of the snow orchid.",
         "The eyes cloud over like frost on glass."},
        {"Inhalation", "1 round", "Death", "15", "Fumes of boiling quicksilver and sulphur.",
         "Alchemists' apprentices learn to fear this smell."},
        {"Contact/Ingestion/Inhalation", "1d6 hours", "Madness 1d4w", "Confused",
         "Extract of the singing reed.", "The victim hears voices that give bad advice."},
        {"Contact/Ingestion/Inhalation", "1d4 days", "1 point a day", "0", "Dust from a plague tomb.",
         "Slow, patient and hard to notice before it is too late."},
        {"Any", "Varies", "Special", "Special", "A blend of several of the above.",
         "The game master decides its effects when it is brewed."},
        {"Any", "1 round", "Death", "Death", "Breath of an ancient wyrm, bottled by fools.",
         "No saving throw lessens it; only magic can help."},
    };
    PoisonTypesTable t;
    for (int i = 0; i < PoisonTypesTable::Count; ++i) {
        const Row& r = rows[i];
        // Writes into the table's existing class slots by index rather than appending new classes.
        PoisonClass& c = t.Classes[i];
        c.Method = QString::fromUtf8(r.method);
        c.Onset = QString::fromUtf8(r.onset);
        c.DamageFailed = QString::fromUtf8(r.failed);
        c.DamageSaved = QString::fromUtf8(r.saved);
        c.Description << QString::fromUtf8(r.source) << QString::fromUtf8(r.effect);
        // For GURPS every class gets the HT note. Otherwise only every fifth class (i = 4, 9, 14,
        // 19, 24) gets an empty entry and then the antidote note. So a built-in class ends with
        // two or four description entries, and a GURPS class with three.
        if (gurps)
            c.Description << QStringLiteral("Roll against HT; a failed roll takes the full effect.");
        else if (i % 5 == 4)
            c.Description << QString() << QStringLiteral("Antidotes of this class cost five times the usual price.");
    }
    return t;
}

// Builds the tide texts, one line per section, with index 0 the highest flood, index 10 still
// water and the last index the deepest ebb.
inline MoonTideStrengthTable tides()
{
    static const char* const texts[] = {
        "Spring flood. Harbours overflow, low coastal roads are under water and ships may be lifted onto the quays.",
        "Very high tide. River mouths run backwards for hours; fords near the sea cannot be crossed.",
        "High water reaches the storm marks. Fishermen stay home and tie their boats twice.",
        "Strong high tide. Beaches vanish and sea caves fill to the roof.",
        "High tide with a heavy swell; anchoring in open water is risky.",
        "A clearly higher tide than usual. Salt marshes flood at noon.",
        "Slightly high tide. Small boats may enter shallow harbours.",
        "A gentle rise of the water above its usual mark.",
        "Barely noticeable high water.",
        "A hint of rising water along the shore.",
        "Still water. The sea neither rises nor falls beyond its ordinary rhythm.",
        "A hint of falling water along the shore.",
        "Barely noticeable low water.",
        "A gentle fall of the water below its usual mark.",
        "Slightly low tide. Rock pools appear along the coast.",
        "A clearly lower tide than usual. Mud flats stretch far out from the shore.",
        "Low tide; sandbanks break the surface and ships wait outside the harbour.",
        "Strong low tide. Old wrecks show their ribs and hidden reefs become visible.",
        "Very low tide. Causeways to the coastal islands can be walked dry-shod.",
        "Extreme low tide. Harbours run dry and ships lie on their sides in the mud.",
        "Dead ebb. The sea withdraws beyond sight; those who walk out are caught by its return.",
    };
    MoonTideStrengthTable t;
    for (int i = 0; i < MoonTideStrengthTable::Count; ++i) {
        t.Texts[i] << QString::fromUtf8(texts[i]);
        // Only the two extremes, section 0 and section Count - 1, get an empty entry followed by
        // the festival note; every other section keeps its single line.
        if (i == 0 || i == MoonTideStrengthTable::Count - 1)
            t.Texts[i] << QString() << QStringLiteral("Coastal settlements hold a festival or a vigil.");
    }
    return t;
}

inline DimensionsTable dimensions(bool gurps)
{
    // Metres for the built-in rules, yards for the other system, written with
    // the user's decimal separator as the table window writes them.
    DimensionsTable t;
    // Both lists hold nine entries in rising order, written with a dot so that the next line can
    // swap in the local separator.
    t.Values = gurps ? QStringList{"0.1", "0.5", "1.1", "2.2", "3.3", "6.5", "13", "27", "55"}
                     : QStringList{"0.1", "0.6", "1.2", "2.4", "3.6", "7.2", "14.5", "30", "60"};
    // Edits each string in place through the reference. For example, "14.5" becomes "14,5" where
    // the separator is a comma, while strings without a dot, such as "13", stay unchanged.
    for (QString& v : t.Values) v.replace(QLatin1Char('.'), plat::decimalSeparator());
    return t;
}

// Appends one commodity per row, in row order, which is alphabetical, with the price turned into
// text.
inline BasePricesTable basePrices(bool gurps)
{
    static const struct {
        const char* name;
        int price;
    } rows[] = {
        {"Amber", 120},         {"Barley", 2},           {"Beer", 3},           {"Beeswax", 9},
        {"Brandy", 30},         {"Bronze ingots", 45},   {"Candles", 4},        {"Cheese", 6},
        {"Cinnamon", 90},       {"Coal", 1},             {"Copper ingots", 25}, {"Cotton cloth", 12},
        {"Dried fish", 5},      {"Dyes", 60},            {"Flax", 7},           {"Furs", 80},
        {"Glassware", 70},      {"Gold dust", 900},      {"Hemp rope", 8},      {"Honey", 11},
        {"Incense", 110},       {"Iron ingots", 15},     {"Ivory", 400},        {"Lamp oil", 6},
        {"Leather hides", 18},  {"Linen", 20},           {"Marble", 40},        {"Mead", 10},
        {"Olive oil", 14},      {"Parchment", 35},       {"Pearls", 650},       {"Pepper", 150},
        {"Pottery", 5},         {"Raisins", 9},          {"Salt", 10},          {"Silk", 200},
        {"Silver ingots", 300}, {"Spices", 140},         {"Tin ingots", 30},    {"Timber", 3},
        {"Tobacco", 50},        {"Wheat", 2},            {"Wine", 16},          {"Wool", 13},
    };
    BasePricesTable t;
    // GURPS prices are doubled before formatting, so Amber's 120 gives "240" and Coal's 1 gives
    // "2". The built-in system keeps the listed value.
    for (const auto& r : rows)
        t.Items << Commodity{QString::fromUtf8(r.name), QString::number(gurps ? r.price * 2 : r.price)};
    return t;
}

// Fills every result from the template chosen by i / 4 at the strength i % 4, then overrides the
// last slot with a reroll instruction.
inline MagicSurgesTable surges()
{
    // 25 effects in four strengths each: result n uses effect (n - 1) / 4.
    static const char* const effects[] = {
        "The caster's hair turns %1 for %2 days.",
        "A swarm of %1 butterflies bursts from the caster's sleeves and scatters in %2 rounds.",
        "Every candle and torch within %3 feet flares up with a %1 flame.",
        "The caster speaks only in rhymes for %2 hours.",
        "The spell works, but its target glows %1 for %2 hours.",
        "The caster floats %3 inches above the ground for %2 rounds and cannot walk.",
        "A small %1 cloud follows the caster, raining gently, for %2 days.",
        "All metal within %3 feet rings like a bell for %2 rounds.",
        "The spell fails and the caster forgets it until %2 nights of rest have passed.",
        "The spell strikes a random creature within %3 feet instead of its target.",
        "The caster shrinks to half size for %2 turns; carried gear shrinks too.",
        "Flowers of a %1 colour sprout in a circle of %3 feet around the caster.",
        "The caster's voice booms like thunder for %2 rounds; stealth is impossible.",
        "%2 harmless illusory doubles of the caster appear and mimic every move for a turn.",
        "Gravity reverses within %3 feet for one round; everything loose falls upward and back.",
        "The caster becomes invisible for %2 rounds but glows %1 when attacking.",
        "A gust of wind pushes everyone within %3 feet away from the caster.",
        "The caster's skin turns to %1 bark, improving armor by %2 for a turn.",
        "The nearest door or lid within %3 feet slams shut and locks itself.",
        "The spell is cast twice; the second casting picks a new target at random.",
        "The caster regains %2 points of spell energy and feels oddly refreshed.",
        "Every creature within %3 feet must save or fall asleep for %2 rounds.",
        "A %1 horse appears, serves the caster for %2 hours and then fades away.",
        "The caster ages %2 years; the change is real but can be undone by a cure.",
        "The caster teleports %3 feet in a random direction.",
    };
    // One colour per strength, indexed by i % 4, so the four results of one effect show four
    // different colours.
    static const char* const colours[] = {"green", "violet", "silver", "crimson"};
    MagicSurgesTable t;
    for (int i = 0; i < MagicSurgesTable::Count; ++i) {
        const int strength = i % 4;
        // Placeholders are replaced as literal text, not through QString::arg, so a template may
        // use any subset of them, and each replace edits the temporary in place. For i = 9 the
        // template is effects[2] at strength 1: %1 becomes violet, %2 becomes 3 and %3 becomes 20.
        // The result is "Every candle and torch within 20 feet flares up with a violet flame."
        t.Results[i] = QString::fromUtf8(effects[i / 4])
                           .replace(QStringLiteral("%1"), QString::fromUtf8(colours[strength]))
                           .replace(QStringLiteral("%2"), QString::number(strength + 2))
                           .replace(QStringLiteral("%3"), QString::number((strength + 1) * 10));
    }
    // Overwrites what the loop put at index 99. By the loop's formula that slot would hold
    // effects[24] at strength 3, the teleport of 40 feet.
    t.Results[99] = QStringLiteral("Roll twice more and apply both results.");
    return t;
}

} // namespace sampletables
