#pragma once
// Bases of the program's windows.
//  - TMdiChild: a child window inside the main frame. Created when opened,
//    destroyed when closed; its component name is its objectName (a second
//    window of the same class gets a distinct name with the same prefix).
//    It runs FormCloseQuery and FormClose as it closes, whoever closes it.
//  - TDialogForm: a modal dialog created once and kept for the whole run;
//    openers set its public fields before each showing and read Selected...
//    results and Cancelled afterwards. Escape clicks its cancel button and
//    does nothing where the window has none; there is no close box.
//  - MdiFrame: what a child window needs of the main frame.
#include <QDialog>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QMdiArea;
class QMdiSubWindow;

namespace plat {

class TMdiChild;

class MdiFrame {
public:
    virtual ~MdiFrame() = default;
    // Closes the child window that holds `from` (the window whose button was
    // pressed); with no `from`, the active child. Never another window.
    virtual void CloseActiveChild(QWidget* from = nullptr) = 0;
    // Turns a menu entry or toolbar button (found by its name) on or off.
    virtual void setCommandEnabled(const QString& name, bool enabled) = 0;
    // The open child window with this exact component name, or null.
    virtual TMdiChild* findChildForm(const QString& name) const = 0;
    // Every open child window (closing ones left out).
    virtual QList<TMdiChild*> childForms() const = 0;
};

class TMdiChild : public QWidget {
public:
    explicit TMdiChild(const QString& componentName, QWidget* parent = nullptr);

    // The frame the window lives in; set when it is added to the frame.
    MdiFrame* Frame = nullptr;
    // The component name every window of this class starts with.
    QString ClassComponentName() const { return m_className; }

    // Overridables, all run through the guard.
    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    // Closes this window (as its own OK, Cancel or Exit would).
    void Close();
    QMdiSubWindow* subWindow() const;
    bool isClosing() const { return m_closing; }
    // Gives the window a fixed client size with no maximize or resize.
    void setFixedClientSize(int width, int height);
    bool hasFixedSize() const { return m_fixed; }
    // Editors, sheets and tables close only through their own buttons.
    bool HasCloseBox = true;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString m_className;
    bool m_closing = false;
    bool m_shown = false;
    bool m_fixed = false;
};

// Adds a child window to the frame's area at `pos` (top left by default),
// giving it a unique component name and showing it.
QMdiSubWindow* addChildWindow(QMdiArea* area, MdiFrame* frame, TMdiChild* child,
                              QPoint pos = QPoint(0, 0));
// The open (not closing) child windows of an area.
QList<TMdiChild*> openChildren(const QMdiArea* area);

class TDialogForm : public QDialog {
public:
    explicit TDialogForm(const QString& componentName, QWidget* parent = nullptr);

    // Set when the dialog was left without a choice.
    bool Cancelled = false;
    // The button that Escape clicks; none means Escape does nothing.
    QAbstractButton* CancelButton = nullptr;
    // Where the dialog opens: centred on the main window (the window it
    // belongs to), or on the desktop when set.
    bool CentreOnDesktop = false;

    virtual void FormShow() {}
    // Shows the dialog modally through the prompt seam.
    int ShowModal();
    // Closes the dialog with the given result.
    void Close(int result = QDialog::Accepted);
    // Escape: clicks CancelButton, or does nothing where there is none.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

} // namespace plat
