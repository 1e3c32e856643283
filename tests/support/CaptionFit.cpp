/*
 * Checks a shown window for captions that a user would see cut short or covered. `faults` collects
 * the window's named, visible controls with `controlsOf`. It reports any control that runs past
 * its parent, except contents shown through a scroll box. It asks `captionFault` whether each
 * control's caption fits, which also says whether the control shows a caption at all. It then
 * compares the shown rectangle of each captioned control, clipped by its ancestors, against every
 * other control and reports each overlapping pair once.
 */
#include "support/CaptionFit.h"
#include "platform/Controls.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace captionfit {

namespace {

// Falls back to the class name for unnamed widgets; that case only arises for a parent, since
// `controlsOf` drops unnamed controls.
QString name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The window's own controls: named, shown, and not one of Qt's parts of a
// control (a spin box's edit, a scroll box's viewport).
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control under a hidden ancestor is not visible to the window, and child windows such
        // as dialogs are skipped.
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        found << w;
    }
    return found;
}

// A panel that shows nothing of its own: what is laid over it covers nothing.
bool plainPanel(const QWidget* w)
{
    // Compares exact meta-objects, so subclasses such as QLabel, which derives from QFrame, are
    // not plain panels.
    return w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject;
}

// Whether the parent is the part of a scroll box that shows its contents.
bool scrolledContents(const QWidget* parent)
{
    // A scroll box's contents widget is parented to the viewport, whose parent is the scroll area
    // itself.
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// What the window shows of the control, in the window's coordinates.
QRect shownRect(const QWidget* w, const QWidget* window)
{
    // Clips the control by each ancestor in turn; a control at x 90 and 40 wide in a 100-wide
    // panel at the window's left shows only 90 to 99.
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The width of the text's widest line.
int widest(const QFontMetrics& fm, const QString& text)
{
    int width = 0;
    // Empty text gives one empty line and so a width of 0.
    for (const QString& line : text.split(QLatin1Char('\n'))) width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

// The caption's fault, or empty when it shows whole; `captioned` says
// whether the control shows a caption at all.
QString captionFault(QWidget* w, bool& captioned)
{
    // Reset first so that every early return below leaves it false.
    captioned = false;
    const QFontMetrics fm(w->font());
    QStyle* style = w->style();
    // A caption needing exactly its room fits; only a larger need is a fault.
    auto tooNarrow = [&](int need, int room, const char* what) {
        return need > room ? QStringLiteral("its caption needs %1 pixels, the %2 gives %3").arg(need).arg(what).arg(room)
                           : QString();
    };
    auto tooLow = [&](int need, int room) {
        return need > room ? QStringLiteral("its caption needs %1 pixels of height, it has %2").arg(need).arg(room)
                           : QString();
    };
    if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        // Ampersands are removed before measuring.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.isEmpty()) return QString();
        captioned = true;
        const bool radio = !box;
        // The caption's start is the indicator's width plus the style's spacing after it; with 13
        // and 4, a 180-pixel caption needs 197 and fails in a 189-wide box.
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                 nullptr, w)
                              + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                         : QStyle::PM_CheckBoxLabelSpacing,
                                                   nullptr, w);
        // Only a plat::TCheckBox with word wrap turned on takes the wrapping path; every other box
        // must fit its caption on one line.
        const auto* wrapping = dynamic_cast<plat::TCheckBox*>(w);
        if (wrapping && wrapping->wordWrap()) {
            // When wrapping, each word must fit beside the indicator, since a word is never
            // broken. The wrapped text's height at that width must fit the control's height, and
            // 100000 leaves the measuring rectangle's height unbounded.
            const int room = w->width() - indicator;
            int longestWord = 0;
            for (const QString& word : text.split(QLatin1Char(' ')))
                longestWord = std::max(longestWord, fm.horizontalAdvance(word));
            if (QString f = tooNarrow(longestWord, room, "box"); !f.isEmpty()) return f;
            return tooLow(fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height(), w->height());
        }
        if (QString f = tooNarrow(indicator + fm.horizontalAdvance(text), w->width(), "box"); !f.isEmpty()) return f;
        return tooLow(fm.height(), w->height());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.isEmpty()) return QString();
        captioned = true;
        // Fills the style option as the button would be painted, so the contents rectangle
        // excludes the style's margins; a default button may get different margins.
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = text;
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        if (button->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        // The icon's width plus 4 is added before the text, and only when the button has an icon.
        const int icon = opt.icon.isNull() ? 0 : opt.iconSize.width() + 4;
        if (QString f = tooNarrow(icon + fm.horizontalAdvance(text), contents.width(), "button"); !f.isEmpty())
            return f;
        return tooLow(fm.height(), contents.height());
    }
    if (auto* button = qobject_cast<QToolButton*>(w)) {
        // Text shows unless the button is icon-only and has an icon. Buttons showing an arrow are
        // left out.
        const bool textShown = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
        if (!textShown || button->text().isEmpty() || button->arrowType() != Qt::NoArrow) return QString();
        captioned = true;
        // Only the width is checked, against the whole button and with the text as it stands.
        return tooNarrow(fm.horizontalAdvance(button->text()), button->width(), "button");
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return QString();
        captioned = true;
        // A label fitted to its room keeps its whole text aside when it cuts
        // it short with an ellipsis.
        const QString full = label->property("fullText").toString();
        // Reported only when the shown text ends in an ellipsis and differs from the stored full
        // text.
        if (!full.isEmpty() && full != label->text() && label->text().endsWith(QChar(0x2026)))
            return QStringLiteral("its caption \"%1\" is cut to \"%2\"").arg(full, label->text());
        // The label's room is its contents rectangle shrunk by its margin on every side.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                           -label->margin());
        // A wrapping label is checked only for height, at its current width.
        if (label->wordWrap()) return tooLow(label->heightForWidth(label->width()), label->height());
        if (QString f = tooNarrow(widest(fm, label->text()), room.width(), "label"); !f.isEmpty()) return f;
        // Each line of a multi-line label takes one font height; three lines at 16 pixels need 48.
        return tooLow(fm.height() * int(label->text().count(QLatin1Char('\n')) + 1), room.height());
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty()) return QString();
        captioned = true;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = box->alignment();
        // Asks the style where the title is drawn for this box's alignment and flatness.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const int need = fm.horizontalAdvance(QString(box->title()).remove(QLatin1Char('&')));
        // The title must begin at or after the box's left edge, end inside its width, and be at
        // least as wide as its text.
        if (title.left() < 0 || title.right() >= box->width() || title.width() < need)
            return QStringLiteral("its title needs %1 pixels from %2, the box is %3 wide")
                .arg(need)
                .arg(title.left())
                .arg(box->width());
    }
    // Controls of any other kind show no caption and are never captioned.
    return QString();
}

} // namespace

QStringList faults(QWidget* window)
{
    QStringList found;
    const QList<QWidget*> controls = controlsOf(window);
    QList<QWidget*> captioned;
    for (QWidget* w : controls) {
        // Inside what holds it (what a scroll box shows of its contents is
        // the scroll box's affair) and so inside the window.
        QWidget* parent = w->parentWidget();
        // Both rectangles are in the parent's coordinates, so the control must lie wholly inside
        // the parent.
        if (parent && !scrolledContents(parent) && !parent->rect().contains(w->geometry()))
            found << QStringLiteral("%1: (%2, %3, %4 x %5) runs past %6 (%7 x %8)")
                         .arg(name(w))
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(parent == window ? QStringLiteral("the window") : name(parent))
                         .arg(parent->width())
                         .arg(parent->height());
        bool shows = false;
        const QString fault = captionFault(w, shows);
        if (!fault.isEmpty()) found << name(w) + QStringLiteral(": ") + fault;
        // Only controls that show a caption are checked for overlaps below.
        if (shows) captioned << w;
    }
    // Holds each pair already reported, so that two captioned controls covering each other are
    // reported once, not twice.
    QSet<QPair<QWidget*, QWidget*>> told;
    for (QWidget* a : captioned) {
        const QRect ra = shownRect(a, window);
        for (QWidget* b : controls) {
            // Any control may be the covered one, not only captioned ones; ancestors, descendants
            // and plain panels are skipped.
            if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a) || plainPanel(b)) continue;
            if (told.contains(qMakePair(b, a))) continue;
            if (!ra.intersects(shownRect(b, window))) continue;
            told.insert(qMakePair(a, b));
            found << QStringLiteral("%1: overlaps %2").arg(name(a), name(b));
        }
    }
    return found;
}

} // namespace captionfit
