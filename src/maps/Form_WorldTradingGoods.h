#pragma once
// TRADE COMMODITIES: the trade commodities of a place of a world with the
// percentage of the base price at which they trade there, each commodity's
// base price from the rule system's table and the final price. Shows data
// and edits nothing. The opener sets AppFolder, RuleSystem, WorldName and
// TerrainName and shows it modally.
#include "library/BasePricesTable.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QScrollArea;

class TfrmWorldTradingGoods : public plat::TDialogForm {
public:
    explicit TfrmWorldTradingGoods(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString WorldName;
    QString TerrainName;

    // The base prices, read on every showing, emptied on closing.
    BasePricesTable TradingGoodsTable;

    QScrollArea* scrTradingGoods;
    QPushButton* btnTradingGoodsExit;

    // Row r from 1 to 30: its four edits, found by name.
    plat::TEdit* edit(const QString& family, int row) const;

    void FormShow() override;
    void LoadTradingGoods();
    void CalculateValues();
    void btnTradingGoodsExitClick();
};
