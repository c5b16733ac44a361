// The cheque-number check of a voucher line: the cheque books issued to the line's
// sub-account (`chkbk`) and its stopped cheques (`stpment`), the questions the check asks
// through the prompter (setting 1742 refuses a stopped cheque outright), and the save's second
// look at the cheque numbers entered in a voucher.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <optional>

namespace vemora::vouchers {

inline constexpr int64_t kStopRefusedSetting = 1742;

extern const char* const kEnterChequeNo;
extern const char* const kNoChequeBook;
extern const char* const kChequeStoppedQuestion;
extern const char* const kChequeStopped;
extern const char* const kChequeNotFoundQuestion;

struct ChequeState {
    bool hasBook = false;  // a book is issued to the account
    bool inBook = false;   // the number lies in one of its books
    bool stopped = false;  // in a book and stopped
    bool valid() const { return inBook && !stopped; }
};
ChequeState chequeState(db::Connection& conn, int64_t acno, int64_t chkno);

// The outcome of "Verify": the number verified or was accepted (the check closes), it was
// refused (back to the number), or none was typed.
enum class ChequeVerdict { Accepted, Refused, NoNumber };
ChequeVerdict verifyCheque(Session& s, int64_t acno, int64_t chkno);

// A line whose cheque number changed since it was read and is stopped while setting 1742
// refuses stopped cheques: its row and the message.
struct ChequeRefusal {
    int row = 0;
    std::string message;
};
std::optional<ChequeRefusal> stoppedChequeRefusal(Session& s, const forms::EditBuffer& lines);

}  // namespace vemora::vouchers
