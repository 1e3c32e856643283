#pragma once
// The pictures on the group window's buttons, drawn by the program: the
// header's commands, travel media and directions, and the glyphs the member
// panels borrow (move, remove, swap, experience, attack, morale, steps).
#include <QIcon>
#include <QRect>
#include <QString>

class QToolButton;
class QWidget;

namespace groupglyphs {

enum class Glyph {
    AddCharacter, AddCreature, Disband, Save, Notes, Rename,
    IsLost, Events, ForceEncounter,
    OnGround, OnWater, OnAir, OnUnderground,
    North, NorthEast, SouthEast, South, SouthWest, NorthWest, Center,
    MoveMemberCharacter, MoveMemberCreature, RemoveMemberCharacter, RemoveMemberCreature,
    SwapUp, SwapDown, Experience, Attack, Morale,
    StepNorth, StepEast, StepSouth, StepWest,
};

// The glyph for a button of `size` pixels (drawn sharp at twice the size).
QIcon icon(Glyph glyph, int size = 22);

// A speed button showing a glyph, with `hint` as its tooltip; it takes no
// focus, and a button lower than 24 pixels shows the glyph small.
QToolButton* glyphButton(QWidget* parent, const QString& name, const QString& hint, Glyph glyph, const QRect& r,
                         bool enabled = true);

} // namespace groupglyphs
