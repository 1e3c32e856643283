#pragma once
// The picture of a record sheet: the record's <name>.jpg shown in the sheet's
// picture box, a picture the user chooses in its place, and what a save
// writes. A picture file that cannot be decoded is reported and never
// replaced by the placeholder shown instead: a save leaves that file as it is
// until the user chooses a new picture.
#include <QByteArray>
#include <QString>

namespace plat {
class TPictureBox;
}

namespace sheets {

// The placeholder picture of the record sheets, which a sheet shows until the
// record's own picture or a chosen one replaces it, and saves as the record's
// picture when it has none: the sheets' own grey picture of 250 x 250 pixels
// bearing "Double-click" and "to insert image".
const QByteArray& placeholderPicture();

class SheetPicture {
public:
    explicit SheetPicture(plat::TPictureBox* box = nullptr) : m_box(box) {}

    // Shows the picture file, or the placeholder when there is none. A file
    // that cannot be decoded leaves the placeholder with an ERROR naming it.
    void load(const QString& path, const QByteArray& placeholder);
    // Asks for a picture, starting in `folder`. True when the user chose a
    // JPEG picture, which is then shown; a file that is not one is refused
    // with an ERROR and nothing changes.
    bool choose(const QString& folder);
    // What a save writes to the picture file; empty when the file is to be
    // left as it is (it could not be read and no new picture was chosen).
    QByteArray toSave() const;

private:
    plat::TPictureBox* m_box;
    bool m_leaveFile = false;
};

} // namespace sheets
