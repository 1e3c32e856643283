#pragma once
// The program table windows: their common base and small builders for their
// controls, which they place at fixed positions as their designs give them.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// What every program table window shares: a fixed-size child window, in the
// table font and without a close box, whose menu command ("cmd" followed by
// the component name without its "frm") is off while it is open.
class TProgramTableWindow : public plat::TMdiChild {
public:
    QString AppFolder;
    QString RuleSystem;

    // Turns the menu command on again.
    void FormClose() override;

protected:
    // fontHeight 0 keeps the font of the frame.
    TProgramTableWindow(const QString& componentName, const QString& caption, int fontHeight, QSize clientSize,
                        QWidget* parent);
    // Turns the menu command off (from PreMDI).
    void disableCommand();
    // OK or Cancel: the frame closes the window.
    void closeWindow();
    // Writes the table file; false after telling the user that it could not
    // be written (the window stays open with the user's values).
    bool writeTable(const QString& path, const QStringList& lines);
};

namespace tablecontrols {

// The table windows' font: 11 pixels high (13 for the magic surges table).
void setFontHeight(QWidget* w, int pixels);

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r, bool bold = false);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r);

// A scroll box at r whose vertical bar moves `step` pixels a click; its
// contents widget is `contentHeight` high and as wide as the visible area.
QScrollArea* scrollBox(QWidget* parent, const QString& name, const QRect& r, int step, int contentHeight);
// Changes the height of a scroll box's contents (rows added or removed).
void setContentHeight(QScrollArea* box, int height);

} // namespace tablecontrols
