#include "maps/Form_PlaceGroup.h"
#include "maps/MapDialogs.h"
#include "maps/WorldQueries.h"
#include "platform/Errors.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A row control that reports a click.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> click) : QObject(parent), m_click(std::move(click)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            plat::guarded(m_click);
        return false;
    }

private:
    std::function<void()> m_click;
};

const QColor Highlight(255, 221, 33);

} // namespace

TfrmPlaceGroup::TfrmPlaceGroup(QWidget* parent) : TDialogForm(QStringLiteral("frmPlaceGroup"), parent)
{
    setWindowTitle(QStringLiteral("PLACE GROUP"));
    setFixedSize(340, 470);
    auto* l1 = new QLabel(QStringLiteral("Select a group to place into the map:"), this);
    l1->setObjectName(QStringLiteral("lblPlaceGroupGroups"));
    l1->setGeometry(10, 8, 320, 16);
    lstPlaceGroupGroups = new plat::TListBox(this);
    lstPlaceGroupGroups->setObjectName(QStringLiteral("lstPlaceGroupGroups"));
    lstPlaceGroupGroups->Sorted = true;
    lstPlaceGroupGroups->setGeometry(10, 28, 320, 140);
    auto* l2 = new QLabel(QStringLiteral("Choose a token for the selected group:"), this);
    l2->setObjectName(QStringLiteral("lblPlaceGroupTokens"));
    l2->setGeometry(10, 178, 320, 16);
    scrPlaceGroupGroups = new QScrollArea(this);
    scrPlaceGroupGroups->setObjectName(QStringLiteral("scrPlaceGroupGroups"));
    scrPlaceGroupGroups->setGeometry(10, 198, 320, 222);
    scrPlaceGroupGroups->verticalScrollBar()->setSingleStep(50);
    btnPlaceGroupOK = new QPushButton(QStringLiteral("OK"), this);
    btnPlaceGroupOK->setObjectName(QStringLiteral("btnPlaceGroupOK"));
    btnPlaceGroupOK->setGeometry(75, 432, 85, 27);
    btnPlaceGroupCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnPlaceGroupCancel->setObjectName(QStringLiteral("btnPlaceGroupCancel"));
    btnPlaceGroupCancel->setGeometry(180, 432, 85, 27);
    CancelButton = btnPlaceGroupCancel;

    lstPlaceGroupGroups->OnClick = [this] { lstPlaceGroupGroupsClick(); };
    plat::onClick(btnPlaceGroupOK, [this] { btnPlaceGroupOKClick(); });
    plat::onClick(btnPlaceGroupCancel, [this] { btnPlaceGroupCancelClick(); });
}

TfrmPlaceGroup* TfrmPlaceGroup::instance(QWidget* from)
{
    return maps::keptDialog<TfrmPlaceGroup>(from, QStringLiteral("frmPlaceGroup"));
}

void TfrmPlaceGroup::FormShow()
{
    lstPlaceGroupGroups->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups) lstPlaceGroupGroups->addItem(g.Name);
    if (lstPlaceGroupGroups->count() > 0) lstPlaceGroupGroups->setItemIndex(0);

    TokenSets = worldq::worldTokenSets(AppFolder);
    m_rows = new QWidget();
    m_rows->setObjectName(QStringLiteral("pnlPlaceGroupRows"));
    m_rows->resize(296, 50 * int(TokenSets.size()));
    for (int n = 0; n < TokenSets.size(); ++n) {
        const QString set = TokenSets.at(n);
        auto* panel = new QWidget(m_rows);
        panel->setObjectName(QStringLiteral("pnl_Tokens%1").arg(n));
        panel->setGeometry(0, 50 * n, 296, 50);
        panel->setAutoFillBackground(true);
        panel->setToolTip(set);
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("img_Tokens%1").arg(n));
        image->setGeometry(8, 5, 40, 40);
        plat::TPicture pic;
        if (pic.loadFromFile(worldq::tokenPath(AppFolder, set, 1))) image->setPixmap(pic.transparentPixmap());
        auto* label = new QLabel(set, panel);
        label->setObjectName(QStringLiteral("lbl_Tokens%1").arg(n));
        label->setGeometry(60, 17, 230, 18);
        for (QWidget* w : {panel, static_cast<QWidget*>(image), static_cast<QWidget*>(label)})
            w->installEventFilter(new ClickFilter(w, [this, n] { SelectRow(n); }));
    }
    scrPlaceGroupGroups->setWidget(m_rows);
    highlight(-1);
    m_groupChosen = false;
    btnPlaceGroupOK->setEnabled(false);
}

QWidget* TfrmPlaceGroup::tokenPanel(int n) const
{
    return m_rows ? m_rows->findChild<QWidget*>(QStringLiteral("pnl_Tokens%1").arg(n)) : nullptr;
}

void TfrmPlaceGroup::highlight(int n)
{
    for (int i = 0; i < TokenSets.size(); ++i) {
        if (QWidget* p = tokenPanel(i)) {
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, i == n ? Highlight : palette().color(QPalette::Button));
            p->setPalette(pal);
        }
    }
}

void TfrmPlaceGroup::SelectRow(int n)
{
    if (n < 0 || n >= TokenSets.size()) return;
    highlight(n);
    SelectedTokenSet = TokenSets.at(n);
    btnPlaceGroupOK->setEnabled(true);
}

void TfrmPlaceGroup::lstPlaceGroupGroupsClick()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    m_groupChosen = true;
    // A group goes on the map with a token: without any set offered there
    // is nothing to choose, and OK stays off.
    if (TokenSets.isEmpty()) return;
    SelectRow(0);
}

void TfrmPlaceGroup::btnPlaceGroupOKClick()
{
    // A token row clicked without a group chosen at this showing places
    // nothing.
    if (!m_groupChosen) SelectedGroup.clear();
    FormClose();
    Close();
}

void TfrmPlaceGroup::btnPlaceGroupCancelClick()
{
    SelectedGroup.clear();
    SelectedTokenSet.clear();
    FormClose();
    Close(QDialog::Rejected);
}

void TfrmPlaceGroup::FormClose()
{
    if (m_rows) {
        scrPlaceGroupGroups->takeWidget();
        delete m_rows;
        m_rows = nullptr;
    }
}
