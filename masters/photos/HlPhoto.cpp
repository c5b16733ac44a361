/*
 * Shows one party's photo and signature in a modal window. The constructor reads the heading from
 * acmast and the pictures from the photo folder once, so an open window does not follow later
 * changes. The heading may describe the account's member, but the pictures are looked up under the
 * given code itself.
 */
#include "photos/HlPhoto.h"

#include "finders/FinderRows.h"
#include "library/Lookups.h"
#include "photos/PhotoFiles.h"
#include "types/Text.h"

#include <QGridLayout>
#include <QPixmap>

namespace vemora::photos {

namespace {

// No file and a file Qt cannot load both leave the pixmap null, and the box is then emptied.
void showPicture(QLabel* box, const std::optional<std::filesystem::path>& file)
{
    QPixmap picture;
    if (file)
        picture.load(QString::fromStdString(file->string()));
    if (picture.isNull())
        box->clear();
    else
        box->setPixmap(picture.scaled(box->size(), Qt::KeepAspectRatio));
}

}  // namespace

std::string photoHeading(Session& s, int64_t code, bool describeMember)
{
    auto row = s.year().query("SELECT groupcode, account, supergrp, mno FROM acmast "
                              "WHERE accode = ?",
                              {code});
    // An account whose supergrp is not 2 is described by the row its mno names. If there is no
    // such row, the heading is empty. This query has two columns, so columns 2 and 3 must be read
    // before it replaces the row.
    if (describeMember && !row.empty() && row.at(0, 2).toInt() != 2)
        row = s.year().query("SELECT groupcode, account FROM acmast WHERE accode = ?",
                             {row.at(0, 3).toInt()});
    if (row.empty())
        return "";
    std::string head = trim(GETAC(s, row.at(0, 0)).toText());
    if (head.empty())
        return "";
    return " A.C HEAD: " + head + ", NO: " + finders::shownAccount(row.at(0, 1).toText());
}

HlPhoto::HlPhoto(Session& s, int64_t code, bool describeMember, QWidget* parent)
    : OurForm(s, parent), heading(new QLineEdit(this)), photoBox(new QLabel(this)),
      signBox(new QLabel(this)), cmdClose(new QPushButton("X", this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    heading->setObjectName("heading");
    photoBox->setObjectName("photoBox");
    signBox->setObjectName("signBox");
    heading->setEnabled(false);
    heading->setText(QString::fromStdString(photoHeading(s, code, describeMember)));
    // The sizes are fixed before the pictures are shown because showPicture scales to the size of
    // the box.
    photoBox->setFixedSize(240, 280);
    signBox->setFixedSize(240, 120);
    std::filesystem::path folder = photoFolder(s);
    showPicture(photoBox, findPicture(folder, code, Picture::Photo));
    showPicture(signBox, findPicture(folder, code, Picture::Sign));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0);
    grid->addWidget(cmdClose, 0, 1);
    grid->addWidget(new QLabel("Photo ", this), 1, 0);
    grid->addWidget(photoBox, 2, 0, 1, 2);
    grid->addWidget(new QLabel("Signature", this), 3, 0);
    grid->addWidget(signBox, 4, 0, 1, 2);
}

void hlphoto(Session& s, int64_t code, bool describeMember, QWidget* parent)
{
    HlPhoto viewer(s, code, describeMember, parent);
    viewer.runModal();
}

}  // namespace vemora::photos
