#pragma once
// The group window's weather box: a list-only combo box of the 15 weather
// kinds that shows each kind as its picture (112 x 49 pixels) in rows 49
// pixels high, in the list and on the closed box alike, with no text.
#include "platform/Controls.h"

class TWeatherCombo : public plat::TComboBox {
public:
    // Height of a row of the list: one picture.
    static constexpr int kRowHeight = 49;

    explicit TWeatherCombo(QWidget* parent = nullptr);

    // The rectangle of the closed box in which the selected kind's picture is drawn.
    QRect pictureRect() const;
    // The height of the closed box whose field holds a whole picture.
    int heightForPictures() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
