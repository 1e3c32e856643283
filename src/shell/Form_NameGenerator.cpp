/*
 * Runs a name generator window: each tab is a name category, the combo lists that category's name
 * types, and each type keeps a male, a female and a last-name list in its own files. showCategory
 * stores the index of the page being left, reads the new category's index and loads its first
 * type. loadType resets every control, then records the loaded type and category and fills the
 * lists from them. Adding or deleting a name rewrites the loaded type's file from the whole list.
 * Generate joins a random first and last name. g_currentNameCategory is shared by all such windows
 * and names the category whose files the combo's typed text refers to.
 */
#include "shell/Form_NameGenerator.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

using namefiles::NameList;

namespace {
// Category of the page shown last in any name generator window: showCategory sets it, FormClose
// clears it, and CurrentNameCategory hands it to other code.
QString g_currentNameCategory;

const QString kError = QStringLiteral("ERROR");
const QString kWarning = QStringLiteral("WARNING");

// Shows `menu` at a control's cursor position when its context menu is asked for.
void attachPopup(QWidget* control, QMenu* menu)
{
    // The request carries a position in the control's own coordinates, so it is mapped to screen
    // coordinates before the menu opens there.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, menu](const QPoint& at) { menu->exec(control->mapToGlobal(at)); });
}

// Adds a named entry to a context menu and runs its handler through plat::guarded. The menu is the
// connection's context, so the handler stops firing once the menu is destroyed.
QAction* menuEntry(QMenu* menu, const QString& caption, const QString& name, const plat::Handler& handler)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, menu, [handler] { plat::guarded(handler); });
    return a;
}
} // namespace

QString CurrentNameCategory()
{
    return g_currentNameCategory;
}

// The window has no close box, so it is closed through btnNameGeneratorOKClick, which stores the
// index first. The tab pages hold only captions, and the shared controls are built after them.
TfrmNameGenerator::TfrmNameGenerator(QWidget* parent) : TMdiChild(QStringLiteral("frmNameGenerator"), parent)
{
    setWindowTitle(QStringLiteral("NAME GENERATOR"));
    HasCloseBox = false;
    setFixedClientSize(ClientWidth, ClientHeight);

    pagNameGenerator = new QTabWidget(this);
    pagNameGenerator->setObjectName(QStringLiteral("pagNameGenerator"));
    pagNameGenerator->setGeometry(8, 8, 371, 324);
    // Each page carries only the two list captions. Pages are added in order, so Fantasy, Modern
    // and Sci-fi get tab indexes 0, 1 and 2, which the currentChanged handler below relies on.
    auto page = [this](const QString& name, const QString& caption) {
        auto* p = new QWidget;
        p->setObjectName(name);
        auto* first = new QLabel(QStringLiteral("First name:"), p);
        first->setGeometry(8, 68, 160, 16);
        auto* last = new QLabel(QStringLiteral("Last name:"), p);
        last->setGeometry(188, 68, 160, 16);
        pagNameGenerator->addTab(p, caption);
        return p;
    };
    tabFantasyNameGenerator = page(QStringLiteral("tabFantasyNameGenerator"), QStringLiteral("Fantasy"));
    tabModernNameGenerator = page(QStringLiteral("tabModernNameGenerator"), QStringLiteral("Modern"));
    tabScifiNameGenerator = page(QStringLiteral("tabScifiNameGenerator"), QStringLiteral("Sci-fi"));

    // The controls lie on the window above the page control and serve all pages.
    cmbNameType = new plat::TComboBox(true, this);
    cmbNameType->setObjectName(QStringLiteral("cmbNameType"));
    cmbNameType->Sorted = true;
    cmbNameType->setGeometry(16, 42, 200, 24);
    popNameType = new QMenu(this);
    popNameType->setObjectName(QStringLiteral("popNameType"));
    cmdDeleteNameType = menuEntry(popNameType, QStringLiteral("Delete name type"),
                                  QStringLiteral("cmdDeleteNameType"), [this] { cmdDeleteNameTypeClick(); });
    // The menu goes on both the combo and its edit field, because the edit field receives its own
    // right-clicks.
    attachPopup(cmbNameType, popNameType);
    attachPopup(cmbNameType->lineEdit(), popNameType);
    // The combo's text decides which of Load and Add is enabled.
    cmbNameType->OnChange = [this] { cmbNameTypeChange(); };

    auto button = [this](const QString& name, const QString& caption, QRect r) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(r);
        return b;
    };
    btnLoadNameType = button(QStringLiteral("btnLoadNameType"), QStringLiteral("Load"), QRect(222, 41, 70, 26));
    btnAddNameType = button(QStringLiteral("btnAddNameType"), QStringLiteral("Add"), QRect(298, 41, 70, 26));
    plat::onClick(btnLoadNameType, [this] { btnLoadNameTypeClick(); });
    plat::onClick(btnAddNameType, [this] { btnAddNameTypeClick(); });

    radMale = new plat::TRadioButton(QStringLiteral("Male"), this);
    radMale->setObjectName(QStringLiteral("radMale"));
    radMale->setGeometry(16, 72, 80, 20);
    radFemale = new plat::TRadioButton(QStringLiteral("Female"), this);
    radFemale->setObjectName(QStringLiteral("radFemale"));
    radFemale->setGeometry(100, 72, 80, 20);
    // The window starts with male first names, and loadType returns to "Male" on every load.
    radMale->setChecked(true);
    radMale->OnClick = [this] { radMaleClick(); };
    radFemale->OnClick = [this] { radFemaleClick(); };

    auto list = [this](const QString& name, int x) {
        auto* l = new plat::TListBox(this);
        l->setObjectName(name);
        l->Sorted = true;
        l->setGeometry(x, 116, 172, 150);
        return l;
    };
    lstFirstName = list(QStringLiteral("lstFirstName"), 16);
    lstLastName = list(QStringLiteral("lstLastName"), 196);
    popFirstName = new QMenu(this);
    popFirstName->setObjectName(QStringLiteral("popFirstName"));
    cmdFirstNameDelete = menuEntry(popFirstName, QStringLiteral("Delete name"), QStringLiteral("cmdFirstNameDelete"),
                                   [this] { cmdFirstNameDeleteClick(); });
    popLastName = new QMenu(this);
    popLastName->setObjectName(QStringLiteral("popLastName"));
    cmdLastNameDelete = menuEntry(popLastName, QStringLiteral("Delete name"), QStringLiteral("cmdLastNameDelete"),
                                  [this] { cmdLastNameDeleteClick(); });
    // Each delete entry stays off until a row of its list is clicked.
    cmdFirstNameDelete->setEnabled(false);
    cmdLastNameDelete->setEnabled(false);
    attachPopup(lstFirstName, popFirstName);
    attachPopup(lstLastName, popLastName);
    lstFirstName->OnClick = [this] { lstFirstNameClick(); };
    lstLastName->OnClick = [this] { lstLastNameClick(); };

    auto edit = [this](const QString& name, QRect r) {
        auto* e = new plat::TEdit(this);
        e->setObjectName(name);
        e->setGeometry(r);
        return e;
    };
    edtFirstName = edit(QStringLiteral("edtFirstName"), QRect(16, 272, 120, 24));
    btnFirstNameAdd = button(QStringLiteral("btnFirstNameAdd"), QStringLiteral("Add"), QRect(140, 271, 48, 26));
    edtLastName = edit(QStringLiteral("edtLastName"), QRect(196, 272, 120, 24));
    btnLastNameAdd = button(QStringLiteral("btnLastNameAdd"), QStringLiteral("Add"), QRect(320, 271, 48, 26));
    plat::onClick(btnFirstNameAdd, [this] { btnFirstNameAddClick(); });
    plat::onClick(btnLastNameAdd, [this] { btnLastNameAddClick(); });

    edtFullName = edit(QStringLiteral("edtFullName"), QRect(16, 302, 270, 24));
    // Only btnGenerateNameClick writes the full name.
    edtFullName->setReadOnly(true);
    btnGenerateName = button(QStringLiteral("btnGenerateName"), QStringLiteral("Generate"), QRect(292, 301, 76, 26));
    plat::onClick(btnGenerateName, [this] { btnGenerateNameClick(); });
    btnNameGeneratorOK = button(QStringLiteral("btnNameGeneratorOK"), QStringLiteral("OK"), QRect(156, 340, 75, 27));
    plat::onClick(btnNameGeneratorOK, [this] { btnNameGeneratorOKClick(); });

    // Any tab index outside 0 to 2, such as -1 when no page is current, shows nothing.
    connect(pagNameGenerator, &QTabWidget::currentChanged, this, [this](int index) {
        plat::guarded([&] {
            if (index == 0) tabFantasyNameGeneratorShow();
            else if (index == 1) tabModernNameGeneratorShow();
            else if (index == 2) tabScifiNameGeneratorShow();
        });
    });
}

// Choosing index 0 while it is already current emits no currentChanged, so the Fantasy page is
// shown directly in that case. Otherwise the index change reaches the handler connected in the
// constructor.
void TfrmNameGenerator::FormShow()
{
    // The window opens on the "Fantasy" page.
    if (pagNameGenerator->currentIndex() == 0) tabFantasyNameGeneratorShow();
    else pagNameGenerator->setCurrentIndex(0);
}

void TfrmNameGenerator::FormClose()
{
    // Later calls to CurrentNameCategory return an empty string.
    g_currentNameCategory.clear();
    // Turns the frame's "cmdNameGenerator" command back on, when a frame is set.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdNameGenerator"), true);
}

void TfrmNameGenerator::tabFantasyNameGeneratorShow() { showCategory(QStringLiteral("Fantasy")); }
void TfrmNameGenerator::tabModernNameGeneratorShow() { showCategory(QStringLiteral("Modern")); }
void TfrmNameGenerator::tabScifiNameGeneratorShow() { showCategory(QStringLiteral("Sci-fi")); }

void TfrmNameGenerator::showCategory(const QString& category)
{
    // The types of the page being left are stored first. A window that has
    // shown no page yet leaves none: its empty list must not replace the
    // index of a category another window left behind.
    if (m_pageShown && namefiles::Categories().contains(g_currentNameCategory)) saveIndex(g_currentNameCategory);
    m_pageShown = true;
    g_currentNameCategory = category;
    // The combo is refilled from the new category's index, and its text becomes the first entry,
    // or empty when the index lists no types.
    cmbNameType->clearAll();
    cmbNameType->addItems(namefiles::readIndex(AppFolder, category));
    cmbNameType->setText(cmbNameType->count() > 0 ? cmbNameType->itemText(0) : QString());
    loadType(cmbNameType->Text());
    // Load starts enabled and Add disabled, whatever the text is. cmbNameTypeChange sets them
    // again when the text changes.
    btnLoadNameType->setEnabled(true);
    btnAddNameType->setEnabled(false);
}

// Writes every combo item as the category's index. With zero types and an existing folder, an
// empty index is still written, so deleted types drop out of it.
void TfrmNameGenerator::saveIndex(const QString& category)
{
    // A category without a folder has no types to keep.
    if (cmbNameType->count() == 0 && !plat::folderExists(namefiles::CategoryFolder(AppFolder, category))) return;
    // On failure the message names the index file in the platform's separator form and adds the
    // failure's reason.
    if (const plat::FileResult written = namefiles::writeIndex(AppFolder, category, cmbNameType->Items()); !written)
        plat::ShowMessage(kError, QStringLiteral("Unable to save the name types of the ") + category
                                      + QStringLiteral(" category to \"")
                                      + QDir::toNativeSeparators(namefiles::IndexPath(AppFolder, category))
                                      + QStringLiteral("\"") + written.reasonNote() + QLatin1Char('.'));
}

// Gate used before a typed type names a file. The refusal text is built from the app folder, the
// current category and the type.
bool TfrmNameGenerator::checkType(const QString& type)
{
    if (namefiles::isUsableType(type)) return true;
    plat::ShowMessage(kError, namefiles::typeRefusal(AppFolder, g_currentNameCategory, type));
    return false;
}

void TfrmNameGenerator::selectMale()
{
    // radMale emits no signals while it is checked here. Callers load the lists themselves.
    const QSignalBlocker block(radMale);
    radMale->setChecked(true);
}

// State is reset before the check, so a refused type leaves empty lists and no loaded type.
// loadedListPath then returns empty, and adding or deleting a name writes nothing.
void TfrmNameGenerator::loadType(const QString& type)
{
    selectMale();
    edtFirstName->clear();
    edtLastName->clear();
    edtFullName->clear();
    lstFirstName->clear();
    lstLastName->clear();
    cmdFirstNameDelete->setEnabled(false);
    cmdLastNameDelete->setEnabled(false);
    m_typeLoaded = false;
    m_loadedType.clear();
    m_loadedCategory.clear();
    if (!checkType(type)) return;
    m_typeLoaded = true;
    m_loadedType = type;
    // The category is captured now. Later name edits go to this category's files even when the
    // combo's text changes.
    m_loadedCategory = g_currentNameCategory;
    LoadMale();
    LoadLastName();
}

QString TfrmNameGenerator::loadedListPath(NameList which) const
{
    // The loaded type is checked again before it becomes part of a path.
    if (!m_typeLoaded || !namefiles::isUsableType(m_loadedType)) return QString();
    return namefiles::ListPath(AppFolder, m_loadedCategory, m_loadedType, which);
}

// Fills one list from the loaded type's file. With no type loaded the list stays empty without a
// message. A missing file gives an error naming the type and also leaves the list empty.
void TfrmNameGenerator::loadList(plat::TListBox* list, NameList which, const QString& missingText)
{
    list->clear();
    const QString file = loadedListPath(which);
    if (file.isEmpty()) return;
    if (!plat::fileExists(file)) {
        plat::ShowMessage(kError, missingText + m_loadedType + QStringLiteral(". No data will be loaded."));
        return;
    }
    list->addItems(namefiles::readList(file));
    (list == lstFirstName ? cmdFirstNameDelete : cmdLastNameDelete)->setEnabled(false);
}

void TfrmNameGenerator::LoadMale()
{
    loadList(lstFirstName, NameList::Male, QStringLiteral("Unable to find first name data for "));
}

// Replaces the contents of the first-name list, so switching between the radios swaps which first
// names are shown and edited.
void TfrmNameGenerator::LoadFemale()
{
    loadList(lstFirstName, NameList::Female, QStringLiteral("Unable to find first name data for "));
}

void TfrmNameGenerator::LoadLastName()
{
    loadList(lstLastName, NameList::Last, QStringLiteral("Unable to find last name data for "));
}

// Both delete entries go off after a gender switch, even though the last-name list keeps its rows.
void TfrmNameGenerator::radMaleClick()
{
    LoadMale();
    cmdFirstNameDelete->setEnabled(false);
    cmdLastNameDelete->setEnabled(false);
}

void TfrmNameGenerator::radFemaleClick()
{
    LoadFemale();
    cmdFirstNameDelete->setEnabled(false);
    cmdLastNameDelete->setEnabled(false);
}

void TfrmNameGenerator::lstFirstNameClick()
{
    cmdFirstNameDelete->setEnabled(true);
}

void TfrmNameGenerator::lstLastNameClick()
{
    cmdLastNameDelete->setEnabled(true);
}

// Keeps adding and deleting first names on the file whose names are shown: the male file while
// "Male" is checked, otherwise the female file.
NameList TfrmNameGenerator::firstNameList() const
{
    return radMale->isChecked() ? NameList::Male : NameList::Female;
}

// Returns false after showing the error. The list keeps the change, so the window and the file
// differ until a later write succeeds.
bool TfrmNameGenerator::writeFile(const QString& path, const QStringList& lines)
{
    const plat::FileResult written = namefiles::writeList(path, lines);
    if (written) return true;
    plat::ShowMessage(kError, QStringLiteral("Unable to save the file \"") + QDir::toNativeSeparators(path)
                                  + QStringLiteral("\"") + written.reasonNote()
                                  + QStringLiteral(". The change is shown but not stored."));
    return false;
}

// Checks before writing: a blank name is an error, and an exact, case-sensitive match in the list
// is a duplicate. "Ana" beside "ana" is accepted. Both checks run before refusing, so a refusal
// can show more than one message.
void TfrmNameGenerator::addName(plat::TEdit* edit, plat::TListBox* list, NameList which, QAction* deleteEntry)
{
    const QString name = edit->Text();
    bool refused = false;
    if (name.isEmpty()) {
        plat::ShowMessage(kError, QStringLiteral("Cannot add a blank name."));
        refused = true;
    }
    for (const QString& entry : list->Items()) {
        if (entry == name) {
            plat::ShowMessage(kWarning, QStringLiteral("Name already exists."));
            refused = true;
        }
    }
    if (refused) return;
    // A name can only go into a type that loadType accepted.
    const QString file = loadedListPath(which);
    if (file.isEmpty() || m_loadedType.isEmpty()) {
        plat::ShowMessage(kError, QStringLiteral("Load or add a name type before adding names."));
        return;
    }
    // The row is added first, and then the whole list is written as the file's new contents.
    list->addItem(name);
    writeFile(file, list->Items());
    edit->clear();
    deleteEntry->setEnabled(false);
}

void TfrmNameGenerator::btnFirstNameAddClick()
{
    addName(edtFirstName, lstFirstName, firstNameList(), cmdFirstNameDelete);
}

void TfrmNameGenerator::btnLastNameAddClick()
{
    addName(edtLastName, lstLastName, NameList::Last, cmdLastNameDelete);
}

// The delete entry is turned off first, so it stays off even when nothing is deleted. A list with
// no selection reports index -1 and deletes nothing.
void TfrmNameGenerator::deleteName(plat::TListBox* list, NameList which, QAction* deleteEntry)
{
    deleteEntry->setEnabled(false);
    const int at = list->ItemIndex();
    const QString file = loadedListPath(which);
    if (at < 0 || file.isEmpty()) return;
    // takeItem hands the row back to the caller, so it is freed here before the rest of the list
    // is written.
    delete list->takeItem(at);
    writeFile(file, list->Items());
}

void TfrmNameGenerator::cmdFirstNameDeleteClick()
{
    deleteName(lstFirstName, firstNameList(), cmdFirstNameDelete);
}

void TfrmNameGenerator::cmdLastNameDeleteClick()
{
    deleteName(lstLastName, NameList::Last, cmdLastNameDelete);
}

// Only the male file is checked. Typing "Elves" when Elves' male file exists enables Load. Typing
// a type without that file, or an unusable type, enables Add.
void TfrmNameGenerator::cmbNameTypeChange()
{
    const QString type = cmbNameType->Text();
    const bool hasFiles = namefiles::isUsableType(type)
                          && plat::fileExists(namefiles::ListPath(AppFolder, g_currentNameCategory, type,
                                                                  NameList::Male));
    btnLoadNameType->setEnabled(hasFiles);
    btnAddNameType->setEnabled(!hasFiles);
}

void TfrmNameGenerator::btnLoadNameTypeClick()
{
    loadType(cmbNameType->Text());
}

// Refuses a type already in the combo (exact match), then an empty one, then one that isUsableType
// rejects. The first two checks show their own messages.
void TfrmNameGenerator::btnAddNameTypeClick()
{
    const QString type = cmbNameType->Text();
    bool refused = false;
    for (const QString& entry : cmbNameType->Items()) {
        if (entry == type) {
            plat::ShowMessage(kWarning, QStringLiteral("Name type already exists."));
            refused = true;
        }
    }
    if (!refused && type.isEmpty()) {
        plat::ShowMessage(kError, QStringLiteral("Name type must be inserted."));
        refused = true;
    }
    if (!refused && !namefiles::isUsableType(type)) {
        plat::ShowMessage(kError, namefiles::NameValidityMessage());
        refused = true;
    }
    if (refused) return;
    // The three files come as a set: when one cannot be made, those made
    // already are taken back.
    QStringList made;
    // Existing files are kept and not recorded, so a rollback deletes only files this call
    // created.
    for (NameList list : {NameList::Male, NameList::Female, NameList::Last}) {
        const QString file = namefiles::ListPath(AppFolder, g_currentNameCategory, type, list);
        if (plat::fileExists(file)) continue;
        // A new type starts with three empty lists.
        const plat::FileResult written = namefiles::writeList(file, {});
        if (!written) {
            for (const QString& m : made) plat::deleteFile(m);
            plat::ShowMessage(kError, QStringLiteral("Unable to create the name file \"")
                                          + QDir::toNativeSeparators(file) + QStringLiteral("\"")
                                          + written.reasonNote() + QStringLiteral(". The name type was not added."));
            return;
        }
        made << file;
    }
    // Listed in the index too, or not added at all.
    cmbNameType->addItem(type);
    const plat::FileResult listed = namefiles::writeIndex(AppFolder, g_currentNameCategory, cmbNameType->Items());
    if (!listed) {
        {
            // The combo emits no signals while the new entry is taken out again. The search is
            // exact and case-sensitive, so only that entry goes.
            const QSignalBlocker block(cmbNameType);
            cmbNameType->removeItem(cmbNameType->findText(type, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        }
        // The typed text is restored so the same type can be tried again.
        cmbNameType->setText(type);
        for (const QString& m : made) plat::deleteFile(m);
        plat::ShowMessage(kError, QStringLiteral("Unable to save the name types of the ") + g_currentNameCategory
                                      + QStringLiteral(" category to \"")
                                      + QDir::toNativeSeparators(namefiles::IndexPath(AppFolder, g_currentNameCategory))
                                      + QStringLiteral("\"") + listed.reasonNote()
                                      + QStringLiteral(". The name type was not added."));
        return;
    }
    cmbNameType->setText(type);
    // The new type is loaded at once, with empty lists, and becomes the target for new names.
    loadType(type);
    btnLoadNameType->setEnabled(true);
    btnAddNameType->setEnabled(false);
}

// Deletes the type named by the combo's text, which need not be the loaded type, after a usability
// check and a confirmation. Files that are already missing are skipped.
void TfrmNameGenerator::cmdDeleteNameTypeClick()
{
    const QString type = cmbNameType->Text();
    if (!checkType(type)) return;
    if (!plat::AskYesNo(kWarning,
                        QStringLiteral("Are you really sure that you want to delete all names for this name type?")))
        return;
    // A file that cannot be deleted is told, and its type stays listed.
    bool allGone = true;
    for (NameList list : {NameList::Male, NameList::Female, NameList::Last}) {
        const QString file = namefiles::ListPath(AppFolder, g_currentNameCategory, type, list);
        if (!plat::fileExists(file)) continue;
        if (const plat::FileResult deleted = plat::deleteFile(file); !deleted) {
            allGone = false;
            plat::ShowMessage(kError, QStringLiteral("Unable to delete the name file \"")
                                          + QDir::toNativeSeparators(plat::resolve(file)) + QStringLiteral("\"")
                                          + deleted.reasonNote() + QStringLiteral(". The name type was not deleted."));
        }
    }
    // If any file remains, the combo and the index are left as they were.
    if (!allGone) return;
    // The list entries that name the deleted files go with them; files are
    // found ignoring letter case, so the entries are compared the same way.
    for (int i = cmbNameType->count() - 1; i >= 0; --i) {
        // Walking backwards keeps the unvisited indexes valid after a removal. With items Elf, elf
        // and Orc and type "ELF", Orc stays while elf and then Elf are removed.
        if (cmbNameType->itemText(i).compare(type, Qt::CaseInsensitive) == 0) {
            const QSignalBlocker block(cmbNameType);
            cmbNameType->removeItem(i);
        }
    }
    // The first remaining type is loaded, or empty text when none remain, and then the shrunken
    // list is stored as the index.
    cmbNameType->setText(cmbNameType->count() > 0 ? cmbNameType->itemText(0) : QString());
    loadType(cmbNameType->Text());
    saveIndex(g_currentNameCategory);
}

void TfrmNameGenerator::btnGenerateNameClick()
{
    // Both lists need at least one name.
    if (lstFirstName->count() == 0 || lstLastName->count() == 0) {
        plat::ShowMessage(kWarning, QStringLiteral("One of the name boxes is empty, please add at least one name."));
        return;
    }
    // plat::Randomize runs before namefiles::generateName draws from both lists, and the male flag
    // comes from the radio.
    plat::Randomize();
    edtFullName->setText(namefiles::generateName(lstFirstName->Items(), lstLastName->Items(), radMale->isChecked()));
}

void TfrmNameGenerator::btnNameGeneratorOKClick()
{
    // The index of the page shown is stored before closing. The close is then asked of the frame,
    // which finds this window as the enclosing child.
    saveIndex(g_currentNameCategory);
    Frame->CloseActiveChild(this);
}
