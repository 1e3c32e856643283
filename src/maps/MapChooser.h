#pragma once
// The map choosers LOAD WORLD and LOAD LOCATION: a list of the map folders,
// the description and preview picture of the one clicked. A map without a
// description file cannot be chosen, neither with OK nor with a double-click:
// clicking one turns OK off and empties the preview. The two differ only in
// their names, their folder and where a map's description and picture lie.
#include "library/LoadDialogPattern.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QScrollArea;

namespace maps {

class TMapChooser : public plat::TDialogForm {
public:
    QString AppFolder;     // set by the opener
    QString SelectedName;  // the entry last clicked; kept between showings

    // The preview, named alike in both choosers.
    QLabel* lblMapPreview;
    QScrollArea* scrMapPreview;
    QLabel* imgMapPreview;

    void FormShow() override;

protected:
    // What makes one chooser: its component name and caption, the middle of
    // its control names ("LoadWorld"), the caption of its list, the folder
    // below the program folder that holds the maps, where a map's
    // description and picture lie, and the error of a missing description.
    struct Kind {
        QString componentName;
        QString caption;
        QString controlStem;
        QString listCaption;
        QString folder;
        QString (*descriptionPath)(const QString& appFolder, const QString& name);
        QString (*picturePath)(const QString& appFolder, const QString& name);
        QString missingDescription;
    };
    // handlers: the chooser's named handlers of its list and buttons
    // (lstLoadWorldClick ...), each calling the step of its role below.
    TMapChooser(const Kind& kind, const lib::LoadDialogHandlers& handlers, QWidget* parent);

    void listClick();
    void listDblClick();
    void okClick();
    void cancelClick();

    QLabel* m_listLabel;
    plat::TListBox* m_list;
    plat::TListBox* m_folders;  // hidden: the map folders
    QLabel* m_descriptionLabel;
    plat::TMemo* m_description;
    QPushButton* m_ok;
    QPushButton* m_cancel;

private:
    Kind m_kind;
};

} // namespace maps
