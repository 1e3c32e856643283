/*
 * Builds the play values a character sheet shows by scanning every member of every loaded group
 * for a character of exactly that name. The source hands sheets a lambda that rescans on each
 * call.
 */
#include "game/MemberPlayValues.h"

namespace memberplay {

QVector<sheets::PlayValues> playValuesOf(const QVector<Group>& groups, const QString& name)
{
    QVector<sheets::PlayValues> out;
    for (const Group& g : groups)
        for (const GroupMember& m : g.Members) {
            if (m.Kind != QLatin1String("Character") || m.Name != name) continue;
            out << sheets::PlayValues{m.Level,       m.Experience, m.NextLevelExperience,
                                      m.TotalLife,   m.CurrentLife, m.Stun,
                                      m.InitiativeModifier, m.TotalShield, m.CurrentShield};
        }
    return out;
}

sheets::PlayValuesSource playValuesSource(const CurrentGame& game)
{
    // The game is captured by reference, so members loaded or changed later show on the next ask.
    return [&game](const QString& name) { return playValuesOf(game.LoadedGroups, name); };
}

} // namespace memberplay
