// `hlphoto`: a small viewer of one party's photograph and signature (no member fallback, no
// placeholder) under a heading naming the account's head and number.
#pragma once

#include "widgets/OurForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::photos {

// " A.C HEAD: " + head name + ", NO: " + number; empty when the head has no name.
std::string photoHeading(Session& s, int64_t code, bool describeMember);

class HlPhoto : public widgets::OurForm {
    Q_OBJECT
public:
    // `describeMember`: the heading describes a non-member account's member (the default).
    HlPhoto(Session& s, int64_t code, bool describeMember = true, QWidget* parent = nullptr);

    QLineEdit* heading;
    QLabel* photoBox;
    QLabel* signBox;
    QPushButton* cmdClose;
};

void hlphoto(Session& s, int64_t code, bool describeMember = true, QWidget* parent = nullptr);

}  // namespace vemora::photos
