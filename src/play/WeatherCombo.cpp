/*
 * A combo of the weather kinds in list order, drawn as pictures from weatherpictures by row index.
 * The delegate paints the open list, paintEvent paints the closed field, and heightForPictures
 * gives the height the field needs.
 */
#include "play/WeatherCombo.h"
#include "game/Weather.h"
#include "play/WeatherPictures.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Draws a kind's picture at the top left of its row, over the row's
// background (the highlight for the chosen row).
class PictureRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem bare = option;
        initStyleOption(&bare, index);
        // Clearing the text and icon lets the style draw only the row background or highlight,
        // with the picture painted over it.
        bare.text.clear();
        bare.icon = QIcon();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : nullptr;
        // Without a widget there is no style, and only the picture is drawn.
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &bare, p, w);
        p->drawPixmap(option.rect.topLeft(), weatherpictures::picture(index.row()));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(weatherpictures::kWidth, TWeatherCombo::kRowHeight);
    }
};

} // namespace

TWeatherCombo::TWeatherCombo(QWidget* parent) : plat::TComboBox(false, parent)
{
    addItems(weather::kinds());
    setItemIndex(-1);
    setItemDelegate(new PictureRows(this));
    view()->setTextElideMode(Qt::ElideNone);
}

QRect TWeatherCombo::pictureRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Intersecting with the field keeps a field smaller than the picture from being overdrawn.
    return QRect(field.topLeft(), QSize(weatherpictures::kWidth, weatherpictures::kHeight)).intersected(field);
}

int TWeatherCombo::heightForPictures() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Measuring a 100-pixel-tall combo gives the frame height: if the field is 80 tall, the frame
    // is 20, and the needed height is 20 plus kHeight.
    option.rect = QRect(0, 0, width(), 100);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return 100 - field.height() + weatherpictures::kHeight;
}

void TWeatherCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    const int index = currentIndex();
    if (index < 0) return;
    const QRect at = pictureRect();
    p.setClipRect(at);
    p.drawPixmap(at.topLeft(), weatherpictures::picture(index));
}
