/*
 * Implements the shared base of the program table windows and the builders of their controls. A
 * window turns its menu command off through disableCommand and on again in FormClose, and both
 * derive the command name from the component name. writeTable tells the user itself when a write
 * fails. The builders create each widget with its parent, name and rectangle through plat::placed,
 * and scrollBox also sizes a contents widget that setContentHeight later resizes.
 */
#include "library/TableControls.h"
#include "library/ProgramTables.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

TProgramTableWindow::TProgramTableWindow(const QString& componentName, const QString& caption, int fontHeight,
                                         QSize clientSize, QWidget* parent)
    : TMdiChild(componentName, parent)
{
    setWindowTitle(caption);
    HasCloseBox = false;
    // A height of 0 or less keeps the inherited font.
    if (fontHeight > 0) tablecontrols::setFontHeight(this, fontHeight);
    setFixedClientSize(clientSize.width(), clientSize.height());
}

void TProgramTableWindow::disableCommand()
{
    // mid(3) drops the first three characters, so component "frmMoonTable" gives command
    // "cmdMoonTable". Without a frame nothing changes.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmd") + ClassComponentName().mid(3), false);
}

void TProgramTableWindow::FormClose()
{
    // The name is built the same way as in disableCommand, so the command turned off at opening is
    // the one turned on here.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmd") + ClassComponentName().mid(3), true);
}

void TProgramTableWindow::closeWindow()
{
    if (Frame) Frame->CloseActiveChild(this);
}

bool TProgramTableWindow::writeTable(const QString& path, const QStringList& lines)
{
    // On failure the message is built from the path and the failed result and shown in an ERROR
    // box, and then false is returned.
    const plat::FileResult written = plat::writeLines(path, lines);
    if (written) return true;
    plat::ShowMessage(QStringLiteral("ERROR"), programtables::saveFailedMessage(path, written));
    return false;
}

namespace tablecontrols {

void setFontHeight(QWidget* w, int pixels)
{
    QFont f = w->font();
    // Setting the pixel size replaces any point size the inherited font had.
    f.setPixelSize(pixels);
    w->setFont(f);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r, bool bold)
{
    auto* l = plat::placed(new QLabel(caption, parent), name, r);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return plat::placed(new QPushButton(caption, parent), name, r);
}

QScrollArea* scrollBox(QWidget* parent, const QString& name, const QRect& r, int step, int contentHeight)
{
    auto* box = plat::placed(new QScrollArea(parent), name, r);
    box->setFrameShape(QFrame::StyledPanel);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->verticalScrollBar()->setSingleStep(step);
    auto* content = new QWidget;
    content->setObjectName(name + QStringLiteral("Content"));
    // The contents width leaves room for both frame borders and for the vertical bar, which is
    // always shown, so nothing scrolls sideways. A box 200 wide with a 1-pixel frame and a
    // 17-pixel bar gives 181.
    const int width = r.width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width();
    // The contents have a fixed size and do not follow the box, and setContentHeight changes only
    // their height.
    content->setFixedSize(width, contentHeight);
    box->setWidget(content);
    return box;
}

void setContentHeight(QScrollArea* box, int height)
{
    // A box without a contents widget is left as it is.
    if (QWidget* content = box->widget()) content->setFixedHeight(height);
}

} // namespace tablecontrols
