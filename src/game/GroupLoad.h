#pragma once
// Reading a saved group for Groups > "Load...": the group file's members,
// each rebuilt from its character or creature file. The whole group is read
// into a result first; the caller adds it to the game only when it is ok.
#include "game/GameRecords.h"

#include <QString>
#include <QStringList>

struct GroupLoadResult {
    bool ok = false;
    Group group;
    // One message per member whose record file is missing or whose fixed
    // part is not whole (the member stays, unfilled), in member order.
    QStringList missing;
    // Why the load failed, with the file and line.
    QString error;
};

GroupLoadResult loadGroupFile(const QString& appFolder, const QString& ruleSystem, const QString& groupName);

// Fills one member from its record file by the rule system; the member's kind,
// name and race are set. Returns false with `error` set when a line does not
// convert; a record file that is missing, or whose fixed part is cut short or
// shifted, adds its message to `missing` and leaves the member unfilled. The
// member's play state is reset in every case.
bool fillMember(GroupMember& m, const QString& appFolder, const QString& ruleSystem, QStringList& missing,
                QString& error);
