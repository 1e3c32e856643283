#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace plat {

namespace {
void fire(const Handler& h)
{
    if (h) guarded(h);
}

// A one-line edit holds one line: of a text pasted or dropped into it only
// the part before its first line break goes in. A value with a line break
// would be saved as two lines of a record file and move every line after it.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
        const auto found = std::find_if(input.cbegin(), input.cend(), isBreak);
        if (found == input.cend()) return Acceptable;
        const qsizetype lineBreak = found - input.cbegin();
        // The edit held no line break before, so every one came with the
        // text just put in, which ends at the cursor.
        QString rest = input.mid(std::max<qsizetype>(pos, lineBreak));
        rest.removeIf(isBreak);
        input = input.left(lineBreak) + rest;
        pos = int(lineBreak);
        return Acceptable;
    }
};

} // namespace

void holdOneLine(QLineEdit* edit)
{
    edit->setValidator(new OneLine(edit));
}

void onClick(QAbstractButton* button, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { fire(handler); });
}

int sortedInsertIndex(const QStringList& items, const QString& text)
{
    int i = 0;
    while (i < items.size() && items.at(i).compare(text, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    holdOneLine(this);
    connect(this, &QLineEdit::textChanged, this, [this] { fire(OnChange); });
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString now = toPlainText();
        if (now == m_last) return;
        m_last = now;
        fire(OnChange);
    });
}

void TMemo::setText(const QString& t)
{
    if (t == toPlainText()) return;
    setPlainText(t);
}

QStringList TMemo::Lines() const
{
    const QString t = toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TMemo::setLines(const QStringList& lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

TCheckBox::TCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { fire(OnClick); });
}

void TCheckBox::setWordWrap(bool on)
{
    m_wrap = on;
    update();
}

QRect TCheckBox::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int left = indicator.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
    return QRect(left, 0, std::max(0, width() - left), height());
}

void TCheckBox::paintEvent(QPaintEvent* e)
{
    if (!m_wrap) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The indicator stands beside the first line of the caption.
    const int line = fontMetrics().height();
    opt.text.clear();
    opt.rect.setHeight(std::min(height(), std::max(line, style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this))));
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect caption = captionRect();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    style()->drawItemText(&p, caption, flags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TCheckBox::hitButton(const QPoint& pos) const
{
    return m_wrap ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

TRadioButton::TRadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fire(OnClick);
    });
}

TSpinEdit::TSpinEdit(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    holdOneLine(m_edit);
    m_edit->setText(QStringLiteral("0"));
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        arrows->addWidget(b);
    }
    row->addWidget(m_edit);
    row->addLayout(arrows);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { fire(OnChange); });
    connect(m_up, &QToolButton::clicked, this, [this] { step(Increment); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-Increment); });
}

int TSpinEdit::Value() const
{
    int v = 0;
    return TryStrToInt(m_edit->text(), v) ? v : 0;
}

void TSpinEdit::setValue(int v)
{
    if (!(MinValue == 0 && MaxValue == 0)) v = std::clamp(v, MinValue, std::max(MinValue, MaxValue));
    m_edit->setText(QString::number(v));
}

QString TSpinEdit::Text() const
{
    return m_edit->text();
}

void TSpinEdit::setText(const QString& t)
{
    m_edit->setText(t);
}

bool TSpinEdit::ReadOnly() const
{
    return m_edit->isReadOnly();
}

void TSpinEdit::setReadOnly(bool r)
{
    m_edit->setReadOnly(r);
    m_up->setEnabled(!r);
    m_down->setEnabled(!r);
}

void TSpinEdit::step(int delta)
{
    if (ReadOnly()) return;
    setValue(Value() + delta);
}

namespace {

// One completer without items, lent to each new editable combo until the
// combo removes it.
QCompleter* placeholderCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer) completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

TComboBox::TComboBox(bool editable, QWidget* parent) : QComboBox(parent)
{
    // Giving the combo its edit makes it editable without building the
    // drop-down list now (setEditable builds it at once); the list is built
    // when it first drops down. The edit comes with a completer so that the
    // combo does not build one of its own over its items, only to have it
    // removed below. Both keep opening a window of many combos quick.
    if (editable) {
        auto* edit = new QLineEdit(this);
        holdOneLine(edit);
        edit->setCompleter(placeholderCompleter());
        setLineEdit(edit);
    }
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    connect(this, &QComboBox::activated, this, [this] {
        fire(OnClick);
        fire(OnChange);
    });
    if (editable) {
        // What the user typed stays as typed: no completer (it would complete
        // inline and, on leaving the field, replace the text with a list item
        // that matches it ignoring letter case), and leaving the field or
        // pressing Return is no pick from the list.
        setCompleter(nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { fire(OnChange); });
    }
}

QString TComboBox::Text() const
{
    return isEditable() ? lineEdit()->text() : currentText();
}

void TComboBox::setText(const QString& t)
{
    const QSignalBlocker block(this);
    if (isEditable()) {
        const int i = findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        setCurrentIndex(i);
        lineEdit()->setText(t);
    } else {
        setCurrentIndex(findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
}

void TComboBox::setItemIndex(int i)
{
    const QSignalBlocker block(this);
    setCurrentIndex(i);
}

int TComboBox::addItem(const QString& item)
{
    const QSignalBlocker block(this);
    const QString keep = Text();
    const int at = Sorted ? sortedInsertIndex(Items(), item) : count();
    insertItem(at, item);
    if (isEditable()) lineEdit()->setText(keep);
    return at;
}

void TComboBox::addItems(const QStringList& items)
{
    for (const QString& i : items) addItem(i);
}

QStringList TComboBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void TComboBox::clearItems()
{
    const QSignalBlocker block(this);
    const QString keep = Text();
    QComboBox::clear();
    if (isEditable()) lineEdit()->setText(keep);
}

void TComboBox::clearAll()
{
    const QSignalBlocker block(this);
    QComboBox::clear();
    if (isEditable()) lineEdit()->clear();
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] { fire(OnClick); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { fire(OnDblClick); });
}

void TListBox::keyPressEvent(QKeyEvent* e)
{
    // A key that moves the highlight (arrows, page keys, Home, End, a letter)
    // chooses the entry it lands on, as a click on it does.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && currentRow() >= 0) fire(OnClick);
}

QString TListBox::ItemText(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

int TListBox::addItem(const QString& text)
{
    const int at = Sorted ? sortedInsertIndex(Items(), text) : count();
    insertItem(at, text);
    return at;
}

void TListBox::addItems(const QStringList& items)
{
    if (!Sorted) {
        QListWidget::addItems(items);
        return;
    }
    QStringList all = Items() + items;
    std::stable_sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    clear();
    QListWidget::addItems(all);
}

QStringList TListBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

int TListBox::indexOf(const QString& text, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, cs) == 0) return i;
    return -1;
}

} // namespace plat
