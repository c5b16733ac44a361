/*
 * Lays out four buttons and a folder box, and turns a click into a scan, a camera copy or the
 * photograph sheet. The master given at construction fixes the fourth button's caption and what it
 * does. The owner sets `party` before the first click; the handlers check allowed() and `party`,
 * then ask for the current record, so nothing about the record is kept here.
 */
#include "photos/PictureButtons.h"

#include "photos/PhotoSheet.h"
#include "widgets/Bound.h"

#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

namespace vemora::photos {

const char* const kCaptureSignTip = "Capture Signature From Web Camera";

QString defaultWebcamFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// The captions test the parameter `master`, since m_master is declared after the buttons and is
// not yet set while they are made.
PictureButtons::PictureButtons(Session& s, Master master, QWidget* parent)
    : QWidget(parent), scanner(componentScanner()),
      cmdScanPhoto(new QPushButton("Scan photo", this)),
      cmdScanSign(new QPushButton(master == Master::Loan ? "Sign" : "Scan sign", this)),
      cmdCapture(new QPushButton("Capture Photo", this)), cmdFourth(new QPushButton(this)),
      TXTweb(new QLineEdit(defaultWebcamFolder(), this)), m_s(s), m_master(master)
{
    switch (master) {
    case Master::Member:
        cmdFourth->setText("Capt Sign");
        cmdFourth->setToolTip(kCaptureSignTip);
        break;
    case Master::Loan: cmdFourth->setText(widgets::caption("\\<View Photo & Sign")); break;
    case Master::Deposit: cmdFourth->setText("View Photo/Sign"); break;
    }
    cmdScanPhoto->setObjectName("cmdScanPhoto");
    cmdScanSign->setObjectName("cmdScanSign");
    cmdCapture->setObjectName("cmdCapture");
    cmdFourth->setObjectName("cmdFourth");
    TXTweb->setObjectName("TXTweb");
    TXTweb->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(cmdScanPhoto, 0, 0);
    grid->addWidget(cmdScanSign, 0, 1);
    grid->addWidget(cmdCapture, 1, 0);
    grid->addWidget(cmdFourth, 1, 1);
    if (master == Master::Deposit || master == Master::Loan) {  // these masters name the box
        auto* label = new QLabel("Photo Temp Path", this);
        label->setBuddy(TXTweb);
        grid->addWidget(label, 2, 0);
        grid->addWidget(TXTweb, 2, 1);
    } else {
        grid->addWidget(TXTweb, 2, 0, 1, 2);
    }

    connect(cmdScanPhoto, &QPushButton::clicked, this, &PictureButtons::scanPhoto);
    connect(cmdScanSign, &QPushButton::clicked, this, &PictureButtons::scanSign);
    connect(cmdCapture, &QPushButton::clicked, this, &PictureButtons::capturePhoto);
    connect(cmdFourth, &QPushButton::clicked, this, &PictureButtons::fourth);
    setBrowsing(true);
}

bool PictureButtons::allowed() const { return !m_s.restrictPicture(); }

void PictureButtons::setBrowsing(bool browsing)
{
    // A restricted user stays locked out whatever the master asks for. The folder box is not in
    // the list and is not switched here.
    bool on = browsing && allowed();
    for (QPushButton* b : {cmdScanPhoto, cmdScanSign, cmdCapture, cmdFourth})
        b->setEnabled(on);
}

void PictureButtons::scanPhoto()
{
    // Checked again although the button is disabled, because the method is public; an unset
    // `party` would throw when called.
    if (allowed() && party)
        scanPicture(m_s, m_master, party().code, Picture::Photo, scanner);
}

void PictureButtons::scanSign()
{
    if (allowed() && party)
        scanPicture(m_s, m_master, party().code, Picture::Sign, scanner);
}

void PictureButtons::capturePhoto()
{
    if (!allowed() || !party)
        return;
    // Asked once, so that the name and the code come from the same record.
    PictureParty p = party();
    capturePicture(m_s, TXTweb->text().toStdString(), p.webcamName, p.code, Picture::Photo);
}

void PictureButtons::fourth()
{
    if (!allowed() || !party)
        return;
    PictureParty p = party();
    // Must agree with the captions the constructor chose. The sheet takes sheetAccount, not the
    // code whose pictures the other buttons write.
    if (m_master == Master::Member)
        capturePicture(m_s, TXTweb->text().toStdString(), p.webcamName, p.code, Picture::Sign);
    else
        photo(m_s, p.sheetAccount);
}

}  // namespace vemora::photos
