/*
 * Builds the group box without caption that holds the three kind buttons in one horizontal row,
 * and hands each button back through its reference parameter.
 */
#include "library/RuleKindButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>

namespace lib {

QGroupBox* ruleKindButtons(QWidget* parent, const QString& groupName, const QRect& r, plat::TRadioButton*& rule,
                           plat::TRadioButton*& table, plat::TRadioButton*& other)
{
    auto* grp = new QGroupBox(parent);
    grp->setObjectName(groupName);
    grp->setGeometry(r);
    auto* row = new QHBoxLayout(grp);
    row->setContentsMargins(12, 2, 12, 2);
    const char* captions[] = {"Rule", "Table", "Other"};
    // Pointers to the caller's references let one loop fill rule, table and other in caption
    // order, and the object names run radRule01 to radRule03 in that same order.
    plat::TRadioButton** buttons[] = {&rule, &table, &other};
    for (int i = 0; i < 3; ++i) {
        *buttons[i] = new plat::TRadioButton(QLatin1String(captions[i]), grp);
        (*buttons[i])->setObjectName(QStringLiteral("radRule0%1").arg(i + 1));
        row->addWidget(*buttons[i]);
    }
    return grp;
}

} // namespace lib
