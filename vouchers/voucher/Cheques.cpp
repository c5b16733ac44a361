/*
 * Decides whether a cheque number may stand in a voucher line. chequeState gathers the facts from
 * the database without asking anything, verifyCheque turns them into messages and a verdict, and
 * stoppedChequeRefusal applies the stopped-cheque rule alone to the lines about to be saved,
 * without a message box.
 */
#include "voucher/Cheques.h"

#include "settings/Settings.h"

#include <fmt/format.h>

#include <optional>

namespace vemora::vouchers {

const char* const kEnterChequeNo = "PLEASE ENTER THE CHEQUE NO";
const char* const kNoChequeBook = "CHEQUE BOOK NOT ISSUED TO THIS DEPOSIT HOLDER";
const char* const kChequeStoppedQuestion = "THIS CHEQUE NO IS STOPPED,DO YOU WANT TO CONTINUE";
const char* const kChequeStopped = "THIS CHEQUE NO IS STOPPED";
const char* const kChequeNotFoundQuestion = "THIS CHEQUE NO NOT FOUND,DO YOU WANT TO CONTINUE";

namespace {

bool refusesStopped(Session& s)
{
    return getdepoctrlvalue(s, kStopRefusedSetting, 'N').toInt() != 0;
}

}  // namespace

ChequeState chequeState(db::Connection& conn, int64_t acno, int64_t chkno)
{
    ChequeState st;
    auto books = conn.query("SELECT stchkno, edchkno FROM chkbk WHERE acno = ?", {acno});
    st.hasBook = !books.empty();
    // Both ends belong to the book: 101 to 125 covers 25 numbers.
    for (const auto& b : books.rows())
        st.inBook = st.inBook || (b[0].toInt() <= chkno && chkno <= b[1].toInt());
    // A number outside the books is not looked up among the stopped ones, so it comes out as not
    // found rather than stopped.
    if (st.inBook)
        st.stopped = conn.scalar("SELECT count(*) FROM stpment WHERE acno = ? AND chkno = ?",
                                 {acno, chkno})
                         .toInt()
            > 0;
    return st;
}

ChequeVerdict verifyCheque(Session& s, int64_t acno, int64_t chkno)
{
    if (chkno == 0) {
        s.msgbox(kEnterChequeNo);
        return ChequeVerdict::NoNumber;
    }
    ChequeState st = chequeState(s.year(), acno, chkno);
    // A missing book is told but does not end the check: the clerk still gets the not-found
    // question below and may accept the number.
    if (!st.hasBook)
        s.msgbox(kNoChequeBook, 0, "Message..");
    if (st.valid())
        return ChequeVerdict::Accepted;
    const int question = mb::YesNo | mb::IconQuestion | mb::Default2;
    if (st.stopped) {
        if (refusesStopped(s)) {
            s.msgbox(kChequeStopped, 0, "Stop Payment");
            return ChequeVerdict::Refused;
        }
        return s.msgbox(kChequeStoppedQuestion, question, "Message..") == mb::ResultYes
            ? ChequeVerdict::Accepted
            : ChequeVerdict::Refused;
    }
    return s.msgbox(kChequeNotFoundQuestion, question, "Message..") == mb::ResultYes
        ? ChequeVerdict::Accepted
        : ChequeVerdict::Refused;
}

std::optional<ChequeRefusal> stoppedChequeRefusal(Session& s, const forms::EditBuffer& lines)
{
    std::optional<bool> refuses;  // the setting is read only when a cheque is to be checked
    for (int r = 0; r < lines.rowCount(); ++r) {
        int64_t chkno = lines.get(r, "chkno").toInt();
        if (chkno == 0 || lines.get(r, "accode").toInt() == 0)
            continue;
        // A cheque already stored on this line for the same account is left alone, so one stopped
        // later does not block the saving of an old voucher.
        if (!lines.isNew(r) && lines.original(r).get("chkno").toInt() == chkno
            && lines.original(r).get("acno") == lines.get(r, "acno"))
            continue;
        if (!refuses)
            refuses = refusesStopped(s);
        // The setting holds for the whole voucher, so one answer ends the loop.
        if (!*refuses)
            return std::nullopt;
        if (chequeState(s.year(), lines.get(r, "acno").toInt(), chkno).stopped)
            return ChequeRefusal{r, fmt::format("Line {}: {} ({}).", r + 1, kChequeStopped,
                                                chkno)};
    }
    return std::nullopt;
}

}  // namespace vemora::vouchers
