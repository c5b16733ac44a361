// `getintdtbyamt` ("Change Interest Date"): the clerk types the interest to be collected and
// the dialog proposes the interest-upto date at which the loan's dues come to it. Ok returns
// the proposal; Cancel, Esc and the close box the interest-upto date as received.
#pragma once

#include "intupto/IntDateChoice.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::intupto {

extern const char* const kNotAnAmount;

class GetIntDtByAmt : public widgets::OurForm {
    Q_OBJECT
public:
    GetIntDtByAmt(Session& s, IntDateArgs args, QWidget* parent = nullptr);
    // The same with another search (tests).
    GetIntDtByAmt(Session& s, IntDateArgs args, IntDateChoice::Search search,
                  QWidget* parent = nullptr);

    QLineEdit *txtCurrent, *txtNewInt;
    widgets::DateBox *txtFrom, *txtTo, *txtNewDate;
    QPushButton *cmdOk, *cmdCancel;

    const IntDateChoice& choice() const { return m_choice; }
    Date result() const { return m_result; }

public slots:
    // The new interest typed is confirmed (Enter, or leaving the box with a change).
    bool confirmNew();
    void ok();
    void cancel();

protected:
    void reject() override;  // Esc and the close box

private:
    void build();
    IntDateChoice m_choice;
    Date m_result;
    QString m_confirmed;  // the text last confirmed, or the starting text
};

// Opens the dialog modally and returns the date it gives.
Date openIntDate(Session& s, const IntDateArgs& args, QWidget* parent = nullptr);
// The same by the auto-fill's values ("Int Date"): the party account, the interest and penal
// to fill, interest from and upto, and the voucher's date, lp and kind.
Date getintdtbyamt(Session& s, int64_t acno, const Decimal& interest, const Date& from,
                   const Date& upto, const Date& vdt, int64_t lp, int64_t vctype);

}  // namespace vemora::intupto
