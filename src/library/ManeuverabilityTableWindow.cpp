#include "library/ManeuverabilityTableWindow.h"
#include "library/EditorPattern.h"

#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

TManeuverabilityTableWindow::TManeuverabilityTableWindow(const QString& word, const QString& caption,
                                                         QWidget* parent)
    : plat::TMdiChild(QStringLiteral("frmTable") + word + QStringLiteral("ManeuverabilityClasses"), parent),
      m_word(word)
{
    HasCloseBox = false;
    setWindowTitle(caption);
    setFixedClientSize(617, 713);
    const QString stem = QStringLiteral("Table") + word + QStringLiteral("ManeuverabilityClasses");
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("OK"));
    m_ok->setGeometry(226, 680, 75, 25);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("Cancel"));
    m_cancel->setGeometry(316, 680, 75, 25);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scr") + stem);
    m_scroll->setGeometry(8, 8, 601, 661);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(132);
    auto* inner = new QWidget;
    inner->setFixedSize(582, 132 * maneuverability::ClassCount);
    for (int i = 0; i < maneuverability::ClassCount; ++i) {
        const QChar letter(QLatin1Char('A').unicode() + i);
        lblClass[i] = new QLabel(QStringLiteral("Class %1:").arg(letter), inner);
        lblClass[i]->setObjectName(QStringLiteral("lblClass") + letter);
        lblClass[i]->setGeometry(8, 132 * i + 6, 200, 15);
        QFont bold = lblClass[i]->font();
        bold.setBold(true);
        lblClass[i]->setFont(bold);
        memClass[i] = new plat::TMemo(inner);
        memClass[i]->setObjectName(QStringLiteral("memClass") + letter);
        memClass[i]->setGeometry(8, 132 * i + 21, 561, 103);
        memClass[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memClass[i]->OnChange = [this, i] { TableChange(i); };
    }
    m_scroll->setWidget(inner);
}

QString TManeuverabilityTableWindow::tablePath() const
{
    return m_word == QLatin1String("Water") ? maneuverability::waterTablePath(AppFolder, RuleSystem)
                                            : maneuverability::airTablePath(AppFolder, RuleSystem);
}

void TManeuverabilityTableWindow::PreMDI()
{
    if (plat::fileExists(tablePath())) {
        LoadTable();
        Changed = false;
    } else {
        Changed = true;
    }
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

void TManeuverabilityTableWindow::FormClose()
{
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdTable") + m_word + QStringLiteral("ManeuverabilityClasses"), true);
}
