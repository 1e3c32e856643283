/*
 * Shows a sorted, multi-select list of group members, each item "<group>\t<member>" drawn in two
 * columns by the TabColumns delegate. OK is disabled on each show until the list is clicked.
 * Cancelled starts true on each show and only OK sets it false, so closing in any other way reads
 * as cancelled.
 */
#include "play/Form_Initiative.h"
#include "play/DialogControls.h"

#include <QPainter>
#include <QStyledItemDelegate>

using namespace dialogcontrols;

namespace {
// Draws "<group>\t<member>" in two columns, the member at the tab stop.
class TabColumns : public QStyledItemDelegate {
public:
    TabColumns(int tabStop, QObject* parent) : QStyledItemDelegate(parent), m_tabStop(tabStop) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style draws the item's background and selection with the text removed; the text is
        // then drawn by hand below.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const int tab = text.indexOf(QLatin1Char('\t'));
        const QRect r = opt.rect.adjusted(3, 0, -3, 0);
        painter->save();
        // The pen follows the selection so the text stays readable on the highlight; save and
        // restore keep that pen from carrying over to the next item.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        // Text without a tab is drawn whole in one column.
        if (tab < 0) {
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            // With TabStop 120, "Wolves\tAlpha" puts "Wolves" into the first 114 pixels, cut with
            // an ellipsis if it is longer, and starts "Alpha" at 120.
            const QRect first(r.left(), r.top(), m_tabStop - 6, r.height());
            const QRect second(r.left() + m_tabStop, r.top(), r.width() - m_tabStop, r.height());
            const QFontMetrics fm(opt.font);
            painter->drawText(first, Qt::AlignVCenter | Qt::AlignLeft,
                              fm.elidedText(text.left(tab), Qt::ElideRight, first.width()));
            painter->drawText(second, Qt::AlignVCenter | Qt::AlignLeft, text.mid(tab + 1));
        }
        painter->restore();
    }

private:
    int m_tabStop;
};
} // namespace

TfrmInitiative::TfrmInitiative(QWidget* parent) : TDialogForm(QStringLiteral("frmInitiative"), parent)
{
    setWindowTitle(QStringLiteral("INITIATIVE"));
    setFixedSize(336, 330);
    lblInitiative = label(this, QStringLiteral("lblInitiative"),
                          QStringLiteral("Select a group member (multi-select):"), QRect(8, 8, 320, 16));
    lstInitiativeGroupMembers = new plat::TListBox(this);
    lstInitiativeGroupMembers->setObjectName(QStringLiteral("lstInitiativeGroupMembers"));
    // Sorting by the whole text puts the members of one group together, ordered by group name
    // first.
    lstInitiativeGroupMembers->Sorted = true;
    lstInitiativeGroupMembers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstInitiativeGroupMembers->setItemDelegate(new TabColumns(TabStop, lstInitiativeGroupMembers));
    lstInitiativeGroupMembers->setGeometry(8, 28, 320, 256);
    lstInitiativeGroupMembers->OnClick = [this] { lstInitiativeGroupMembersClick(); };

    btnInitiativeOK = button(this, QStringLiteral("btnInitiativeOK"), QStringLiteral("OK"), QRect(84, 294, 75, 27));
    btnInitiativeOK->setEnabled(false);
    btnInitiativeCancel =
        button(this, QStringLiteral("btnInitiativeCancel"), QStringLiteral("Cancel"), QRect(176, 294, 75, 27));
    CancelButton = btnInitiativeCancel;
    plat::onClick(btnInitiativeOK, [this] { btnInitiativeOKClick(); });
    plat::onClick(btnInitiativeCancel, [this] { btnInitiativeCancelClick(); });
}

void TfrmInitiative::FormShow()
{
    Cancelled = true;
    // The first row becomes current, but OK still waits for a click.
    if (lstInitiativeGroupMembers->count() > 0) lstInitiativeGroupMembers->setCurrentRow(0);
    btnInitiativeOK->setEnabled(false);
}

void TfrmInitiative::lstInitiativeGroupMembersClick()
{
    btnInitiativeOK->setEnabled(true);
}

void TfrmInitiative::btnInitiativeOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmInitiative::btnInitiativeCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
