/*
 * Builds the viewer's text from the saved `vorem` rows of one voucher, one bracketed block a row
 * in head and account order. The left joins keep a row whose head or account is not found in
 * `acmast`.
 */
#include "handoff/FillNotes.h"

#include "handoff/FillFrame.h"
#include "voucher/Accounts.h"

namespace vemora::autofill {

std::string vouchremarkText(Session& s, int64_t lp)
{
    db::Cursor stpoint = s.year().query(
        "SELECT r.fillstatus, r.rem, h.account AS headname, a.account AS acnumber "
        "FROM vorem r LEFT JOIN acmast h ON h.accode = r.achead "
        "LEFT JOIN acmast a ON a.accode = r.acno WHERE r.lp = ? ORDER BY r.achead, r.acno",
        {Value(lp)});
    std::string text;
    for (int r = 0; r < stpoint.rowCount(); ++r) {
        auto trimmed = [&](const char* field) {
            std::string t = stpoint.at(r, field).toText();
            std::size_t end = t.find_last_not_of(' ');
            return end == std::string::npos ? std::string() : t.substr(0, end + 1);
        };
        // Each block opens with a break, so a text with notes begins with an empty line; with no
        // rows the loop adds nothing.
        text += std::string(kBreak) + "[ " + trimmed("headname") + " "
              + vouchers::shortNumber(stpoint.at(r, "acnumber").toText()) + kBreak
              + stpoint.at(r, "fillstatus").toText() + kBreak + stpoint.at(r, "rem").toText()
              + " ]";
    }
    return db::upper(text);
}

}  // namespace vemora::autofill
