#pragma once
// The Rule, Table and Other buttons (radRule01 to radRule03) that choose the
// kind of a user rule document, side by side in a group box without caption:
// the rule document editor shows the kind with them, the load dialog lists
// the documents of the kind chosen.
#include "platform/Controls.h"

#include <QRect>

class QGroupBox;

namespace lib {

QGroupBox* ruleKindButtons(QWidget* parent, const QString& groupName, const QRect& r, plat::TRadioButton*& rule,
                           plat::TRadioButton*& table, plat::TRadioButton*& other);

} // namespace lib
