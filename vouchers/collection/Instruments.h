// Instruments in collection and clearing (`ccmast`) and their dated action rows (`cctrack`):
// the kinds and action codes, an instrument's latest action and status, the chain of an
// inward instrument passed on, the charge slabs (`getccprdid`) with the charges on an amount,
// and the action rows that a realisation or a return writes for each kind of chain.
#pragma once

#include "forms/EditBuffer.h"
#include "schema/Record.h"
#include "session/Session.h"

#include <optional>
#include <vector>

namespace vemora::vouchers {

inline constexpr int64_t kCollectionSource = 1906;
inline constexpr int64_t kReturnSource = 1905;
inline constexpr int64_t kInstrumentGroup = 350;
inline constexpr int64_t kAdjustmentKind = 7;
inline constexpr int64_t kCollectionBillType = 30;

// Instrument kinds.
inline constexpr int64_t kClearingIn = 351, kClearingOut = 352, kInward = 353, kOutward = 354,
                         kDiscount = 356, kOwnBranch = 357;

// Charge slab sets of `ccprdtrn`.
inline constexpr int64_t kCommissionSlab = 101, kPostageSlab = 102, kOtherSlab = 103,
                         kCommissionPercentSlab = 104;

// The settings of the collection screen (`depoctrl`).
inline constexpr int64_t kCommissionHeadSetting = 1774, kTaxHeadSetting = 1775,
                         kPostageHeadSetting = 1776, kOtherHeadSetting = 1777,
                         kClearingHouseSetting = 1778, kServiceTaxSetting = 1779;

// An instrument is pending at 0 or 4 and closed at 1, 2, 3, 5, 7, 9, 13, 14 or 15; the
// returns 6, 8, 10, 11 and 12 are neither.
bool isPending(int64_t action);
bool isClosed(int64_t action);

struct Instrument {
    int64_t ccmastid = 0, vctype = 0, billtype = 0;
    int64_t draccode = 0, dracno = 0, craccode = 0, cracno = 0;
    int64_t ccbaseid = 0, ccparid = 0;
    std::string no;
    Decimal amount = Decimal::fromUnits(0, 2);
};
std::optional<Instrument> readInstrument(db::Connection& conn, int64_t ccmastid);
// The first instrument, in stored order, passed on from `parent`.
std::optional<Instrument> firstChild(db::Connection& conn, int64_t parent);

// The kind of a chain's base and of its first child (0 when there is none).
struct ChainKinds {
    int64_t base = 0, child = 0;
};
ChainKinds chainKinds(db::Connection& conn, int64_t baseId);

// The latest action row of an instrument (greatest `dt`, then `slno`), leaving out the rows
// of the voucher `ignoringLp` when it is not 0; empty when there is none.
std::optional<schema::Row> latestAction(db::Connection& conn, int64_t ccmastid,
                                        int64_t ignoringLp = 0);
// The name of an action code in `ccstatus`, trimmed.
std::string actionName(db::Connection& conn, int64_t action);

// The instruments of a bill type whose latest action is pending and that no row dated before
// their entry has acted on, and every instrument; both ordered by number.
struct InstrumentItem {
    int64_t ccmastid = 0;
    std::string no;
};
std::vector<InstrumentItem> pendingInstruments(db::Connection& conn, int64_t billtype);
std::vector<InstrumentItem> allInstruments(db::Connection& conn);

// `getccprdid`: the charge the slabs of one set give for an amount, 0 when none applies.
// A slab without an upper limit answers the amounts above its lower limit.
Decimal getccprdid(db::Connection& conn, int64_t set, const Decimal& amount);

struct Charges {
    Decimal commission = Decimal::fromUnits(0, 2), tax = Decimal::fromUnits(0, 2);
    Decimal postage = Decimal::fromUnits(0, 2), other = Decimal::fromUnits(0, 2);
};
// The charges on a face amount: the commission with its percent, rounded to the paisa, the
// service tax of setting 1779 on it, the postage and the other charges as looked up.
Charges chargesOn(Session& s, const Decimal& amount);
// `calculatenetamt`: amount less commission, tax, postage and other charges.
Decimal netAmount(const Decimal& amount, const Charges& c);

// The instruments an action is taken on: the found one, its base and its parent.
struct ActionIds {
    int64_t mast = 0, base = 0, parent = 0;
};

// One action row to write: the instrument, the code, the in and out flags and whether it
// carries the screen's accounts and amounts ("full") or zeros.
struct ActionStep {
    int64_t ccmastid = 0;
    int64_t actionid = 0;
    int ccin = 0, ccout = 0;
    bool full = false;
};
// The rows of a realisation and of a return for a chain. An inward instrument not passed on
// is closed by a realisation (5, remitted) and given back to its sender by a return (6).
std::vector<ActionStep> realisationSteps(const ChainKinds& k, const ActionIds& ids);
std::vector<ActionStep> returnSteps(const ChainKinds& k, const ActionIds& ids);

// The row that keeps an instrument from a further action, leaving out the rows of the voucher
// `ignoringLp`: a row dated before its entry that acted on it (code other than 0 and 4; the
// entry that follows it by date does not undo it), else its latest row when that is neither 0
// nor 4; empty when the instrument is pending or has no row.
std::optional<schema::Row> blockingRow(db::Connection& conn, int64_t ccmastid,
                                       int64_t ignoringLp = 0);
// The date an instrument was entered (its first action 0); empty when it has none.
Date entryDate(db::Connection& conn, int64_t ccmastid);

// The instruments among `instruments` that are no longer pending (leaving out the rows of the
// voucher `ignoringLp`): the first one's refusal, or empty. Called inside the write
// transaction after `lockInstruments`.
std::optional<std::string> notPendingRefusal(db::Connection& conn,
                                             const std::vector<int64_t>& instruments,
                                             int64_t ignoringLp = 0);
// The refusal of an action dated `dt` before the entry of one of `instruments`, or empty.
std::optional<std::string> beforeEntryRefusal(db::Connection& conn,
                                              const std::vector<int64_t>& instruments,
                                              const Date& dt);
// The save's lock on each instrument, in the order of their ids.
void lockInstruments(db::Connection& conn, std::vector<int64_t> instruments);
// Inside a save: the instruments of `dated` (the rows written or moved to `dt`) locked; the
// refusal thrown when `dt` falls before the entry of one of them, or when one of `fresh` (the
// instruments of new rows) is no longer pending.
void requireActionable(db::Connection& conn, const std::vector<int64_t>& fresh,
                       const std::vector<int64_t>& dated, const Date& dt,
                       int64_t ignoringLp = 0);
// The serial of a new row of an instrument dated `dt`: one after the highest stored.
int64_t nextSerial(db::Connection& conn, int64_t ccmastid, const Date& dt);
// The action rows of `rows` that are new or dated otherwise take `dt` (and `realisdt`) and
// the next serials of their instruments on it, in the order of the rows.
void dateActionRows(db::Connection& conn, forms::EditBuffer& rows, const Date& dt);

extern const char* const kNotPending;
extern const char* const kBeforeEntry;

}  // namespace vemora::vouchers
