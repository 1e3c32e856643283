/*
 * Builds and runs the part shared by the water and air maneuverability class windows. The
 * constructor stacks 26 label and memo pairs in a scrolled inner widget and ties each memo's
 * change to TableChange with its class index. PreMDI loads the file when it exists, and okClick
 * saves through SaveTable before closing. SaveTable rereads the file and replaces only the classes
 * marked in m_edited, so a class edited in another window keeps its saved text.
 */
#include "library/ManeuverabilityTableWindow.h"
#include "library/EditorPattern.h"

#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QScrollArea>
#include <QScrollBar>

TManeuverabilityTableWindow::TManeuverabilityTableWindow(const QString& word, const QString& caption,
                                                         bool askBeforeSaving, plat::Handler okHandler,
                                                         plat::Handler cancelHandler, QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTable") + word + QStringLiteral("ManeuverabilityClasses"), caption, 0,
                          QSize(617, 713), parent),
      m_word(word), m_askBeforeSaving(askBeforeSaving)
{
    using namespace tablecontrols;
    const QString stem = QStringLiteral("Table") + word + QStringLiteral("ManeuverabilityClasses");
    m_ok = button(this, QStringLiteral("btn") + stem + QStringLiteral("OK"), QStringLiteral("OK"), QRect(226, 680, 75, 25));
    m_cancel = button(this, QStringLiteral("btn") + stem + QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                      QRect(316, 680, 75, 25));

    m_scroll = plat::placed(new QScrollArea(this), QStringLiteral("scr") + stem, {8, 8, 601, 661});
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each class takes 132 pixels, so one scroll step moves by exactly one class; the inner widget
    // is 132 times 26, which is 3432 pixels tall.
    m_scroll->verticalScrollBar()->setSingleStep(132);
    auto* inner = new QWidget;
    inner->setFixedSize(582, 132 * maneuverability::ClassCount);
    for (int i = 0; i < maneuverability::ClassCount; ++i) {
        // For i = 2 the letter is C, giving lblClassC captioned "Class C:" and memClassC.
        const QChar letter(QLatin1Char('A').unicode() + i);
        lblClass[i] = label(inner, QStringLiteral("lblClass") + letter, QStringLiteral("Class %1:").arg(letter),
                            QRect(8, 132 * i + 6, 200, 15), true);
        memClass[i] = plat::placed(new plat::TMemo(inner), QStringLiteral("memClass") + letter, {8, 132 * i + 21, 561, 103});
        memClass[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // i is captured by value, so each memo reports its own class.
        memClass[i]->OnChange = [this, i] { TableChange(i); };
    }
    m_scroll->setWidget(inner);
    plat::onClick(m_ok, std::move(okHandler));
    plat::onClick(m_cancel, std::move(cancelHandler));
}

void TManeuverabilityTableWindow::okClick()
{
    const QString question = QStringLiteral("The table has changed. Would you like to save it?");
    // An unchanged window closes without saving; the air window asks first, and a No answer closes
    // it without saving.
    const bool save = Changed && (!m_askBeforeSaving || plat::AskYesNo(QStringLiteral("WARNING"), question));
    if (save && !SaveTable()) return;
    Close();
}

QString TManeuverabilityTableWindow::tablePath() const
{
    // Any word other than "Water" selects the air table.
    return m_word == QLatin1String("Water") ? maneuverability::waterTablePath(AppFolder, RuleSystem)
                                            : maneuverability::airTablePath(AppFolder, RuleSystem);
}

void TManeuverabilityTableWindow::PreMDI()
{
    const bool present = plat::fileExists(tablePath());
    if (present) LoadTable();
    // Both flags are set after LoadTable, so nothing the load does to the memos counts as an edit;
    // a missing file leaves Changed set so that OK writes the whole table.
    Changed = !present;
    m_edited.fill(false);
}

void TManeuverabilityTableWindow::LoadTable()
{
    const maneuverability::Sections s = maneuverability::readSections(plat::TextLines::read(tablePath()));
    for (int i = 0; i < maneuverability::ClassCount; ++i) memClass[i]->setLines(s[i]);
}

bool TManeuverabilityTableWindow::SaveTable()
{
    const QString path = tablePath();
    maneuverability::Sections s;
    const bool exists = plat::fileExists(path);
    if (exists) s = maneuverability::readSections(plat::TextLines::read(path));
    // With no file, every class is written from its memo, even one that was never edited.
    bool any = !exists;
    for (int i = 0; i < maneuverability::ClassCount; ++i) {
        if (!exists || m_edited[i]) {
            s[i] = memClass[i]->Lines();
            any = true;
        }
    }
    // Nothing was edited here and the file is there: it is left as it is.
    if (!any) return true;
    const plat::FileResult written = plat::writeLines(path, maneuverability::writeSections(s));
    if (written) return true;
    plat::ShowMessage(QStringLiteral("ERROR"), lib::writeFailedMessage(path, written));
    return false;
}

void TManeuverabilityTableWindow::TableChange(int cls)
{
    Changed = true;
    m_edited[cls] = true;
}
