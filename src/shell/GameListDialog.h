#pragma once
// What the SAVE GAME and LOAD GAME dialogs share: the list of the rule
// system's saved games (name and date, by name or, after Sort, by date), the
// hidden list of their files and the OK, Sort and Cancel buttons below the
// list. Each dialog names these controls after itself.
#include "platform/Controls.h"
#include "platform/Forms.h"

namespace gamelist {

class TGameListDialog : public plat::TDialogForm {
public:
    QString AppFolder;   // set by the opener
    QString RuleSystem;  // set by the opener

protected:
    using TDialogForm::TDialogForm;

    // The dialog's own controls and flag, which buildGameList sets.
    struct Controls {
        plat::TListBox*& list;
        plat::TListBox*& files;  // hidden: the game files
        QPushButton*& ok;
        QPushButton*& sort;
        QPushButton*& cancel;
        bool& nameFirst;  // the list shows the name before the date
    };
    // Builds the list at (10, listTop) across the dialog and the buttons
    // below it from buttonsLeft on. stem names them: "LoadGame" gives
    // lstLoadGame, flbLoadGame, btnLoadGameOK, btnLoadGameSort and
    // btnLoadGameCancel.
    void buildGameList(const QString& stem, int listTop, int buttonsLeft, const Controls& controls);
    // On show: the games listed name first, the first entry highlighted, OK off.
    void listGames();
    // A click on an entry hands its name to nameClicked and turns OK on.
    void listClick();
    virtual void nameClicked(const QString& name) = 0;
    // Sort: the entries rewritten in the other form (not while empty).
    void sortClick();
    void cancelClick();

private:
    plat::TListBox* m_list = nullptr;
    plat::TListBox* m_files = nullptr;
    QPushButton* m_ok = nullptr;
    bool* m_nameFirst = nullptr;
};

} // namespace gamelist
