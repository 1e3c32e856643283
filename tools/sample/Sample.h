#pragma once
// The sample-campaign generator: writes the bundled sample program folder.
// Every sample file and folder is added at most once to a program folder:
// the list of what was added there is kept in the program folder, so what
// the user edited, moved, renamed or deleted stays as the user left it, while
// the sample files of a newer version still arrive.
#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct SavedGame;

class SampleFolder {
public:
    // Reads the list of what was added to this program folder before.
    explicit SampleFolder(const QString& root);
    QString root() const { return m_root; }
    // The list's file name in the program folder: one relative path a line,
    // folders ending in '/'.
    static QString ManifestName();
    // Writes lines (CR LF), creating folders, unless it was added before or exists.
    void text(const QString& rel, const QStringList& lines) const;
    // Writes bytes unless the file was added before or exists.
    void bytes(const QString& rel, const QByteArray& data) const;
    // Writes a picture (format from the extension: .jpg or .bmp) on the same terms.
    void picture(const QString& rel, const QImage& image) const;
    // Creates a folder unless it was added before or exists.
    void folder(const QString& rel) const;
    int written() const { return m_written; }
    // Keeps the list for the next run; false when it could not be written.
    bool saveManifest() const;

private:
    // True when rel was never added and is not there.
    bool wanted(const QString& rel) const;
    QString m_root;
    mutable QSet<QString> m_added;
    mutable int m_written = 0;
};

// One writer per part of the program; each lives in its own file.
void writeBaseSample(const SampleFolder& out);       // Utilities, Graphics, tilesets
void writeCreatureSample(const SampleFolder& out);   // the bestiary of both rule systems
void writeGameSample(const SampleFolder& out);       // characters, creatures, groups, a built-in game
void writeUtilitySample(const SampleFolder& out);    // name generator lists, spells to search
void writeLibrarySample(const SampleFolder& out);    // skills, spells, advantages, rule documents
void writeEquipmentSample(const SampleFolder& out);  // equipment of both systems, maneuverability tables
void writeTableSample(const SampleFolder& out);      // the program tables
void writeGroupSample(const SampleFolder& out);      // groups for the group window, with notes
void writeCharacterSample(const SampleFolder& out);  // built-in characters (after equipment, before the game)
void writeWorldSample(const SampleFolder& out);      // the world Erdmark, its tables, tokens and a game of each system on it
void writeTownSample(const SampleFolder& out);       // the location Harbour Town (after the world)
void writeGURPSCharacterSample(const SampleFolder& out);  // GURPS characters (after the equipment, before the world)
void writeObjectSample(const SampleFolder& out);     // the object library of the location maps
// The sample groups of a rule system loaded into a game as a game master
// loads them, the first one shown; none when a group does not load (a record
// the user edited).
std::optional<SavedGame> sampleGame(const SampleFolder& out, const QString& system, const QStringList& groups);
// The random encounter tables of a world, and the terrains they cover.
void writeEncounterSample(const SampleFolder& out, const QString& world);
QStringList sampleEncounterTerrains();
void writeCalendarSample(const SampleFolder& out);  // two calendars of our own, Erdmark's calendar events
void writeWorldExtrasSample(const SampleFolder& out);  // trade commodities of the world's places
