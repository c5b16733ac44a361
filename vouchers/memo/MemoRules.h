// The memo voucher's own rules over the voucher form, without widgets: the memo kind alone
// with its bill types, lines that post nothing and need not balance, the refusal of a blank
// voucher, and the legal-action dates (arbitration, decree, execution petition) that a
// voucher of those bill types writes to its loans inside its save and gives back when it is
// deleted or saved again.
#pragma once

#include "voucher/VoucherForm.h"

namespace vemora::vouchers {

inline constexpr int64_t kMemoKind = 102;
inline constexpr int64_t kMemoSource = 151;
inline constexpr int64_t kMemoElink = 1;
inline constexpr int64_t kHiddenMemoBillType = 103;

extern const char* const kMemoBlank;
extern const char* const kMemoBlankTitle;

// The source of the vouchers a memo screen adds: 552, 553 or 554 as given, else 151.
int64_t memoSource(const Value& given);

// The loan field a bill type dates: "arbdt" (104), "decreedt" (105), "epdt" (106); else empty.
std::string legalDateField(int64_t billtype);

// The plain memo bill type a new voucher starts with: the first of `offered` that sets no
// legal-action date (the first of all when each does).
int64_t plainMemoBillType(const std::vector<BillType>& offered);
// The loans a save of a voucher of `billtype` would date: those named by its lines whose
// field for the bill type is still empty.
std::vector<int64_t> loansToDate(Session& s, int64_t billtype, const forms::EditBuffer& lines);
// The question before such a save: "Saving this voucher sets the decree date of 2 loans to
// 10/03/2027. Save it?"
std::string legalDateQuestion(int64_t billtype, size_t loans, const Date& dt);

// Sets a form up as the memo screen and opens it on `lp` (or on none): the kind 102 alone,
// bill type `billtype` alone when given and every one but 103 otherwise, `validatedrcr`,
// `elinkno` 1 before every save, no Hold Down, the blank voucher refused, and the legal-action
// dates kept with the voucher's save and delete.
void openMemoForm(VoucherForm& f, const Value& lp, const Value& billtype, const Value& source);

// Inside a voucher's write transaction. The dates that voucher `lp` set are given back where
// the loan still holds them, and forgotten.
void giveBackLegalDates(db::Connection& conn, int64_t lp);
// For bill types 104 to 106: each loan named by a line (a sub-account with a `loan` row), once,
// gets the voucher date in the bill type's field when that field is empty; the voucher keeps
// what it set and what the field held.
void setLegalDates(db::Connection& conn, int64_t lp, int64_t billtype, const Date& dt,
                   const forms::EditBuffer& lines);

}  // namespace vemora::vouchers
