#pragma once
// The water and air maneuverability class tables,
// Data/<RuleSystem>/Tables and Rules/Main/{Water,Air} Maneuverability Class.tab:
// 26 sections in letter order, each opened by a whole-line marker
// "##CLASS A##" to "##CLASS Z##" and holding the class's text lines.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>
#include <array>

namespace maneuverability {

constexpr int ClassCount = 26;
using Sections = std::array<QStringList, ClassCount>;

// "##CLASS A##" for index 0 up to "##CLASS Z##" for index 25.
QString marker(int index);
QString waterTablePath(const QString& appFolder, const QString& ruleSystem);
QString airTablePath(const QString& appFolder, const QString& ruleSystem);

// Reads the sections. Line 1 is skipped unread; each section ends at the next
// class's marker (exact, case-sensitive), the last one at the end of the file.
// A file that ends before a marker leaves the later classes empty.
Sections readSections(const plat::TextLines& lines);
// The marker of each class followed by its lines.
QStringList writeSections(const Sections& sections);

// True for a single capital letter from "A" to "Z": the only class texts
// the equipment editors and the sheets accept besides the empty text.
bool isClassLetter(const QString& text);

} // namespace maneuverability
