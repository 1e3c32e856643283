#pragma once
// The trading commodities base prices table window: one row per commodity
// with its base price; commodities can be added, renamed and deleted and
// their prices changed. Row i always shows entry i of the sorted list.
#include "library/BasePricesTable.h"
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

class TfrmTableTradingCommoditiesBasePrices : public TProgramTableWindow {
public:
    explicit TfrmTableTradingCommoditiesBasePrices(QWidget* parent = nullptr);

    // Set by every change; OK writes the file only when it is set. Each
    // window keeps its own.
    bool Changed = false;

    QScrollArea* scrTableTradingCommoditiesBasePrices;
    QPushButton* btnTableTradingCommoditiesBasePricesAdd;
    QPushButton* btnTableTradingCommoditiesBasePricesOK;
    QPushButton* btnTableTradingCommoditiesBasePricesCancel;
    // The commodity entries, "name<TAB>price", in the order of the rows.
    plat::TListBox* lstTableTradingCommoditiesBasePrices;
    QMenu* popTableTradingCommoditiesBasePrices;
    QAction* cmdDeleteCommoditie;
    QAction* cmdRenameCommoditie;

    // The rows built at run time: pnlTradingGoods<i>, lblMerchandise<i>, edtBasePrice<i>.
    int rowCount() const { return int(m_panels.size()); }
    // The entries behind the rows.
    const CommodityList& entries() const { return m_list; }
    // The row whose panel the popup menu was last opened on (-1: none).
    int PopupRow = -1;

    void PreMDI();
    void LoadTable();
    // False (after telling the user) when the file could not be written.
    bool SaveTable();
    void btnTableTradingCommoditiesBasePricesAddClick();
    void BasePriceChange(int row);
    void cmdDeleteCommoditieClick();
    void cmdRenameCommoditieClick();
    void btnTableTradingCommoditiesBasePricesOKClick();
    void btnTableTradingCommoditiesBasePricesCancelClick() { closeWindow(); }

private:
    void addRow();
    void removeLastRow();
    // Sets every row's label and edit, and the hidden list, from the entries.
    void showEntries();
    // The row index read back from a row control's name, -1 when none.
    static int rowOf(const QString& name, const QString& prefix);

    CommodityList m_list;
    QList<QFrame*> m_panels;
    QList<QLabel*> m_labels;
    QList<plat::TEdit*> m_edits;
    bool m_filling = false;
};
