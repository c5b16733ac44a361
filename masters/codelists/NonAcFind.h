// `nonacfind`, "Non accounting Heads find...": the items of a code list by name; Enter or Ok
// hands back the item's `id`, Cancel 0.
#pragma once

#include "controls/Lst.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QPushButton>

namespace vemora::codelists {

class NonAcFind : public widgets::OurForm {
    Q_OBJECT
public:
    NonAcFind(Session& s, int64_t list, QWidget* parent = nullptr);

    QLabel* lblCaption;
    controls::Lst* lst;
    QPushButton *cmdOk, *cmdCancel;

public slots:
    void choose();
};

Value nonacfind(Session& s, int64_t list, QWidget* parent = nullptr);

}  // namespace vemora::codelists
