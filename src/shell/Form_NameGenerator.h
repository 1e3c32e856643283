#pragma once
// The name generator: draws a first and a last name of a name type, and edits
// the name lists and the name types of the three categories.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "shell/NameFiles.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

// The category whose page was shown last; empty before the first page shows
// and after the window closes.
QString CurrentNameCategory();

class TfrmNameGenerator : public plat::TMdiChild {
public:
    explicit TfrmNameGenerator(QWidget* parent = nullptr);

    QString AppFolder;  // set by the opener

    QTabWidget* pagNameGenerator;
    QWidget *tabFantasyNameGenerator, *tabModernNameGenerator, *tabScifiNameGenerator;
    plat::TComboBox* cmbNameType;
    QMenu* popNameType;
    QAction* cmdDeleteNameType;
    QPushButton *btnLoadNameType, *btnAddNameType;
    plat::TRadioButton *radMale, *radFemale;
    plat::TListBox *lstFirstName, *lstLastName;
    QMenu *popFirstName, *popLastName;
    QAction *cmdFirstNameDelete, *cmdLastNameDelete;
    plat::TEdit *edtFirstName, *edtLastName, *edtFullName;
    QPushButton *btnFirstNameAdd, *btnLastNameAdd, *btnGenerateName, *btnNameGeneratorOK;

    // The type and category whose names the lists show: adding and deleting
    // names writes this type's files, whatever cmbNameType holds meanwhile.
    QString LoadedCategory() const { return m_loadedCategory; }
    QString LoadedType() const { return m_loadedType; }

    void FormShow() override;
    void FormClose() override;
    void tabFantasyNameGeneratorShow();
    void tabModernNameGeneratorShow();
    void tabScifiNameGeneratorShow();
    void LoadMale();
    void LoadFemale();
    void LoadLastName();
    void radMaleClick();
    void radFemaleClick();
    void lstFirstNameClick();
    void lstLastNameClick();
    void btnFirstNameAddClick();
    void btnLastNameAddClick();
    void cmdFirstNameDeleteClick();
    void cmdLastNameDeleteClick();
    void cmbNameTypeChange();
    void btnLoadNameTypeClick();
    void btnAddNameTypeClick();
    void cmdDeleteNameTypeClick();
    void btnGenerateNameClick();
    void btnNameGeneratorOKClick();
    static bool NameValidity(const QString& name) { return namefiles::NameValidity(name); }

    static constexpr int ClientWidth = 387;
    static constexpr int ClientHeight = 376;

private:
    void showCategory(const QString& category);
    // Saves the name types of cmbNameType's list as the category's index.
    void saveIndex(const QString& category);
    // Selects "Male", empties the edits and loads the male first names and
    // the last names of `type` in the current category.
    void loadType(const QString& type);
    // Checks a typed type before it names a file; shows the error when not.
    bool checkType(const QString& type);
    void loadList(plat::TListBox* list, namefiles::NameList which, const QString& missingText);
    // The file of the loaded type behind a list; empty when no type is loaded.
    QString loadedListPath(namefiles::NameList which) const;
    namefiles::NameList firstNameList() const;
    void addName(plat::TEdit* edit, plat::TListBox* list, namefiles::NameList which, QAction* deleteEntry);
    void deleteName(plat::TListBox* list, namefiles::NameList which, QAction* deleteEntry);
    bool writeFile(const QString& path, const QStringList& lines);
    void selectMale();

    QString m_loadedCategory;
    QString m_loadedType;
    bool m_typeLoaded = false;
    // Set once this window has shown a page: only then is there a page being left.
    bool m_pageShown = false;
};
