// The picture buttons that the member, deposit and loan masters place on their screens:
// scan the photograph or the signature, copy one from the web-camera folder (`TXTweb`), and
// view the photograph sheet (the member master copies the signature from the camera
// instead). Usable only while the master browses and `drestrictpic` is 0. The camera's
// folder starts as the user's pictures folder.
#pragma once

#include "photos/Capture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace vemora::photos {

extern const char* const kCaptureSignTip;  // "Capture Signature From Web Camera"

// Where the camera program leaves its pictures unless the clerk types another folder: the
// user's pictures folder.
QString defaultWebcamFolder();

// What the master's current record gives the buttons.
struct PictureParty {
    int64_t code = 0;          // whose pictures: the member's own, or the account's
    std::string webcamName;    // letter and number (webcamName), without the ending
    int64_t sheetAccount = 0;  // the account whose sheet the fourth button shows
};

class PictureButtons : public QWidget {
    Q_OBJECT
public:
    PictureButtons(Session& s, Master master, QWidget* parent = nullptr);

    // The current record's party; asked at each click.
    std::function<PictureParty()> party;
    // The scanning; the scanner component by default.
    Scanner scanner;

    QPushButton* cmdScanPhoto;
    QPushButton* cmdScanSign;
    QPushButton* cmdCapture;
    QPushButton* cmdFourth;  // "Capt Sign", "View Photo & Sign" or "View Photo/Sign"
    QLineEdit* TXTweb;

    // The masters call it after every refresh: enabled only while neither adding nor editing.
    void setBrowsing(bool browsing);
    bool allowed() const;  // `drestrictpic` is 0

    void scanPhoto();
    void scanSign();
    void capturePhoto();
    void fourth();

private:
    Session& m_s;
    Master m_master;
};

}  // namespace vemora::photos
