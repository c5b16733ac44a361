// `pdialog`, "SEND TO": a report goes to the printer as a graphical report (result 2) or as
// a text draft of a page range (result 3); Ok sets `STPG` and `ENDPG` from the page boxes.
// Cancel gives 0 and leaves them. The caller stores the result in `towhere`.
#pragma once

#include "widgets/OurForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vemora::dialogs {

class PDialog : public widgets::OurForm {
    Q_OBJECT
public:
    explicit PDialog(Session& s, QWidget* parent = nullptr);

    QRadioButton *optGraphical, *optDraft;
    QLineEdit *txtFrom, *txtTo;
    QPushButton *cmdOk, *cmdCancel;

public slots:
    void ok();
    void cancel();

protected:
    void reject() override;  // Esc
};

// Opens "SEND TO" modally: 2, 3 or 0.
int pdialog(Session& s, QWidget* parent = nullptr);

}  // namespace vemora::dialogs
