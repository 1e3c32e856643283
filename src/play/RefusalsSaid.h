#pragma once
// What a kept dialog has said of the record files it reads. The dialog reads
// a file again at each change of a weapon or creature text, so a file it
// refuses (one whose fixed part is cut short or shifted) would be said at every
// keystroke: each refusal is said once while the dialog is open.
#include <QString>
#include <QStringList>

class RefusalsSaid {
public:
    // Shows `message` in an ERROR box unless it is empty or already said.
    void say(const QString& message);
    // Forgets what was said, when the dialog closes: the next opening reads
    // the files anew and says again what is still wrong.
    void forget() { m_said.clear(); }

private:
    QStringList m_said;
};
