#pragma once
// What the water and the air maneuverability class table windows share: 26
// class memos in a scroll box, reading and writing the table file. Each
// window keeps its own change flag and remembers which classes were edited in
// it, so that two windows of one table open at once each save only their own
// edits, and a window in which nothing was edited never writes over a file.
#include "library/ManeuverabilityTable.h"
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>
#include <array>

class QLabel;
class QScrollArea;

class TManeuverabilityTableWindow : public TProgramTableWindow {
public:
    // OK writes the file: a class was edited, or the file was missing.
    bool Changed = false;

    std::array<QLabel*, maneuverability::ClassCount> lblClass{};
    std::array<plat::TMemo*, maneuverability::ClassCount> memClass{};

    void PreMDI();
    void LoadTable();
    // Writes the edited classes (every class when the file is missing); false
    // after reporting a failed write.
    bool SaveTable();
    void TableChange(int cls);

    // The table file this window shows.
    QString tablePath() const;
    bool edited(int cls) const { return m_edited[cls]; }

protected:
    // word: "Water" or "Air". askBeforeSaving: OK asks whether to save the
    // changed table (the air table does; the water table saves unasked).
    // okHandler and cancelHandler: the window's named handlers of its buttons.
    TManeuverabilityTableWindow(const QString& word, const QString& caption, bool askBeforeSaving,
                                plat::Handler okHandler, plat::Handler cancelHandler, QWidget* parent);
    // OK: saves the edits, then closes; a failed save keeps the window open.
    void okClick();
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QScrollArea* m_scroll;

private:
    QString m_word;
    bool m_askBeforeSaving;
    std::array<bool, maneuverability::ClassCount> m_edited{};
};
