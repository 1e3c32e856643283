/*
 * Builds the parts the two placing dialogs share and keeps the token rows, the highlighted row and
 * whether OK may turn on. buildRows frees the old rows through FormClose, builds new ones and
 * resets the choice. A click on a row's panel, image or label reaches SelectRow through a
 * ClickFilter, which highlights the row, hands its token to tokenChosen and sets OK from
 * m_holderChosen. holderChosen, holderShown and holderForgotten change that flag, so OK turns on
 * only once a holder and a token are both chosen.
 */
#include "maps/PlacingDialog.h"
#include "platform/Errors.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace maps {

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
        // Returning false lets the clicked widget still handle the release itself.
        return false;
    }

private:
    std::function<void()> m_click;
};

// The chosen row's background; every other row takes the dialog's Button colour.
const QColor Highlight(255, 221, 33);

} // namespace

TPlacingDialog::TPlacingDialog(const QString& componentName, const QString& caption, const QString& groupsCaption,
                               const QString& rowsAreaName, const QString& rowsName, QWidget* parent)
    : TDialogForm(componentName, parent), m_rowsName(rowsName)
{
    setWindowTitle(caption);
    lblPlaceGroupGroups = new QLabel(groupsCaption, this);
    lblPlaceGroupGroups->setObjectName(QStringLiteral("lblPlaceGroupGroups"));
    lstPlaceGroupGroups = new plat::TListBox(this);
    lstPlaceGroupGroups->setObjectName(QStringLiteral("lstPlaceGroupGroups"));
    lstPlaceGroupGroups->Sorted = true;
    lblPlaceGroupTokens = new QLabel(QStringLiteral("Choose a token for the selected group:"), this);
    lblPlaceGroupTokens->setObjectName(QStringLiteral("lblPlaceGroupTokens"));
    m_rowsArea = new QScrollArea(this);
    m_rowsArea->setObjectName(rowsAreaName);
    // One arrow or wheel step scrolls one 50-pixel row.
    m_rowsArea->verticalScrollBar()->setSingleStep(50);
    btnPlaceGroupOK = new QPushButton(QStringLiteral("OK"), this);
    btnPlaceGroupOK->setObjectName(QStringLiteral("btnPlaceGroupOK"));
    btnPlaceGroupCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnPlaceGroupCancel->setObjectName(QStringLiteral("btnPlaceGroupCancel"));
    CancelButton = btnPlaceGroupCancel;

    lstPlaceGroupGroups->OnClick = [this] { lstPlaceGroupGroupsClick(); };
    plat::onClick(btnPlaceGroupOK, [this] { btnPlaceGroupOKClick(); });
    plat::onClick(btnPlaceGroupCancel, [this] { btnPlaceGroupCancelClick(); });
}

void TPlacingDialog::fillGroups()
{
    lstPlaceGroupGroups->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups) lstPlaceGroupGroups->addItem(g.Name);
    // With no groups loaded the list stays empty and no item is selected.
    if (lstPlaceGroupGroups->count() > 0) lstPlaceGroupGroups->setItemIndex(0);
}

void TPlacingDialog::buildRows(const QStringList& tokens, const std::function<QString(const QString&)>& picturePath,
                               bool hints, const QString& noTokens)
{
    // Old rows are freed before new ones are built, so repeated calls do not pile up panels.
    FormClose();
    if (tokens.isEmpty()) {
        // An empty area whose OK never turns on would leave the user guessing.
        auto* why = new QLabel(noTokens);
        why->setObjectName(QStringLiteral("lblNoTokens"));
        why->setWordWrap(true);
        why->setMargin(8);
        why->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_rows = why;
        // Resizable so the explanation wraps to the area's width.
        m_rowsArea->setWidgetResizable(true);
        m_rowsArea->setWidget(m_rows);
        m_tokens.clear();
        holderForgotten();
        return;
    }
    m_rows = new QWidget();
    m_rows->setObjectName(m_rowsName);
    // The holder is sized by hand because the area does not resize it, for example 3 tokens give
    // 296 x 150.
    m_rows->resize(296, 50 * int(tokens.size()));
    for (int n = 0; n < tokens.size(); ++n) {
        const QString token = tokens.at(n);
        auto* panel = new QWidget(m_rows);
        panel->setObjectName(QStringLiteral("pnl_Tokens%1").arg(n));
        panel->setGeometry(0, 50 * n, 296, 50);
        // Without this, the Window colour that highlight sets would not be painted.
        panel->setAutoFillBackground(true);
        if (hints) panel->setToolTip(token);
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("img_Tokens%1").arg(n));
        image->setGeometry(8, 5, 40, 40);
        plat::TPicture pic;
        // A picture that fails to load leaves the image blank, and the row still works.
        if (pic.loadFromFile(picturePath(token))) image->setPixmap(pic.transparentPixmap());
        auto* label = new QLabel(token, panel);
        label->setObjectName(QStringLiteral("lbl_Tokens%1").arg(n));
        label->setGeometry(60, 17, 230, 18);
        // Each of the three widgets gets its own filter, parented to it so it is freed with the
        // row; n is captured by value so each row reports its own index.
        for (QWidget* w : {panel, static_cast<QWidget*>(image), static_cast<QWidget*>(label)})
            w->installEventFilter(new ClickFilter(w, [this, n] { SelectRow(n); }));
    }
    // Not resizable, so the rows keep their fixed 50-pixel height and the area scrolls.
    m_rowsArea->setWidgetResizable(false);
    m_rowsArea->setWidget(m_rows);
    m_tokens = tokens;
    highlight(-1);
    holderForgotten();
}

void TPlacingDialog::SelectRow(int n)
{
    // Indexes outside the current rows do nothing.
    if (n < 0 || n >= m_tokens.size()) return;
    highlight(n);
    tokenChosen(m_tokens.at(n));
    // A token chosen before its holder leaves OK off.
    btnPlaceGroupOK->setEnabled(m_holderChosen);
}

void TPlacingDialog::holderChosen()
{
    m_holderChosen = true;
    // With no tokens SelectRow is not called, so OK keeps the state buildRows left, which is off.
    if (!m_tokens.isEmpty()) SelectRow(0);
}

void TPlacingDialog::holderShown()
{
    m_holderChosen = true;
}

void TPlacingDialog::holderForgotten()
{
    m_holderChosen = false;
    btnPlaceGroupOK->setEnabled(false);
}

QWidget* TPlacingDialog::tokenPanel(int n) const
{
    // Rows are found by object name; after FormClose, when m_rows is null, every index gives null.
    return m_rows ? m_rows->findChild<QWidget*>(QStringLiteral("pnl_Tokens%1").arg(n)) : nullptr;
}

void TPlacingDialog::highlight(int n)
{
    // The loop stops at the first index with no panel, so it covers exactly the built rows; -1
    // matches none of them.
    for (int i = 0; QWidget* p = tokenPanel(i); ++i) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, i == n ? Highlight : palette().color(QPalette::Button));
        p->setPalette(pal);
    }
}

void TPlacingDialog::FormClose()
{
    if (m_rows) {
        // The scroll area owns its widget, so it must give it up before the delete, or it would
        // delete it a second time later.
        m_rowsArea->takeWidget();
        delete m_rows;
        m_rows = nullptr;
    }
}

} // namespace maps
