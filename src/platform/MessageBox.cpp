/*
 * Builds the program's modal message box: an icon chosen by messageIcon, a plain-text label, and
 * OK or Yes and No buttons in a fixed-size grid. The constructor measures the text against the
 * width it is given. It turns on word wrap only when the widest line does not fit, and then first
 * glues lone characters to the word before them. The answer lives in m_answer: the button handlers
 * set it, and Escape or closing leave the value set at construction.
 */
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace plat {

namespace {

// Room the window frame takes beside the client area.
constexpr int kFrameAllowance = 16;

// A blank before a lone character (followed by a blank or the end) becomes a
// non-breaking one, so that a wrapped line never starts with it.
QString keepLoneCharactersAttached(const QString& text)
{
    static const QRegularExpression lone(QStringLiteral(" (\\S)(?=\\s|$)"));
    QString out = text;
    out.replace(lone, QStringLiteral("\u00A0\\1"));
    return out;
}

} // namespace

// The title is matched exactly and with case, so "Error" falls through to the button test.
MsgIcon messageIcon(const QString& title, MsgButtons buttons)
{
    if (title == QLatin1String("ERROR")) return MsgIcon::Critical;
    if (title == QLatin1String("WARNING")) return MsgIcon::Warning;
    if (buttons == MsgButtons::YesNo) return MsgIcon::Question;
    return MsgIcon::Information;
}

TMessageBox::TMessageBox(const QString& title, const QString& text, MsgButtons buttons, MsgIcon icon,
                         int maxWidth, QWidget* parent)
    : QDialog(parent), m_icon(icon), m_answer(buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No)
{
    setObjectName(QStringLiteral("msgBox"));
    setWindowTitle(title);
    setModal(true);
    // Only the title hint is set, so no close button is requested and the question is answered
    // with the buttons or the keys.
    if (buttons == MsgButtons::YesNo)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (icon) {
    case MsgIcon::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    case MsgIcon::Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
    case MsgIcon::Critical: pixmap = QStyle::SP_MessageBoxCritical; break;
    case MsgIcon::Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    }
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("msgIcon"));
    iconLabel->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("msgText"));
    m_text->setTextFormat(Qt::PlainText);  // "< >" in a message is text, not markup
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* box = new QDialogButtonBox(this);
    box->setCenterButtons(true);
    if (buttons == MsgButtons::Ok) {
        m_ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    } else {
        m_ok = box->addButton(QStringLiteral("&Yes"), QDialogButtonBox::YesRole);
        m_no = box->addButton(QStringLiteral("&No"), QDialogButtonBox::NoRole);
    }
    // Yes or OK is the default button, so Enter answers with it.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this, buttons] {
        m_answer = buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
        accept();
    });
    if (m_no) connect(m_no, &QPushButton::clicked, this, [this] {
        m_answer = MsgResult::No;
        reject();
    });

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(14, 14, 14, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(box, 1, 0, 1, 2);

    // The text keeps its lines whole while the widest fits beside the icon.
    const QMargins m = grid->contentsMargins();
    // The width left for the text column after the frame, margins, icon and spacing. Example:
    // maxWidth 1000, margins 14 and 14, a 32-pixel icon and spacing 14 give 1000 - 16 - 28 - 32 -
    // 14 = 910 pixels.
    const int room = maxWidth - kFrameAllowance - m.left() - m.right() - iconSize - grid->horizontalSpacing();
    const QFontMetrics fm(m_text->font());
    int natural = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) natural = std::max(natural, fm.horizontalAdvance(line));
    if (natural <= room) {
        m_text->setWordWrap(false);
        m_text->setText(text);
    } else {
        m_text->setWordWrap(true);
        m_text->setText(keepLoneCharactersAttached(text));
        // The column is at least 100 pixels, so a very narrow screen still leaves a usable text
        // column.
        m_text->setFixedWidth(std::max(room, 100));
    }
    // The title stays readable as well.
    const int chrome = m.left() + m.right() + iconSize + grid->horizontalSpacing();
    // The title gets its own width plus 100 pixels of slack, capped at the screen. Column 1 is
    // then widened by whatever the icon column and margins do not already cover.
    const int titleWidth = std::min(fm.horizontalAdvance(title) + 100, maxWidth - kFrameAllowance);
    grid->setColumnMinimumWidth(1, std::max(0, titleWidth - chrome));
}

void TMessageBox::keyPressEvent(QKeyEvent* e)
{
    // Keypad and Shift are ignored, so Shift+Y still answers Yes, while Ctrl+Y goes on to QDialog.
    const Qt::KeyboardModifiers plain = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (m_no && (plain == Qt::NoModifier || plain == Qt::AltModifier)) {
        if (e->key() == Qt::Key_Y) {
            m_ok->click();
            return;
        }
        if (e->key() == Qt::Key_N) {
            m_no->click();
            return;
        }
    }
    // Other keys, and any key in an OK box, go to QDialog, where Escape rejects and Enter presses
    // the default button.
    QDialog::keyPressEvent(e);
}

} // namespace plat
