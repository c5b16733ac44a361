/*
 * Puts questions to the user through the session's prompter and returns the answers as typed
 * values. Each public function builds a Prompt with its caption, remark and initial value, then
 * hands it to the shared ask loop together with a reader that either yields a value or rejects the
 * answer. The accepted prompt, with its value, is appended to the caller's list.
 */
#include "status/Questions.h"
#include "types/Text.h"

#include <optional>

namespace vemora::status {

// The limits named here are those tested in rateOf, so the two must change together.
const char* const kBadRateMessage = "Please enter a rate of interest from 0 to 99.99.";
const char* const kBadDateMessage = "Please enter a valid date (dd/mm/yyyy).";

namespace {

std::optional<Decimal> rateOf(const Value& v)
{
    std::optional<Decimal> r;
    switch (v.kind()) {
    case Value::Kind::Int:
    case Value::Kind::Decimal: r = v.toDecimal(); break;
    case Value::Kind::Text: r = Decimal::parse(trim(v.toText())); break;
    default: break;
    }
    // The range is tested before rounding, so 99.994 is refused rather than rounded into reach. An
    // accepted 7.1235 becomes 7.124.
    if (!r || r->sign() < 0 || *r > Decimal::fromString("99.99"))
        return std::nullopt;
    return r->rounded(3, Rounding::HalfAwayFromZero);
}

std::optional<Date> dateOf(const Value& v)
{
    std::optional<Date> d;
    if (v.kind() == Value::Kind::Date)
        d = v.toDate();
    else if (v.kind() == Value::Kind::Text) {
        std::string t = trim(v.toText());
        d = Date::fromIso(t);
        // An empty result counts as unread, so the text gets a second try as dd/mm/yyyy.
        if (!d || d->isEmpty())
            d = Date::fromDmy(t);
    }
    if (!d || d->isEmpty())
        return std::nullopt;
    return d;
}

// Asks until the answer reads as a value; the initial value given back unchanged is taken as
// it stands, as a clerk leaving the box would.
template <typename T, typename Read>
T ask(Session& s, Prompt p, const T& initial, Read read, const char* badMessage,
      std::vector<Prompt>& asked)
{
    // There is no limit on attempts, and rejected answers are not recorded in asked.
    for (;;) {
        Value answer = s.prompter().input(p.initial, p.caption, p.remark);
        if (auto v = read(answer)) {
            p.value = Value(*v);
            asked.push_back(p);
            return *v;
        }
        // Tested only after the reader has failed: a last rate of 120, outside the range, is still
        // accepted if handed back unchanged, whereas a readable initial value returns as the
        // reader rounds it.
        if (answer == p.initial) {
            p.value = p.initial;
            asked.push_back(p);
            return initial;
        }
        s.msgbox(badMessage, mb::IconExclamation);
    }
}

}  // namespace

Decimal askPrematurityRate(Session& s, int64_t accode, const Decimal& lastRate,
                           const Date& maturity, const Date& asOn, std::vector<Prompt>& asked)
{
    Prompt p;
    p.kind = "rate";
    p.accode = accode;
    p.caption = "Prematurity Rate of Interest";
    p.remark = " Maturity : " + maturity.toDmy() + "  Voucher Dt. is : " + asOn.toDmy()
        + "    Deposit is Prematured Therfore Please enter Prematurity int rate to calculate "
          "Pre Maturity Int ";
    p.initial = lastRate;
    return ask(s, p, lastRate, rateOf, kBadRateMessage, asked);
}

Date askInterestUpto(Session& s, int64_t accode, const Date& asOn, const Date& opened,
                     std::vector<Prompt>& asked)
{
    Prompt p;
    p.kind = "date";
    p.accode = accode;
    p.caption = " Interest upto ";
    p.remark = "Voucher Dt. is : " + asOn.toDmy() + ", " + " a/c opend dt. is " + opened.toDmy()
        + ". Please enter date to calculate interest for the deposits ";
    // The as-on date is both the suggestion and the result when the answer comes back unchanged.
    p.initial = asOn;
    return ask(s, p, asOn, dateOf, kBadDateMessage, asked);
}

}  // namespace vemora::status
