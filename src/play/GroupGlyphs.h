#pragma once
// The pictures on the group window's buttons, drawn by the program: the
// header's commands, travel media and directions, and the glyphs the member
// panels borrow (move, remove, swap, experience, attack, morale, steps).
#include <QIcon>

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

} // namespace groupglyphs
