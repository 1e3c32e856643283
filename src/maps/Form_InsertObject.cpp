/*
 * Picks an object from the library under AppFolder. The class box fills the object list. A click
 * on an object builds a preview of its view "01" from 40-pixel pieces and lights the panels of the
 * views that exist, and a click on a lit panel rebuilds the preview for that view. showView is
 * where the choice (m_chosenClass, SelectedObject, SelectedRotation) and the 100 percent preview
 * size used by the zoom buttons are recorded. Insert checks the object's tile size against
 * SpaceColumns and SpaceRows and records the draw-after layer. choose() shows a kept dialog
 * modally and turns an empty SelectedObject into no result.
 */
#include "maps/Form_InsertObject.h"

#include "maps/MapDialogs.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>

namespace {

// Lime marks a view that can be shown; Red is used only by FormShow, for views 2 to 16 before any
// object is chosen.
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);

// Captions of the sixteen view panels, at index v-1 for view v; where a panel sits comes from
// mapobj::angleOfView, not from these strings.
const char* const Angles[16] = {"0°",   "30°",  "45°",  "60°",  "90°",  "120°", "135°", "150°",
                                "180°", "210°", "225°", "240°", "270°", "300°", "315°", "330°"};

// A view panel: a coloured caption that reports a click while enabled.
class ViewPanel : public QLabel {
public:
    ViewPanel(const QString& caption, QWidget* parent, std::function<void()> click)
        : QLabel(caption, parent), m_click(std::move(click))
    {
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setAutoFillBackground(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Fires only for a left-button release inside an enabled panel, so pressing a panel and
        // then releasing outside it does nothing; the callback runs through plat::guarded.
        if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
            plat::guarded(m_click);
    }

private:
    std::function<void()> m_click;
};

void paintPanel(QLabel* panel, const QColor& colour)
{
    QPalette pal = panel->palette();
    // The Window role is the colour that autoFillBackground, set in the ViewPanel constructor,
    // paints behind the caption.
    pal.setColor(QPalette::Window, colour);
    panel->setPalette(pal);
}

// The gauge behind the view panels: a dial with a spoke per view.
QPixmap gaugePicture(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // The radius leaves a 4-pixel margin so the 2-pixel rim is not clipped; for size 150 the
    // centre is (75,75) and r is 71.
    const double r = size / 2.0 - 4;
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(235, 235, 225));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(140, 140, 140), 1));
    for (int v = 1; v <= 16; ++v) {
        const double a = mapobj::angleOfView(mapobj::viewName(v)) * M_PI / 180.0;
        // Degrees are turned into radians; x uses sin and y uses -cos, so 0° points up and angles
        // grow clockwise on screen. Example: 90° ends at (c.x + r, c.y).
        p.drawLine(c, c + QPointF(r * std::sin(a), -r * std::cos(a)));
    }
    p.setPen(QPen(QColor(200, 30, 30), 3));
    // The red needle always points to 0° and stops 6 pixels short of the rim.
    p.drawLine(c, c + QPointF(0, -r + 6));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(c, 4, 4);
    return pm;
}

} // namespace

TfrmInsertObject::TfrmInsertObject(QWidget* parent) : TDialogForm(QStringLiteral("frmInsertObject"), parent)
{
    setWindowTitle(QStringLiteral("INSERT OBJECT"));
    setFixedSize(830, 470);

    auto* l1 = new QLabel(QStringLiteral("Object class:"), this);
    l1->setObjectName(QStringLiteral("lblInsertObjectClass"));
    l1->setGeometry(10, 8, 220, 16);
    cmbInsertObjectClass = new plat::TComboBox(false, this);
    cmbInsertObjectClass->setObjectName(QStringLiteral("cmbInsertObjectClass"));
    cmbInsertObjectClass->setGeometry(10, 26, 220, 24);
    auto* l2 = new QLabel(QStringLiteral("Available objects:"), this);
    l2->setObjectName(QStringLiteral("lblInsertObjectList"));
    l2->setGeometry(10, 58, 220, 16);
    lstInsertObject = new plat::TListBox(this);
    lstInsertObject->setObjectName(QStringLiteral("lstInsertObject"));
    lstInsertObject->Sorted = true;
    lstInsertObject->setGeometry(10, 76, 220, 214);

    lblInsertObjectHorizontalTiles = new QLabel(QStringLiteral("Num. of horizontal tiles:"), this);
    lblInsertObjectHorizontalTiles->setObjectName(QStringLiteral("lblInsertObjectHorizontalTiles"));
    lblInsertObjectHorizontalTiles->setGeometry(10, 300, 160, 18);
    lblInsertObjectHorizontalValue = new QLabel(this);
    lblInsertObjectHorizontalValue->setObjectName(QStringLiteral("lblInsertObjectHorizontalValue"));
    lblInsertObjectHorizontalValue->setGeometry(175, 300, 55, 18);
    lblInsertObjectVerticalTiles = new QLabel(QStringLiteral("Num. of vertical tiles:"), this);
    lblInsertObjectVerticalTiles->setObjectName(QStringLiteral("lblInsertObjectVerticalTiles"));
    lblInsertObjectVerticalTiles->setGeometry(10, 320, 160, 18);
    lblInsertObjectVerticalValue = new QLabel(this);
    lblInsertObjectVerticalValue->setObjectName(QStringLiteral("lblInsertObjectVerticalValue"));
    lblInsertObjectVerticalValue->setGeometry(175, 320, 55, 18);

    grpRotationGauge = new QGroupBox(QStringLiteral("Preview existing views"), this);
    grpRotationGauge->setObjectName(QStringLiteral("grpRotationGauge"));
    grpRotationGauge->setGeometry(240, 8, 270, 282);
    imgObjectRadiant = new QLabel(grpRotationGauge);
    imgObjectRadiant->setObjectName(QStringLiteral("imgObjectRadiant"));
    imgObjectRadiant->setGeometry(60, 70, 150, 150);
    imgObjectRadiant->setPixmap(gaugePicture(150));
    // (135,145) is the gauge's centre in group-box coordinates (60 + 75, 70 + 75); the radius of
    // 112 places the panels outside the 71-pixel dial.
    const QPointF centre(135, 145);
    const double radius = 112;
    for (int v = 1; v <= 16; ++v) {
        auto* panel = new ViewPanel(QString::fromUtf8(Angles[v - 1]), grpRotationGauge,
                                    [this, v] { RotateButtonClick(v); });
        // Two-digit padding gives the names pnlObjectRotate01 to pnlObjectRotate16.
        panel->setObjectName(QStringLiteral("pnlObjectRotate%1").arg(v, 2, 10, QLatin1Char('0')));
        const double a = mapobj::angleOfView(mapobj::viewName(v)) * M_PI / 180.0;
        const QPointF at = centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
        // Each 42x20 panel is centred on its point. Example: 90° gives (247,145), so the panel's
        // top left is (226,135).
        panel->setGeometry(int(std::lround(at.x())) - 21, int(std::lround(at.y())) - 10, 42, 20);
        pnlObjectRotate[size_t(v - 1)] = panel;
    }

    lblImportObjectLayer = new QLabel(QStringLiteral("Draw after layer:"), this);
    lblImportObjectLayer->setObjectName(QStringLiteral("lblImportObjectLayer"));
    lblImportObjectLayer->setGeometry(10, 350, 220, 18);
    for (int i = 0; i < 4; ++i) {
        auto* rad = new plat::TRadioButton(QStringLiteral("0%1").arg(i + 1), this);
        rad->setObjectName(QStringLiteral("radInsertObject0%1").arg(i + 1));
        rad->setGeometry(10 + i * 62, 370, 50, 20);
        // Radio button i stands for layer i + 1, which btnInsertObjectInsertClick stores in
        // AfterLayer.
        radInsertObject[size_t(i)] = rad;
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgInsertObjectLayer0%1").arg(i + 1));
        img->setGeometry(14 + i * 62, 394, 40, 40);
        img->setFrameShape(QFrame::Box);
        imgInsertObjectLayer[size_t(i)] = img;
    }

    scrObjectPreview = new QScrollArea(this);
    scrObjectPreview->setObjectName(QStringLiteral("scrObjectPreview"));
    scrObjectPreview->setGeometry(520, 14, 300, 376);
    // The label has no parent of its own; setWidget hands it to the scroll area.
    imgObjectPreview = new QLabel();
    imgObjectPreview->setObjectName(QStringLiteral("imgObjectPreview"));
    scrObjectPreview->setWidget(imgObjectPreview);
    // Not resizable, so the label keeps the size that showView and setZoom give it, and the scroll
    // bars appear when it is larger than the area.
    scrObjectPreview->setWidgetResizable(false);

    lblObjectZoom01 = new QLabel(QStringLiteral("Zoom:"), this);
    lblObjectZoom01->setObjectName(QStringLiteral("lblObjectZoom01"));
    lblObjectZoom01->setGeometry(520, 400, 40, 22);
    lblObjectZoom02 = new QLabel(QStringLiteral("100"), this);
    lblObjectZoom02->setObjectName(QStringLiteral("lblObjectZoom02"));
    lblObjectZoom02->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblObjectZoom02->setGeometry(560, 400, 36, 22);
    lblObjectZoom03 = new QLabel(QStringLiteral("%"), this);
    lblObjectZoom03->setObjectName(QStringLiteral("lblObjectZoom03"));
    lblObjectZoom03->setGeometry(600, 400, 16, 22);
    // Builds one 34x24 tool button on the zoom row at the given x.
    const auto speed = [this](const char* name, const QString& glyph, const QString& hint, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(glyph);
        b->setToolTip(hint);
        b->setGeometry(x, 400, 34, 24);
        return b;
    };
    spdObjectNormalSize = speed("spdObjectNormalSize", QStringLiteral("1:1"), QStringLiteral("Normal size"), 622);
    spdObjectZoomIn = speed("spdObjectZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in"), 658);
    spdObjectZoomOut = speed("spdObjectZoomOut", QStringLiteral("−"), QStringLiteral("Zoom out"), 694);

    btnInsertObjectInsert = new QPushButton(QStringLiteral("Insert"), this);
    btnInsertObjectInsert->setObjectName(QStringLiteral("btnInsertObjectInsert"));
    btnInsertObjectInsert->setGeometry(630, 434, 90, 27);
    btnInsertObjectCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnInsertObjectCancel->setObjectName(QStringLiteral("btnInsertObjectCancel"));
    btnInsertObjectCancel->setGeometry(730, 434, 90, 27);
    CancelButton = btnInsertObjectCancel;

    cmbInsertObjectClass->OnChange = [this] { cmbInsertObjectClassChange(); };
    lstInsertObject->OnClick = [this] { lstInsertObjectClick(); };
    plat::onClick(spdObjectNormalSize, [this] { spdObjectNormalSizeClick(); });
    plat::onClick(spdObjectZoomIn, [this] { spdObjectZoomInClick(); });
    plat::onClick(spdObjectZoomOut, [this] { spdObjectZoomOutClick(); });
    plat::onClick(btnInsertObjectInsert, [this] { btnInsertObjectInsertClick(); });
    plat::onClick(btnInsertObjectCancel, [this] { btnInsertObjectCancelClick(); });
}

void TfrmInsertObject::FormShow()
{
    // A showing starts without a choice: a result of the showing before can
    // never come back out of this one.
    SelectedObject.clear();
    SelectedRotation.clear();
    m_class.clear();
    m_chosenClass.clear();
    cmbInsertObjectClass->clearAll();
    // The class list is read from the library again at every showing.
    cmbInsertObjectClass->addItems(mapobj::ObjectLibrary(AppFolder).classes());
    // No class is selected, so the object list stays empty until the user picks one.
    cmbInsertObjectClass->setItemIndex(-1);
    lstInsertObject->clear();
    for (int v = 0; v < 16; ++v) {
        // The panels show lime for view 1 and red for the rest, and all stay disabled until an
        // object is clicked.
        paintPanel(pnlObjectRotate[size_t(v)], v == 0 ? Lime : Red);
        pnlObjectRotate[size_t(v)]->setEnabled(false);
    }
    lblInsertObjectHorizontalValue->hide();
    lblInsertObjectVerticalValue->hide();
    // Every showing starts with layer 01 as the draw-after layer.
    radInsertObject[0]->setChecked(true);
    // The layer pictures show what each after layer means; a missing one
    // leaves its square empty and the dialog usable.
    const QString set = plat::path(AppFolder, QStringLiteral("Tilesets - Locations"), QStringLiteral("Tavorin 2.x"));
    const QString files[4] = {QStringLiteral("Layer1/0001_1.bmp"), QStringLiteral("Layer2/0001.bmp"),
                              QStringLiteral("Layer3/0001.bmp"), QStringLiteral("Layer4/0001.bmp")};
    for (int i = 0; i < 4; ++i) {
        plat::TPicture pic;
        if (pic.loadFromFile(plat::path(set, files[i])))
            imgInsertObjectLayer[size_t(i)]->setPixmap(pic.pixmap());
        else
            imgInsertObjectLayer[size_t(i)]->clear();
    }
    imgObjectPreview->hide();
    btnInsertObjectInsert->setEnabled(false);
}

void TfrmInsertObject::cmbInsertObjectClassChange()
{
    m_class = cmbInsertObjectClass->Text();
    lstInsertObject->clear();
    lstInsertObject->addItems(mapobj::ObjectLibrary(AppFolder).objects(m_class));
    if (lstInsertObject->count() > 0) {
        // The list's signals are blocked while the first row is preselected; the preview stays
        // hidden and Insert disabled until a row is clicked.
        const QSignalBlocker quiet(lstInsertObject);
        lstInsertObject->setItemIndex(0);
    }
    // SelectedObject and m_chosenClass still hold the last previewed object, so LoadObject keeps
    // building that object's views.
    imgObjectPreview->hide();
    btnInsertObjectInsert->setEnabled(false);
}

void TfrmInsertObject::showView(QLabel* image, const QString& cls, const QString& object, const QString& view)
{
    const mapobj::ObjectLibrary lib(AppFolder);
    // The size is read first: a view that cannot be read leaves the choice,
    // the preview and the panels as they were.
    const mapobj::ViewSize size = lib.viewSize(cls, object, view);

    // Each tile is 40 pixels square, so an object of 3x2 tiles gives a 120x80 picture; the grey
    // fill stays wherever no piece is drawn.
    QImage picture(size.Width * 40, size.Height * 40, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter p(&picture);
    plat::TPicture noData;
    bool noDataRead = false;
    // Pieces are numbered from 1 to Width*Height; pieceOffset turns n into its tile, and times 40
    // gives the pixel position.
    for (int n = 1; n <= size.Width * size.Height; ++n) {
        const QString piece = lib.pieceFile(mapobj::ObjectLibrary::piecePath(cls, object, view, n));
        plat::TPicture pic;
        const plat::TPicture* shown = nullptr;
        if (!piece.isEmpty() && plat::fileExists(piece) && pic.loadFromFile(piece)) {
            shown = &pic;
        } else {
            // NoData.bmp is read at most once per call, and only when a piece is missing; if it
            // cannot be read either, that tile stays grey.
            if (!noDataRead) {
                noData.loadFromFile(plat::path(AppFolder, QStringLiteral("Graphics"), QStringLiteral("NoData.bmp")));
                noDataRead = true;
            }
            if (!noData.isEmpty()) shown = &noData;
        }
        if (!shown) continue;
        const QPoint at = mapobj::pieceOffset(n, size.Width) * 40;
        // Only the top-left 40x40 of each picture is drawn.
        p.drawImage(at, shown->image(), QRect(0, 0, 40, 40));
    }
    // The painter is ended before the image is turned into a pixmap.
    p.end();

    // The choice is recorded only after the picture is built, together with the 100 percent size
    // that setZoom and the 1:1 button scale from.
    m_chosenClass = cls;
    SelectedObject = object;
    SelectedRotation = view;
    image->setScaledContents(false);
    image->setPixmap(QPixmap::fromImage(picture));
    image->resize(picture.size());
    PreviewWidth = picture.width();
    PreviewHeight = picture.height();
    lblInsertObjectHorizontalValue->setText(QString::number(size.Width));
    lblInsertObjectVerticalValue->setText(QString::number(size.Height));
    lblObjectZoom02->setText(QStringLiteral("100"));
}

void TfrmInsertObject::lstInsertObjectClick()
{
    if (lstInsertObject->ItemIndex() < 0) return;
    const QString object = lstInsertObject->SelectedText();
    // View "01" is always previewed first. The loop then lights and enables only the panels of
    // views that exist and gives the others the button colour.
    showView(imgObjectPreview, m_class, object, QStringLiteral("01"));
    const mapobj::ObjectLibrary lib(AppFolder);
    for (int v = 1; v <= 16; ++v) {
        const bool exists = lib.viewExists(m_class, object, mapobj::viewName(v));
        QLabel* panel = pnlObjectRotate[size_t(v - 1)];
        paintPanel(panel, exists ? Lime : palette().color(QPalette::Button));
        panel->setEnabled(exists);
    }
    lblInsertObjectHorizontalValue->show();
    lblInsertObjectVerticalValue->show();
    imgObjectPreview->show();
    btnInsertObjectInsert->setEnabled(true);
}

void TfrmInsertObject::RotateButtonClick(int view)
{
    // A view outside 1 to 16, or one whose panel is disabled, is ignored.
    if (view < 1 || view > 16 || !pnlObjectRotate[size_t(view - 1)]->isEnabled()) return;
    lblObjectZoom02->setText(QStringLiteral("100"));
    // Passes the view's angle, which LoadObject turns back into a view name.
    LoadObject(imgObjectPreview, mapobj::angleOfView(mapobj::viewName(view)));
    imgObjectPreview->show();
}

void TfrmInsertObject::LoadObject(QLabel* image, double angle)
{
    const int whole = int(std::lround(angle));
    // A view name is looked up only for a whole angle; a fractional angle such as 22.5 finds no
    // view and keeps SelectedRotation.
    const QString view = whole == angle ? mapobj::viewOfAngle(whole) : QString();
    // The views of the chosen object, also after the class box has moved on.
    showView(image, m_chosenClass, SelectedObject, view.isEmpty() ? SelectedRotation : view);
}

void TfrmInsertObject::setZoom(int percent)
{
    lblObjectZoom02->setText(QString::number(percent));
    // Scaling is needed only away from 100 percent.
    imgObjectPreview->setScaledContents(percent != 100);
    // The product is taken in qint64 so a large size times 1000 cannot overflow int. Example: 150
    // percent of 120 gives 180. std::max keeps at least 1 pixel.
    imgObjectPreview->resize(std::max(1, int(qint64(percent) * PreviewWidth / 100)),
                             std::max(1, int(qint64(percent) * PreviewHeight / 100)));
}

void TfrmInsertObject::spdObjectNormalSizeClick()
{
    imgObjectPreview->setScaledContents(false);
    imgObjectPreview->resize(PreviewWidth, PreviewHeight);
    lblObjectZoom02->setText(QStringLiteral("100"));
}

void TfrmInsertObject::spdObjectZoomInClick()
{
    // Zoom steps by 10 from the percentage shown in the label, for example from 100 to 110.
    const int z = plat::StrToInt(lblObjectZoom02->text()) + 10;
    if (z > 1000) return;  // ten times the natural size is the largest view
    setZoom(z);
    imgObjectPreview->setScaledContents(true);
}

void TfrmInsertObject::spdObjectZoomOutClick()
{
    const int z = plat::StrToInt(lblObjectZoom02->text()) - 10;
    if (z < 10) return;  // the smallest view is a tenth of the natural size
    setZoom(z);
    imgObjectPreview->setScaledContents(true);
}

void TfrmInsertObject::btnInsertObjectInsertClick()
{
    // The sizes are read back from the labels that showView filled.
    const int width = plat::StrToInt(lblInsertObjectHorizontalValue->text());
    const int height = plat::StrToInt(lblInsertObjectVerticalValue->text());
    // The object must fit the free space the opener gave. Example: width 3 with SpaceColumns 2 is
    // refused, and the dialog stays open.
    if (SpaceColumns < width || SpaceRows < height) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("The object is too big to fit in the selected position."));
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (radInsertObject[size_t(i)]->isChecked()) AfterLayer = i + 1;
    Cancelled = false;
    Close(QDialog::Accepted);
}

void TfrmInsertObject::btnInsertObjectCancelClick()
{
    // An empty SelectedObject is what makes choose() return no result.
    SelectedObject.clear();
    SelectedRotation.clear();
    Cancelled = true;
    Close(QDialog::Rejected);
}

mapobj::InsertChoice TfrmInsertObject::choice() const
{
    mapobj::InsertChoice c;
    c.AfterLayer = AfterLayer;
    c.Class = cmbInsertObjectClass->Text();
    c.Object = SelectedObject;
    c.View = SelectedRotation;
    c.Width = plat::StrToIntDef(lblInsertObjectHorizontalValue->text(), 0);
    c.Height = plat::StrToIntDef(lblInsertObjectVerticalValue->text(), 0);
    return c;
}

std::optional<mapobj::InsertChoice> TfrmInsertObject::choose(QWidget* from, const QString& appFolder,
                                                             int spaceColumns, int spaceRows)
{
    // The fields are set before ShowModal because FormShow reads AppFolder.
    auto* dlg = maps::keptDialog<TfrmInsertObject>(from);
    dlg->AppFolder = appFolder;
    dlg->SpaceColumns = spaceColumns;
    dlg->SpaceRows = spaceRows;
    dlg->ShowModal();
    // Cancel, or a close before any object was previewed, leaves SelectedObject empty and gives no
    // result.
    if (dlg->SelectedObject.isEmpty()) return std::nullopt;
    return dlg->choice();
}
