/*
 * Keeps a coin's typed name in the button's "coinName" property and draws it with each ampersand
 * doubled, so it shows literally.
 */
#include "sheets/CoinButtons.h"

#include <QPushButton>

namespace sheets {

void setCoinName(QPushButton* button, const QString& name)
{
    button->setProperty("coinName", name);
    button->setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QString coinName(const QPushButton* button)
{
    return button->property("coinName").toString();
}

} // namespace sheets
