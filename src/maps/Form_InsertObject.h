#pragma once
// INSERT OBJECT: picks an object class, an object, one of its views and the
// tile layer after which it is drawn, with a zoomable preview of the view.
// The insert command of the location map fills AppFolder and the room left
// from the clicked square, shows it and places what it returns.
#include "maps/ObjectCommands.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <array>

class QGroupBox;
class QLabel;
class QScrollArea;
class QToolButton;

class TfrmInsertObject : public plat::TDialogForm {
public:
    explicit TfrmInsertObject(QWidget* parent = nullptr);

    // Set by the opener.
    QString AppFolder;
    int SpaceColumns = 0;
    int SpaceRows = 0;
    // Results: the object and view are empty after Cancel.
    QString SelectedObject;
    QString SelectedRotation;
    int AfterLayer = 1;

    plat::TComboBox* cmbInsertObjectClass;
    plat::TListBox* lstInsertObject;
    QGroupBox* grpRotationGauge;
    QLabel* imgObjectRadiant;
    std::array<QLabel*, 16> pnlObjectRotate{};
    QLabel* lblInsertObjectHorizontalTiles;
    QLabel* lblInsertObjectHorizontalValue;
    QLabel* lblInsertObjectVerticalTiles;
    QLabel* lblInsertObjectVerticalValue;
    QLabel* lblImportObjectLayer;
    std::array<plat::TRadioButton*, 4> radInsertObject{};
    std::array<QLabel*, 4> imgInsertObjectLayer{};
    QScrollArea* scrObjectPreview;
    QLabel* imgObjectPreview;
    QLabel* lblObjectZoom01;
    QLabel* lblObjectZoom02;
    QLabel* lblObjectZoom03;
    QToolButton* spdObjectNormalSize;
    QToolButton* spdObjectZoomIn;
    QToolButton* spdObjectZoomOut;
    QPushButton* btnInsertObjectInsert;
    QPushButton* btnInsertObjectCancel;

    void FormShow() override;
    void cmbInsertObjectClassChange();
    void lstInsertObjectClick();
    // A click on the panel of view 1 to 16.
    void RotateButtonClick(int view);
    void spdObjectNormalSizeClick();
    void spdObjectZoomInClick();
    void spdObjectZoomOutClick();
    void btnInsertObjectInsertClick();
    void btnInsertObjectCancelClick();
    // Builds the picture of the view with that angle into the image.
    void LoadObject(QLabel* image, double angle);

    // The natural size of the last preview built.
    int PreviewWidth = 0;
    int PreviewHeight = 0;

    // The choice as the insert command reads it: the class from the combo,
    // the size from the two values.
    mapobj::InsertChoice choice() const;
    // Shows the chooser for an insert at a square with that much room;
    // nothing when it was cancelled.
    static std::optional<mapobj::InsertChoice> choose(QWidget* from, const QString& appFolder, int spaceColumns,
                                                      int spaceRows);

private:
    // Reads a view's size and, only when that worked, builds its picture
    // into the image and makes it the chosen view.
    void showView(QLabel* image, const QString& cls, const QString& object, const QString& view);
    void setZoom(int percent);
    QString m_class;        // the class the listed objects belong to
    QString m_chosenClass;  // the class of the chosen object
};
