#include "maps/Form_PlaceGroupMember.h"
#include "maps/MapDialogs.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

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

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

TfrmPlaceGroupMember::TfrmPlaceGroupMember(QWidget* parent)
    : TDialogForm(QStringLiteral("frmPlaceGroupMember"), parent)
{
    setWindowTitle(QStringLiteral("PLACE GROUP MEMBER"));
    setFixedSize(741, 577);
    lblPlaceGroupGroups = named(new QLabel(QStringLiteral("Select a group:"), this), "lblPlaceGroupGroups");
    lblPlaceGroupGroups->setGeometry(10, 8, 185, 16);
    lstPlaceGroupGroups = named(new plat::TListBox(this), "lstPlaceGroupGroups");
    lstPlaceGroupGroups->Sorted = true;
    lstPlaceGroupGroups->setGeometry(10, 28, 185, 502);
    lblPlaceGroupMembers = named(new QLabel(QStringLiteral("Select a group member:"), this), "lblPlaceGroupMembers");
    lblPlaceGroupMembers->setGeometry(205, 8, 185, 16);
    lstPlaceGroupMembers = named(new plat::TListBox(this), "lstPlaceGroupMembers");
    lstPlaceGroupMembers->Sorted = true;
    lstPlaceGroupMembers->setGeometry(205, 28, 185, 502);
    lblPlaceGroupTokens =
        named(new QLabel(QStringLiteral("Choose a token for the selected group:"), this), "lblPlaceGroupTokens");
    lblPlaceGroupTokens->setGeometry(400, 8, 321, 16);
    scrPlaceGroupMembers = named(new QScrollArea(this), "scrPlaceGroupMembers");
    scrPlaceGroupMembers->setGeometry(400, 28, 321, 500);
    scrPlaceGroupMembers->verticalScrollBar()->setSingleStep(50);
    btnPlaceGroupOK = named(new QPushButton(QStringLiteral("OK"), this), "btnPlaceGroupOK");
    btnPlaceGroupOK->setGeometry(270, 540, 85, 27);
    btnPlaceGroupCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnPlaceGroupCancel");
    btnPlaceGroupCancel->setGeometry(385, 540, 85, 27);
    CancelButton = btnPlaceGroupCancel;

    lstPlaceGroupGroups->OnClick = [this] { lstPlaceGroupGroupsClick(); };
    lstPlaceGroupMembers->OnClick = [this] { lstPlaceGroupMembersClick(); };
    plat::onClick(btnPlaceGroupOK, [this] { btnPlaceGroupOKClick(); });
    plat::onClick(btnPlaceGroupCancel, [this] { btnPlaceGroupCancelClick(); });
}

TfrmPlaceGroupMember* TfrmPlaceGroupMember::instance(QWidget* from)
{
    return maps::keptDialog<TfrmPlaceGroupMember>(from, QStringLiteral("frmPlaceGroupMember"));
}

void TfrmPlaceGroupMember::FormShow()
{
    lstPlaceGroupGroups->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups) lstPlaceGroupGroups->addItem(g.Name);
    if (lstPlaceGroupGroups->count() > 0) lstPlaceGroupGroups->setItemIndex(0);
    lstPlaceGroupMembers->clear();

    const QString folder = plat::path(AppFolder, QStringLiteral("Tokens"), QStringLiteral("Locations"));
    Tokens = plat::listNames(folder, QStringLiteral(".bmp"));
    FormClose();
    m_rows = new QWidget();
    m_rows->setObjectName(QStringLiteral("pnlPlaceGroupMemberRows"));
    m_rows->resize(296, 50 * int(Tokens.size()));
    for (int n = 0; n < Tokens.size(); ++n) {
        const QString token = Tokens.at(n);
        auto* panel = new QWidget(m_rows);
        panel->setObjectName(QStringLiteral("pnl_Tokens%1").arg(n));
        panel->setGeometry(0, 50 * n, 296, 50);
        panel->setAutoFillBackground(true);
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("img_Tokens%1").arg(n));
        image->setGeometry(8, 5, 40, 40);
        plat::TPicture pic;
        if (pic.loadFromFile(plat::path(folder, token + QStringLiteral(".bmp")))) image->setPixmap(pic.transparentPixmap());
        auto* label = new QLabel(token, panel);
        label->setObjectName(QStringLiteral("lbl_Tokens%1").arg(n));
        label->setGeometry(60, 17, 230, 18);
        for (QWidget* w : {panel, static_cast<QWidget*>(image), static_cast<QWidget*>(label)})
            w->installEventFilter(new ClickFilter(w, [this, n] { SelectRow(n); }));
    }
    scrPlaceGroupMembers->setWidget(m_rows);
    highlight(-1);
    m_memberChosen = false;
    btnPlaceGroupOK->setEnabled(false);
}

QWidget* TfrmPlaceGroupMember::tokenPanel(int n) const
{
    return m_rows ? m_rows->findChild<QWidget*>(QStringLiteral("pnl_Tokens%1").arg(n)) : nullptr;
}

void TfrmPlaceGroupMember::highlight(int n)
{
    for (int i = 0; i < Tokens.size(); ++i) {
        if (QWidget* p = tokenPanel(i)) {
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, i == n ? Highlight : palette().color(QPalette::Button));
            p->setPalette(pal);
        }
    }
}

void TfrmPlaceGroupMember::SelectRow(int n)
{
    if (n < 0 || n >= Tokens.size()) return;
    highlight(n);
    SelectedToken = Tokens.at(n);
    btnPlaceGroupOK->setEnabled(true);
}

void TfrmPlaceGroupMember::lstPlaceGroupGroupsClick()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    // A member chosen before belongs to the group chosen before.
    m_memberChosen = false;
    lstPlaceGroupMembers->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups)
            if (g.Name == SelectedGroup) {
                for (const GroupMember& m : g.Members) lstPlaceGroupMembers->addItem(m.Name);
                break;
            }
    if (lstPlaceGroupMembers->count() > 0) lstPlaceGroupMembers->setItemIndex(0);
    btnPlaceGroupOK->setEnabled(false);
}

void TfrmPlaceGroupMember::lstPlaceGroupMembersClick()
{
    if (lstPlaceGroupMembers->ItemIndex() < 0) return;
    SelectedMember = lstPlaceGroupMembers->SelectedText();
    m_memberChosen = true;
    // A member goes on the map with a token: with no token bitmap there is
    // nothing to choose, and OK stays off.
    if (Tokens.isEmpty()) return;
    SelectRow(0);
}

void TfrmPlaceGroupMember::btnPlaceGroupOKClick()
{
    // Only a member chosen at this showing is placed: the results of an
    // earlier showing may name a member of another group or one since gone.
    if (!m_memberChosen) {
        SelectedGroup.clear();
        SelectedMember.clear();
    }
    FormClose();
    Close();
}

void TfrmPlaceGroupMember::btnPlaceGroupCancelClick()
{
    SelectedGroup.clear();
    SelectedMember.clear();
    SelectedToken.clear();
    FormClose();
    Close(QDialog::Rejected);
}

void TfrmPlaceGroupMember::FormClose()
{
    if (m_rows) {
        scrPlaceGroupMembers->takeWidget();
        delete m_rows;
        m_rows = nullptr;
    }
}
