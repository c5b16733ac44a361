// The schedules of a loan account as the loan master's workspace holds them: the schedule
// header `ebillmast` (one `billmast` row per account), the instalment rows `vrepayac` (its
// `voucher` lines of kind 3), the flat-interest rows `vflatint` (memo lines on the loan-interest
// head) and the limit rows `vrepayccl` (`rshdlccl`); read, stamped and saved with the account.
#pragma once

#include "forms/RecordToolbar.h"

namespace vemora::schedules {

// Aliases of the loan master's workspace.
inline constexpr const char* kHeader = "ebillmast";
inline constexpr const char* kRows = "vrepayac";
inline constexpr const char* kFlatRows = "vflatint";
inline constexpr const char* kLimitRows = "vrepayccl";
inline constexpr const char* kLoanTerms = "eloan";
inline constexpr const char* kAccount = "eacmast";

inline constexpr int64_t kScheduleSource = 3;  // `billmast.source` of a schedule header
inline constexpr int kScheduleLine = 3;        // `elink` of a schedule header and its rows
inline constexpr int kMemoLine = 1;            // `elink` of a flat-interest row
inline constexpr int64_t kMemoKind = 102;      // `vctype` of a flat-interest row
inline constexpr int64_t kLoanInterestHead = 606;

// Opens in the workspace the buffers of the schedules (and the account and terms rows they
// read) that it lacks.
void openScheduleBuffers(forms::Workspace& ws);

// The record toolbar's children for the schedules, the header first: the header by
// `opaccode`, the rows by `acno` (counted with a due date), the limit rows by `accode`
// (counted with a sanction date), the flat-interest rows by `acno` (counted with a due date).
std::vector<forms::ChildSpec> scheduleChildren();

// The toolbar's requery of a schedule child for the account `key` (a screen's
// ToolbarHooks::requery hands these here): the account's schedule headers, its rows of kind 3
// by due date, the flat-interest rows of its header, its limit rows by sanction date. False
// for every other child.
bool requerySchedule(forms::Workspace& ws, const forms::ChildSpec& child,
                     forms::EditBuffer& rows, const Value& key);
// All of them for one account, without a toolbar.
void loadSchedules(forms::Workspace& ws, int64_t account);

// The header row that the dialogs write into, appended when the account has none; it gets its
// voucher id at once, so that the rows made for it carry it.
forms::EditBuffer& ensureHeader(forms::Workspace& ws);
int64_t headerLp(forms::Workspace& ws);  // 0 without a header
Decimal headerTotal(forms::Workspace& ws);  // its `bal`, 0 without a header

// The values the save writes, from the account (`eacmast`: `accode`, `groupcode`) and its
// terms (`eloan`: `issuedt`): the header's kind, source, account and date; every instalment
// row's kind, head and account; every flat-interest row's kind, memo voucher kind, head 606 and
// account, so that a typed row never posts; limit rows without both dates or below a limit of
// 1 are deleted. The voucher id and line ids are given at the save (settleSchedules).
void stampSchedules(forms::Workspace& ws);

// Inside the save's write transaction, before the rows are written: a new header gets its id
// and its place among the vouchers of its date; every row takes the header's id, and a new or
// moved row a line id of its own in it. An account never keeps two headers: the rows of any
// other stored header of the account move to this one, and that header goes.
void settleSchedules(db::Connection& conn, forms::Workspace& ws);

// The rows take the voucher id `lp`; a new row, or one moved from another voucher, takes the
// next line id after `lastId` (the voucher's highest), which advances.
void numberLines(forms::EditBuffer& rows, int64_t lp, int64_t& lastId);

}  // namespace vemora::schedules
