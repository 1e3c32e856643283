#include "sheets/CreatureSheet.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "sheets/MarkerSections.h"
#include "sheets/RecordLines.h"

#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>

namespace sheets {

namespace {
const QString kError = QStringLiteral("ERROR");
constexpr int kFieldHeight = 22;
} // namespace

const QByteArray& placeholderPicture()
{
    static const QByteArray bytes = [] {
        QImage img(250, 250, QImage::Format_RGB32);
        img.fill(QColor(192, 192, 192));
        QPainter p(&img);
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRect(0, 96, 250, 28), Qt::AlignCenter, QStringLiteral("Double-click"));
        p.drawText(QRect(0, 126, 250, 28), Qt::AlignCenter, QStringLiteral("to insert image"));
        p.end();
        return plat::encodeJpeg(img, 90);
    }();
    return bytes;
}

QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

TCreatureSheet::TCreatureSheet(const QString& componentName, const QString& stem, const SheetLayout& layout,
                               QWidget* parent)
    : lib::TRecordEditor(componentName, QStringLiteral("cmdLoadCreature"), QStringLiteral("creature"), parent),
      m_stem(stem), m_layout(layout)
{
    setFixedClientSize(944, 690);
    m_tabs = new TPageControl(this);
    m_tabs->setObjectName(stem == QLatin1String("Creature") ? QStringLiteral("tabTabSheet")
                                                              : QStringLiteral("tabGURPSTabSheet"));
    m_tabs->setGeometry(4, 4, 936, 648);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) { plat::guarded([&] { showPage(m_tabs->widget(i)); }); });
    m_dragger = new RowDragger(this);
    for (int s = 0; s < int(m_layout.markers().size()); ++s) m_memos << nullptr;
}

plat::TEdit* TCreatureSheet::edit(const QString& name) const
{
    return dynamic_cast<plat::TEdit*>(control(name));
}

plat::TComboBox* TCreatureSheet::combo(const QString& name) const
{
    return dynamic_cast<plat::TComboBox*>(control(name));
}

QString TCreatureSheet::textOf(const QWidget* w)
{
    if (auto* e = dynamic_cast<const plat::TEdit*>(w)) return e->text();
    if (auto* c = dynamic_cast<const plat::TComboBox*>(w)) return c->Text();
    if (auto* m = dynamic_cast<const plat::TMemo*>(w)) return m->Text();
    return QString();
}

void TCreatureSheet::setTextOf(QWidget* w, const QString& text)
{
    if (auto* e = dynamic_cast<plat::TEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) {
        c->setText(text);
        if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
    } else if (auto* m = dynamic_cast<plat::TMemo*>(w)) {
        m->setText(text);
    }
}

// --- building ---

TTabSheet* TCreatureSheet::addPage(const QString& name, const QString& caption)
{
    auto* page = new TTabSheet;
    page->setObjectName(name);
    m_tabs->addTab(page, caption);
    m_pages << page;
    return page;
}

QGroupBox* TCreatureSheet::addGroup(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    m_groups << g;
    return g;
}

QLabel* TCreatureSheet::addText(QWidget* parent, const QString& text, const QRect& r, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

plat::TEdit* TCreatureSheet::addEdit(QWidget* parent, const QString& name, const QString& label, int x, int y,
                                     int labelWidth, int width)
{
    auto* e = new plat::TEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x + labelWidth, y, width, kFieldHeight);
    if (!label.isEmpty()) {
        QLabel* l = addText(parent, label, QRect(x, y, labelWidth - 4, kFieldHeight));
        l->setObjectName(QStringLiteral("lbl") + name.mid(3));
        l->setBuddy(e);
    }
    return e;
}

plat::TComboBox* TCreatureSheet::addCombo(QWidget* parent, const QString& name, const QString& label,
                                          const QStringList& items, int x, int y, int labelWidth, int width)
{
    auto* c = new plat::TComboBox(true, parent);
    c->setObjectName(name);
    c->setGeometry(x + labelWidth, y, width, kFieldHeight);
    c->addItems(items);
    c->setText(QString());
    if (!label.isEmpty()) {
        QLabel* l = addText(parent, label, QRect(x, y, labelWidth - 4, kFieldHeight));
        l->setObjectName(QStringLiteral("lbl") + name.mid(3));
        l->setBuddy(c);
    }
    return c;
}

plat::TMemo* TCreatureSheet::addMemo(QWidget* parent, const QString& name, const QString& label, int section,
                                     const QRect& r)
{
    QLabel* l = addText(parent, label, QRect(r.x(), r.y() - 20, r.width(), 18));
    l->setObjectName(QStringLiteral("lbl") + name.mid(3));
    auto* m = new plat::TMemo(parent);
    m->setObjectName(name);
    m->setGeometry(r);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setBuddy(m);
    m_memos[section] = m;
    return m;
}

eqwin::TPictureBox* TCreatureSheet::addPicture(QWidget* parent, const QString& name, const QRect& r)
{
    m_picture = new eqwin::TPictureBox(parent);
    m_picture->setObjectName(name);
    m_picture->setGeometry(r);
    m_picture->setToolTip(QStringLiteral("Double-click to choose a picture"));
    m_picture->setJpeg(placeholderPicture());
    eqwin::onDoubleClick(m_picture, [this] { choosePicture(); });
    return m_picture;
}

QPushButton* TCreatureSheet::addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

void TCreatureSheet::addFamily(const RowFamily& family)
{
    m_families << family;
    const int index = int(m_families.size()) - 1;
    for (int r = 1; r <= family.rows; ++r) {
        QWidget* handle = findChild<QWidget*>(family.handlePrefix() + nn(r));
        if (!handle) continue;
        m_dragger->addSource(handle, family.dragAtPress);
        m_dragger->addTarget(handle, [this, index](QWidget* target, QWidget* source) {
            dropOnRow(m_families.at(index), target, source);
        });
    }
}

void TCreatureSheet::addLazyPage(QWidget* page, int flag, std::function<void()> fill)
{
    m_lazy << LazyPage{page, flag, std::move(fill)};
    if (PageFilled.size() <= flag) PageFilled.resize(flag + 1);
}

void TCreatureSheet::finishBuilding()
{
    m_ok = addButton(this, QStringLiteral("btn") + m_stem + QStringLiteral("OK"), QStringLiteral("OK"),
                     QRect(780, 660, 75, 25));
    m_cancel = addButton(this, QStringLiteral("btn") + m_stem + QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                         QRect(863, 660, 75, 25));
    plat::onClick(m_ok, [this] { okClick(); });
    plat::onClick(m_cancel, [this] { cancelClick(); });
    m_tabs->fitTabs();
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !m_controls.contains(w->objectName())) m_controls.insert(w->objectName(), w);
    for (int line = 1; line <= m_layout.fixedLines; ++line) {
        QWidget* w = control(m_layout.controlName(line));
        if (auto* e = dynamic_cast<plat::TEdit*>(w)) e->OnChange = [this] { CreatureChange(); };
        else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) c->OnChange = [this] { CreatureChange(); };
    }
    for (plat::TMemo* m : m_memos)
        if (m) m->OnChange = [this] { CreatureChange(); };
}

// --- opening, loading, saving ---

TfrmProgressBar* TCreatureSheet::progress() const
{
    return eqwin::progressWindow(const_cast<TCreatureSheet*>(this));
}

bool TCreatureSheet::openSheet(const QString& captionPrefix, const std::function<void()>& beforeLoad,
                               const std::function<void()>& afterLoad)
{
    TfrmProgressBar* bar = progress();
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT: INITIALIZING CREATURE..."));
        bar->barProgress->setRange(1, 3);
        bar->Show();
    }
    bool loaded = false;
    preMDI(captionPrefix + CreatureName, [&] {
        if (beforeLoad) beforeLoad();
        if (bar) bar->Step();
        loaded = LoadRecord();
    }, edit(QStringLiteral("edt") + m_stem + QStringLiteral("Name")));
    if (!loaded) {
        // Nothing half-open stays behind: the failure was reported and the
        // sheet goes away.
        if (bar) bar->Close();
        Close();
        return false;
    }
    if (bar) bar->Step();
    PageFilled.fill(false);
    if (afterLoad) afterLoad();
    if (bar) {
        bar->Step();
        bar->Close();
    }
    return true;
}

QString TCreatureSheet::dataPath(const QStringList& parts) const
{
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return QString();
    return plat::joinPath(plat::path(AppFolder, QStringLiteral("Data"), RuleSystem), parts);
}

QString TCreatureSheet::spellsFolder() const
{
    return plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Spells"));
}

void TCreatureSheet::showPicture(const QString& path)
{
    m_writePicture = true;
    if (!plat::fileExists(path)) return;
    if (m_picture->setJpeg(plat::readBytes(path))) return;
    m_writePicture = false;
    plat::ShowMessage(kError, QStringLiteral("The picture \"") + QDir::toNativeSeparators(path)
                                  + QStringLiteral("\" could not be read. It is left as it is."));
}

bool TCreatureSheet::LoadRecord()
{
    if (!plat::isSafeComponent(CreatureName)) {
        plat::ShowMessage(kError, QStringLiteral("\"") + CreatureName
                                      + QStringLiteral("\" is not a usable creature file name."));
        return false;
    }
    const QString path = m_layout.filePath(AppFolder, RuleSystem, CreatureName);
    if (!lib::recordFileFound(path)) return false;
    const QStringList lines = plat::readLines(path);
    // A file cut short would open with its last fields empty and save them so.
    const QString cut = endsBeforeFixedLines(lines.size(), m_layout.fixedLines, QStringLiteral("creature"), path);
    if (!cut.isEmpty()) {
        plat::ShowMessage(kError, QStringLiteral("The creature could not be opened: ") + cut);
        return false;
    }
    const sheetrecord::Sectioned record = sheetrecord::split(lines, m_layout.fixedLines, m_layout.markers());
    for (int line = 1; line <= m_layout.fixedLines; ++line)
        if (QWidget* w = control(m_layout.controlName(line))) setTextOf(w, record.fixed.at(line - 1));
    for (int s = 0; s < m_memos.size(); ++s)
        if (m_memos[s]) lib::setDescription(m_memos[s], record.sections.value(s));
    showPicture(m_layout.picturePath(AppFolder, RuleSystem, CreatureName));
    return true;
}

bool TCreatureSheet::SaveRecord()
{
    const QString name = textOf(control(QStringLiteral("edt") + m_stem + QStringLiteral("Name")));
    if (!lib::usableName(name)) {
        plat::ShowMessage(kError, lib::nameRuleMessage(QStringLiteral("Creature name")));
        return false;
    }
    const QString target = m_layout.filePath(AppFolder, RuleSystem, name);
    const QString opened = plat::isSafeComponent(CreatureName)
                               ? m_layout.filePath(AppFolder, RuleSystem, CreatureName)
                               : QString();
    // A save never replaces another creature's record.
    if (lib::refuseOtherRecord(target, opened, QStringLiteral("creature"), name)) return false;

    QStringList fixed;
    for (int line = 1; line <= m_layout.fixedLines; ++line) fixed << textOf(control(m_layout.controlName(line)));
    QList<QStringList> sections;
    for (plat::TMemo* m : m_memos) sections << (m ? lib::descriptionLines(m) : QStringList());
    const QStringList lines = sheetrecord::join(fixed, m_layout.fixedLines, sections, m_layout.markers());

    // The picture goes first: a record is never left with a picture other
    // than the one it was saved with. When the record then cannot be written
    // the picture is put back as it was, so a failed save changes nothing.
    const QString picture = m_layout.picturePath(AppFolder, RuleSystem, name);
    const QByteArray bytes = m_picture->jpegBytes();
    const bool writesPicture = m_writePicture && !bytes.isEmpty();
    const bool pictureWasThere = writesPicture && plat::fileExists(picture);
    const QByteArray oldPicture = pictureWasThere ? plat::readBytes(picture) : QByteArray();
    if (writesPicture) {
        const plat::FileResult written = plat::writeBytes(picture, bytes);
        if (!written) {
            plat::ShowMessage(kError, lib::writeFailedMessage(picture, written));
            return false;
        }
    }
    if (lib::writeRecordAt(target, opened.isEmpty() ? target : opened, lines, false)) return true;
    if (pictureWasThere) plat::writeBytes(picture, oldPicture);
    else if (writesPicture) plat::deleteFile(picture);
    return false;
}

// --- lists and rows ---

void TCreatureSheet::setList(plat::TComboBox* box, const QStringList& names)
{
    const QString keep = box->Text();
    {
        const QSignalBlocker block(box);
        box->QComboBox::clear();
        box->QComboBox::addItems(names);
    }
    box->setText(keep);
    if (box->lineEdit()) box->lineEdit()->setCursorPosition(0);
}

void TCreatureSheet::dropOnRow(const RowFamily& family, QWidget* target, QWidget* source)
{
    const int t = rowNumberOf(target->objectName());
    const QString from = source->objectName();
    const int p = rowNumberOf(from);
    // Only a row of the same family (and, for spells, the same level or
    // college) is exchanged; anything else dropped here changes nothing.
    if (p < 1 || p > family.rows || from != family.handlePrefix() + nn(p)) return;
    SwapRows(family, t, p);
}

void TCreatureSheet::SwapRows(const RowFamily& family, int t, int p)
{
    if (t == p || t < 1 || t > family.rows || p < 1 || p > family.rows) return;
    for (const QString& prefix : family.prefixes) {
        QWidget* a = control(prefix + nn(t));
        QWidget* b = control(prefix + nn(p));
        if (!a || !b) continue;
        const QString ta = textOf(a);
        const QString tb = textOf(b);
        setTextOf(a, tb);
        setTextOf(b, ta);
    }
    markChanged();
}

void TCreatureSheet::showPage(QWidget* page)
{
    for (const LazyPage& lazy : m_lazy) {
        if (lazy.page != page || PageFilled.value(lazy.flag)) continue;
        // The page control stays hidden while the lists fill.
        m_tabs->hide();
        struct ShowAgain {
            QTabWidget* tabs;
            ~ShowAgain() { tabs->show(); }
        } showAgain{m_tabs};
        lazy.fill();
        PageFilled[lazy.flag] = true;
    }
}

void TCreatureSheet::choosePicture()
{
    const QString chosen = plat::prompts().openPicture(
        plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Creatures")));
    if (chosen.isEmpty()) return;
    if (!m_picture->setJpeg(plat::readBytes(chosen))) {
        plat::ShowMessage(kError, QStringLiteral("The chosen file \"") + QDir::toNativeSeparators(chosen)
                                      + QStringLiteral("\" is not a JPEG picture."));
        return;
    }
    m_writePicture = true;
    markChanged();
}

// --- checks ---

bool TCreatureSheet::isWhole(const QString& text, int* value)
{
    int v = 0;
    const bool ok = plat::TryStrToInt(text, v);
    if (ok && value) *value = v;
    return ok;
}

void TCreatureSheet::rateCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& word)
{
    if (e->text().isEmpty()) {
        e->setText(QStringLiteral("0"));
        return;
    }
    int v = 0;
    const QString head = QStringLiteral("Creature ") + word + QStringLiteral(" movement rate value must be ");
    if (!isWhole(e->text(), &v)) c.check(true, head + QStringLiteral("a round number."), e);
    else c.check(c.ok() && v < 0, head + QStringLiteral("greater than zero."), e);
}

void TCreatureSheet::modifierCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage)
{
    if (e->text().isEmpty()) e->setText(QStringLiteral("0"));
    else c.check(!isWhole(e->text()), roundMessage, e);
}

void TCreatureSheet::classCheck(lib::RecordChecks& c, plat::TComboBox* e, const QString& word)
{
    const QString t = e->Text();
    const bool outside = !t.isEmpty() && (t < QLatin1String("A") || t > QLatin1String("Z"));
    c.check(outside,
            QStringLiteral("Creature ") + word + QStringLiteral(" movement class must be a valid value from the selection."),
            e);
}

void TCreatureSheet::optionalWhole(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage,
                                   const std::function<bool(int)>& outOfRange, const QString& rangeMessage)
{
    if (e->text().isEmpty()) return;
    int v = 0;
    if (!isWhole(e->text(), &v)) c.check(true, roundMessage, e);
    else if (outOfRange) c.check(c.ok() && outOfRange(v), rangeMessage, e);
}

void TCreatureSheet::attackChecks(lib::RecordChecks& c, const QString& namePrefix, const QString& percPrefix,
                                  int rows)
{
    qint64 sum = 0;
    for (int n = 1; n <= rows; ++n) {
        plat::TEdit* name = edit(namePrefix + nn(n));
        plat::TEdit* perc = edit(percPrefix + nn(n));
        const QString head = QStringLiteral("Creature attack type n\u00b0 ") + QString::number(n);
        const bool hasName = !name->text().isEmpty();
        const bool hasPerc = !perc->text().isEmpty();
        if (hasName && hasPerc) {
            int v = 0;
            if (!isWhole(perc->text(), &v)) {
                c.check(true, head + QStringLiteral(" percentage value must be a round number."), perc);
            } else if (c.ok()) {
                if (v < 1) c.check(true, head + QStringLiteral(" percentage value must be greater than zero."), perc);
                else sum += v;
            }
        } else if (hasName != hasPerc) {
            c.check(true, head + QStringLiteral(" data is incomplete."), hasName ? perc : name);
        }
    }
    c.check(c.ok() && sum != 0 && sum != 100,
            QStringLiteral("Creature sum of attack type chances must be 100%. At the moment the sum is ")
                + QString::number(sum) + QStringLiteral("%."),
            edit(namePrefix + nn(1)));
}

void TCreatureSheet::memoChecks(lib::RecordChecks& c, const QStringList& words)
{
    const QStringList& markers = m_layout.markers();
    for (int s = 0; s < m_memos.size(); ++s) {
        if (!m_memos[s]) continue;
        for (const QString& line : lib::descriptionLines(m_memos[s]))
            if (markers.contains(line)) {
                c.check(true,
                        QStringLiteral("Creature ") + words.value(s)
                            + QStringLiteral(" must not contain a line that reads \"") + line + QStringLiteral("\"."),
                        m_memos[s]);
                break;
            }
    }
}

} // namespace sheets
