#pragma once
// The records of the current game: one Group per group in play, with its
// GroupMember array.
#include <QString>
#include <QVector>

struct GroupMember {
    QString Kind;  // "Character" or "Creature"
    QString Name;
};

struct Group {
    QString Name;
    QVector<GroupMember> Members;
};
