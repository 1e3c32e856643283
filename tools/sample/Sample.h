#pragma once
// The sample-campaign generator: writes the bundled sample program folder.
// Every writer adds only files that are missing, so a user's edits survive.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class SampleFolder {
public:
    explicit SampleFolder(const QString& root);
    QString root() const { return m_root; }
    // Writes lines (CR LF) unless the file exists; creates folders.
    void text(const QString& rel, const QStringList& lines) const;
    // Writes bytes unless the file exists.
    void bytes(const QString& rel, const QByteArray& data) const;
    // Writes a picture (format from the extension: .jpg or .bmp) unless the file exists.
    void picture(const QString& rel, const QImage& image) const;
    void folder(const QString& rel) const;
    int written() const { return m_written; }

private:
    QString m_root;
    mutable int m_written = 0;
};

// One writer per part of the program; each lives in its own file.
void writeBaseSample(const SampleFolder& out);       // Utilities, Graphics, tilesets
void writeGameSample(const SampleFolder& out);       // characters, creatures, groups, a game
void writeUtilitySample(const SampleFolder& out);    // name generator lists, spells to search
void writeLibrarySample(const SampleFolder& out);    // skills, spells, advantages, rule documents
void writeEquipmentSample(const SampleFolder& out);  // equipment of both systems, maneuverability tables
void writeTableSample(const SampleFolder& out);      // the program tables
void writeCharacterSample(const SampleFolder& out);  // built-in characters (after equipment, before the game)
void writeWorldSample(const SampleFolder& out);      // the world Erdmark, its tables, tokens and a game on it
void writeGURPSCharacterSample(const SampleFolder& out);  // GURPS characters (after the equipment)
