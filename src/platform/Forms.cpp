#include "platform/Forms.h"
#include "platform/Errors.h"
#include "platform/Prompts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMdiArea>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

namespace plat {

TMdiChild::TMdiChild(const QString& componentName, QWidget* parent)
    : QWidget(parent), m_className(componentName)
{
    setObjectName(componentName);
}

void TMdiChild::Close()
{
    if (QMdiSubWindow* sub = subWindow()) sub->close();
    else close();
}

QMdiSubWindow* TMdiChild::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void TMdiChild::setFixedClientSize(int width, int height)
{
    m_fixed = true;
    setFixedSize(width, height);
    if (QMdiSubWindow* sub = subWindow()) sub->adjustSize();
}

void TMdiChild::closeEvent(QCloseEvent* e)
{
    bool allow = true;
    guarded([&] { allow = FormCloseQuery(); });
    if (!allow) {
        e->ignore();
        return;
    }
    m_closing = true;
    guarded([&] { FormClose(); });
    e->accept();
}

void TMdiChild::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shown) return;
    m_shown = true;
    guarded([&] { FormShow(); });
}

QList<TMdiChild*> openChildren(const QMdiArea* area)
{
    QList<TMdiChild*> out;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = dynamic_cast<TMdiChild*>(sub->widget());
        if (child && !child->isClosing()) out << child;
    }
    return out;
}

QMdiSubWindow* addChildWindow(QMdiArea* area, MdiFrame* frame, TMdiChild* child, QPoint pos)
{
    // A second window of the same class gets a distinct name with the same prefix.
    const QList<TMdiChild*> open = openChildren(area);
    auto taken = [&](const QString& name) {
        for (TMdiChild* c : open)
            if (c != child && c->objectName() == name) return true;
        return false;
    };
    QString name = child->ClassComponentName();
    for (int n = 1; taken(name); ++n) name = child->ClassComponentName() + QStringLiteral("_%1").arg(n);
    child->setObjectName(name);
    child->Frame = frame;

    const bool fixed = child->hasFixedSize();
    // A window without a close box has no border buttons at all; Qt draws the
    // buttons of a sub window only together with its system menu.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (child->HasCloseBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
        if (!fixed) flags |= Qt::WindowMaximizeButtonHint;
    }
    QMdiSubWindow* sub = area->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(name + QStringLiteral("_window"));
    sub->setWindowTitle(child->windowTitle());
    QObject::connect(child, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->move(pos);
    if (fixed) sub->adjustSize();
    sub->show();
    area->setActiveSubWindow(sub);
    return sub;
}

TDialogForm::TDialogForm(const QString& componentName, QWidget* parent) : QDialog(parent)
{
    setObjectName(componentName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
}

int TDialogForm::ShowModal()
{
    return plat::ShowModal(this);
}

void TDialogForm::Close(int result)
{
    setResult(result);
    hide();
}

void TDialogForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Dialogs open centred on the main window (the window they belong to),
    // or on the desktop where the design says so; never off the screen.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QRect around = (!CentreOnDesktop && owner && owner->isVisible()) ? owner->frameGeometry() : desktop;
    if (around.isValid()) {
        const QSize size = frameGeometry().size();
        QPoint at = around.center() - QPoint(size.width() / 2, size.height() / 2);
        if (desktop.isValid()) {
            at.setX(std::clamp(at.x(), desktop.left(), std::max(desktop.left(), desktop.right() + 1 - size.width())));
            at.setY(std::clamp(at.y(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - size.height())));
        }
        move(at);
    }
    guarded([&] { FormShow(); });
}

void TDialogForm::reject()
{
    // Escape: the window's cancel button, or nothing where it has none.
    if (CancelButton && CancelButton->isEnabled()) CancelButton->click();
}

void TDialogForm::closeEvent(QCloseEvent* e)
{
    // No close box: a close request from the system acts like Escape.
    e->ignore();
    reject();
}

} // namespace plat
