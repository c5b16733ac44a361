// `autofilla` without its widgets: the older auto-fill dialog "AutoFill" from the hand-off to
// AUTO FILL. It offers the transaction type, asks the older dues routines for the party's dues
// into the status grid `CSTATUS`, keeps the amount and receivable boxes and the notes, and
// writes the fill through the fill frame. Messages go through the session's prompter.
#pragma once

#include "autofilla/OlderFill.h"
#include "handoff/FillFrame.h"

namespace vemora::autofilla {

class AutoFillA {
public:
    AutoFillA(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call);
    ~AutoFillA();  // closes the dialog's cursors in the voucher's workspace

    Session& session() { return m_f.session(); }
    const autofill::Fill& fill() const { return m_fill; }
    Party party() const { return m_party; }
    // The party's name with its address; the account's number as shown.
    std::string partyText();
    std::string accountText();

    int64_t type() const { return m_type; }
    // A type chosen (or offered): computes when the party account lies under the party head.
    void chooseType(int64_t type);
    // The head list and the account box; leaving the account box computes again.
    void setHead(int64_t head);
    void setAccount(int64_t acno);
    void compute();

    const std::vector<StatusRow>& rows() const { return m_rows; }
    // The clerk's debit and credit to fill of a grid row.
    void setToFill(int row, const Decimal& dr, const Decimal& cr);
    const Decimal& amount() const { return m_amount; }
    void setAmount(const Decimal& a) { m_amount = a; }
    Decimal receivable() const { return autofilla::receivable(m_rows); }
    // The amount box takes the focus: it shows the receivable again.
    void amountFocused() { m_amount = receivable(); }
    const std::string& notes() const { return m_notes; }
    std::string amountCaption() const;
    std::string receivableCaption() const;

    // AUTO FILL: the lines of the type through the fill frame, with the narration note.
    void autoFill();

private:
    void syncCursor();
    bool narrationTakesNote();

    vouchers::VoucherForm& m_f;
    autofill::Fill m_fill;
    Party m_party;
    int64_t m_type = 0;
    std::vector<StatusRow> m_rows;
    Decimal m_amount, m_principalDue;
    std::string m_remarks, m_notes = " ";
};

}  // namespace vemora::autofilla
