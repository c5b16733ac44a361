// `autofillnew` without its widgets: the state of the dialog "AutoFill (New)" from the
// hand-off to AUTO FILL. It chooses the transaction type, computes the dues into the status
// grid, keeps the amount, rebate and interest-upto boxes and writes the fill through the fill
// frame. Messages go through the session's prompter.
#pragma once

#include "autofillnew/FillLines.h"

#include <functional>

namespace vemora::autofill {

// What issue-specific dialogs plug in: the interest-upto date search ("Int Date").
struct AutoFillNewHandoffs {
    // The party account, the interest and penal to fill, interest from and upto, the voucher's
    // date, lp and kind; the date found, or an empty date when cancelled.
    std::function<Date(Session&, int64_t acno, const Decimal& interest, const Date& from,
                       const Date& upto, const Date& vdt, int64_t lp, int64_t vctype)>
        getintdtbyamt;
};

extern const char* const kNoTypeChosen;
extern const char* const kTypeFillsNothing;
extern const char* const kAccountNotUnderHead;

class AutoFillNew {
public:
    AutoFillNew(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call);
    AutoFillNew(const AutoFillNew&) = delete;
    AutoFillNew& operator=(const AutoFillNew&) = delete;
    // The dialog closes: the voucher's workspace gets back the screen's empty `CSTATUS`.
    void close();

    // False when the dialog does not open (a recurring deposit under setting 1761).
    bool opens() const { return m_opens; }
    const Fill& fill() const { return m_fill; }
    const PartyKind& party() const { return m_kind; }
    // The number of the party's member account as stored; empty without a member link.
    std::string memberAccount() const;
    const FillSettings& settings() const { return m_st; }

    // Shown controls and captions.
    bool printShown() const;
    bool intDateShown() const;
    bool intDateEnabled() const { return m_st.intDateEnabled; }
    bool datewiseShown() const { return m_st.dintdtwise; }
    bool depositParty() const;  // the received and rebate boxes hidden, "Cal Int Upto :"
    bool autoFillDefault() const { return !m_st.dintdtwise; }
    std::string amountCaption() const;
    std::string receivableCaption() const;

    // The type box; choosing a type computes when the account lies under the head.
    int64_t type() const { return m_type; }
    void chooseType(int64_t type);
    // The head list: another head; when the account handed over does not lie under it the
    // account is cleared and the grid emptied, else the dues are computed again for it.
    void chooseHead(int64_t head);
    bool accountUnderHead() const;

    const std::vector<GridRow>& grid() const { return m_rows; }
    const Dues& dues() const { return m_dues; }
    bool toFillEditable(int row) const;
    // Confirms an amount to fill; both boxes take the column's sum.
    void setToFill(int row, const Decimal& amount);
    Decimal receivable() const { return toFillSum(m_rows); }
    Decimal amount;  // the amount box
    void setRebate(const Decimal& rebate);
    Decimal rebate() const { return m_dues.rebate; }

    // The interest-upto box confirmed: a date before the books begin is refused (false, with
    // the message); a date other than the one last computed computes again.
    bool setUpto(const Date& upto);
    Date upto() const { return m_upto; }
    Date intFrom() const { return m_dues.intFrom; }
    std::string dayCount() const;
    const std::string& notes() const { return m_dues.notes; }

    // "Int Date": the date search, then the upto box confirmed with its date.
    void intDate(const AutoFillNewHandoffs& h);

    // AUTO FILL: true when the lines were written (the dialog closes); false when it stays
    // open (a receipt below the dues, nothing to fill), having said why.
    bool autoFill();

    // The print's values (`f2status`).
    db::Cursor cstatus() const { return cstatusCursor(m_rows); }

private:
    void compute();
    // Both boxes take the column's sum; the workspace's `CSTATUS` shows the grid.
    void sumAgain();
    void tell(const std::string& text) const;

    vouchers::VoucherForm& m_form;
    Fill m_fill;
    PartyKind m_kind;
    FillSettings m_st;
    bool m_opens = true;
    int64_t m_type = 0;
    Dues m_dues;
    std::vector<GridRow> m_rows;
    Date m_upto, m_computedUpto;
    int64_t m_handedAcno = 0;
};

}  // namespace vemora::autofill
