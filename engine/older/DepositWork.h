// The working state of one `dautofill` call, shared by its steps: the deposit's terms, its
// lines up to the as-on date, the company values and the question helpers.
#pragma once

#include "older/AutoVal.h"
#include "older/Books.h"
#include "older/DepositDues.h"

#include <optional>

namespace vemora::older {

struct DepositTermsRow {
    Decimal intlamt, intrate, matval, mntpay, opintpaid, opproduct;
    Date intdt, matdt, acopndt, opintdt;
    bool chkisd = false;
};

inline constexpr int64_t kDepositInterestHead = 650, kInterestPayableHead = 620;

struct DepositWork {
    Session& s;
    DepositDuesArgs args;
    AutoVal& out;
    Settings settings;
    Date asOn, books;
    int64_t partyInPa = 0;  // dpartyinpa
    bool interestInDays = false;  // dfdintinday
    AccountRow account;
    int64_t kind = 0;
    DepositTermsRow terms;
    Decimal balance;
    std::vector<Line> lines;  // up to the as-on date

    DepositWork(Session& session, const DepositDuesArgs& a, AutoVal& o)
        : s(session), args(a), out(o), settings(session) {}

    bool asks(char code) const { return older::asks(args.codes, code); }
    bool openedBeforeBooks() const { return !terms.acopndt.isEmpty() && terms.acopndt < books; }
    // Int(a, b): the initial amount at the deposit's rate, rounded to the rupee.
    Decimal termInterest(const Date& from, const Date& to) const;
    // Net debit of the posted lines on `head`.
    Decimal postedOn(int64_t head) const;
    // Net debit of the opening-entry lines of interest paid on head 650.
    Decimal openingInterestLines() const;
    // Head 650 in acmast; else the message is given.
    bool interestHeadThere(const char* message);
    // The rows of the interest-payable balance (head 620).
    void payableRows();
    // The date question; nullopt (with its message) when no date was given.
    std::optional<Date> askDate(const std::string& remark, const Date& initial);
    Decimal askRate(const std::string& remark, const Decimal& initial);
};

void termInterest(DepositWork& w);         // code 6, kinds 52, 55, 56, 1503
void recurringInterest(DepositWork& w);    // code 6, kind 53
void dailyInterest(DepositWork& w);        // code 6, kind 54

}  // namespace vemora::older
