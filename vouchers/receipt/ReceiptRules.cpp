/*
 * Decides, from a voucher line and the form's state, whether an auto-fill is offered or opens
 * unasked, what its dialog is told, and which ledger belongs to the line's party. fillAction is
 * the one path that changes lines: it gets its context from fillCall, which first applies
 * fillButtonShown, runs the dialog handed in by the form, and then rebuilds the cash lines. Row
 * numbers count from 0 and are checked against the line buffer before a line is read.
 */
#include "receipt/ReceiptRules.h"

#include "balances/Balances.h"
#include "ledger/CashLedger.h"
#include "library/Lookups.h"
#include "library/Tree.h"
#include "voucher/Accounts.h"


namespace vemora::vouchers {

namespace {

// Loans and deposits are matched as groups, through the account's supergrp or the account tree;
// the two interest heads are matched by exact code.
constexpr int64_t kLoans = 101, kDeposits = 50, kLoanInterest = 606, kDepositInterest = 650;
constexpr int64_t kNoAutoFill = 1800;

// A copy of a line's codes, which does not follow later changes to the buffer.
struct Line {
    int64_t prefix, accode, achead, acno, afillid;
};

Line lineAt(VoucherForm& f, int row)
{
    auto& l = f.vvoucher();
    return {l.get(row, "prefix").toInt(), l.get(row, "accode").toInt(),
            l.get(row, "achead").toInt(), l.get(row, "acno").toInt(),
            l.get(row, "afillid").toInt()};
}

bool valid(VoucherForm& f, int row)
{
    return row >= 0 && row < f.vvoucher().rowCount();
}

}  // namespace

void createFillCursors(forms::Workspace& ws)
{
    ws.cursor("autofill") =
        db::Cursor({"AFILLID", "ACCODE", "ACNO", "PREFIX", "AMT", "memhead", "mno"});
    ws.cursor("CSTATUS") = db::Cursor({"ACCODE", "AC", "CR", "DR", "ID"});
}

bool fillButtonShown(VoucherForm& f, int row)
{
    if (!f.addmode() || !valid(f, row))
        return false;
    Line l = lineAt(f, row);
    if (l.prefix == 0 || l.accode == 0 || l.achead == 0 || l.acno == 0)
        return false;
    auto account = readAccount(f.session(), l.acno);
    bool loan = account && account->supergrp == kLoans;
    // A loan line qualifies only as a credit outside a payment; other accounts qualify on either
    // side. An account that cannot be read counts as no loan.
    return !(loan && (l.prefix == kBy || f.VMASTERGRP == 2));
}

bool opensByItself(VoucherForm& f, int row, bool testExclusion)
{
    if (!f.addmode() || !f.autoloadautofill || !valid(f, row))
        return false;
    Line l = lineAt(f, row);
    if (l.afillid != 0 || l.acno == 0)
        return false;
    Session& s = f.session();
    auto head = readAccount(s, l.accode);
    if (!head)
        return false;
    // The head's flag must be the one for the line's own side: f2auto4dr alone does nothing for a
    // credit line.
    bool marked = (head->f2auto4dr && l.prefix == kBy) || (head->f2auto4cr && l.prefix == kTo);
    if (!marked || (testExclusion && !getchildfeatur(s, l.accode, kNoAutoFill).isZero()))
        return false;
    auto account = readAccount(s, l.acno);
    if (!account || account->cllp != 0)
        return false;
    return (l.prefix == kTo && account->supergrp == kLoans)
        || (l.prefix == kBy && account->supergrp == kDeposits);
}

std::optional<AutoFillCall> fillCall(VoucherForm& f, int row, int mode)
{
    if (!f.addmode() || !fillButtonShown(f, row))
        return std::nullopt;
    AutoFillCall call;
    // Counted from 1, with 0 for no line: row 2 becomes 3.
    call.vrecno = valid(f, row) ? row + 1 : 0;
    Line l = valid(f, row) ? lineAt(f, row) : Line{};
    // An afillid of -1 marks a line of the header's fill, which is reopened as mode 1 whatever
    // mode the caller gave, with that line's party.
    if (call.vrecno != 0 && l.afillid == -1) {
        mode = 1;
        auto account = readAccount(f.session(), l.acno);
        call.accode = l.accode;
        call.achead = account ? account->groupcode : 0;
        call.acno = l.acno;
    }
    if (mode == 0)
        mode = 2;
    call.from = mode;
    if (mode == 2) {
        if (call.vrecno == 0 || l.prefix == 0 || l.accode == 0 || l.acno == 0 || l.achead == 0)
            return std::nullopt;
        call.mafillid = l.afillid;
        call.mprefix = l.prefix;
        // Only a line in no fill yet is offered the voucher's difference: credits of 1200.00
        // against debits of 200.00 give 1000.00.
        if (call.mafillid == 0)
            call.mfillamt = f.totals().difference().abs();
    } else {
        call.mafillid = -1;
        if (f.VMASTERGRP == 1)
            call.mprefix = kTo;
        else if (f.VMASTERGRP == 2)
            call.mprefix = kBy;
    }
    // a fill opened again keeps its amount
    const db::Cursor& fills = f.workspace().cursor("autofill");
    // Without the column the search is skipped; if several rows share the id, the last one's
    // amount stands.
    int idColumn = fills.column("AFILLID");
    for (int r = 0; idColumn >= 0 && r < fills.rowCount(); ++r)
        if (fills.at(r, idColumn).toInt() == call.mafillid)
            call.mfillamt = fills.at(r, "AMT").toDecimal();
    call.maddmode = f.addmode();
    call.meditmode = f.editmode();
    call.mvdt = f.ebillmast().get("dt").toDate();
    call.vmastergrp = f.VMASTERGRP;
    return call;
}

FillOutcome fillAction(VoucherForm& f, int row, int mode)
{
    FillOutcome out;
    auto call = fillCall(f, row, mode);
    if (!call)
        return out;
    const auto& h = f.handoffs();
    // Only 0 selects autofilla; any other value selects autofillnew.
    bool older = f.session().integer("dintcalsys") == 0;
    const auto& dialog = older ? h.autofilla : h.autofillnew;
    if (!dialog) {
        out.message = notAvailable(older ? "The auto-fill (autofilla)"
                                         : "The auto-fill (autofillnew)");
        return out;
    }
    dialog(f, *call);
    out.ran = true;
    // The dialog has written its lines straight into the form, so the cash can be balanced only
    // now. This runs however the dialog ended, as it reports nothing back.
    out.lines = rebalanceWithCash(f.session(), f.vvoucher());
    // Seven lines show from the first (0), nine from the last (8).
    out.currentRow = out.lines < 8 ? 0 : out.lines - 1;
    f.vvoucher().setCurrent(out.currentRow);
    f.gridrowno = out.lines;
    f.tag = "AUTOFILL";
    return out;
}

std::optional<LedgerTarget> partyLedger(VoucherForm& f, int row, const Date& from)
{
    if (!valid(f, row))
        return std::nullopt;
    Line l = lineAt(f, row);
    if (l.accode == 0 || l.acno == 0)
        return std::nullopt;
    Session& s = f.session();
    auto under = [&](int64_t group) { return isbelongsto(s, Value(l.accode), Value(group)) == 1; };
    if (under(kLoans))
        return LedgerTarget{"hloan", {Value(l.accode), Value(l.acno)}, "The loan ledger card"};
    if (under(kDeposits))
        return LedgerTarget{"depledger", {Value(l.acno)}, "The deposit ledger"};
    // On an interest line the loan's head is in achead: accode 606 with achead 101 opens the card
    // of head 101.
    if (l.accode == kLoanInterest)
        return LedgerTarget{"hloan", {Value(l.achead), Value(l.acno)}, "The loan ledger card"};
    if (l.accode == kDepositInterest)
        return LedgerTarget{"depledger", {Value(l.acno)}, "The deposit ledger"};
    // The voucher's own date is the upper bound of the account ledger.
    Date upTo = f.ebillmast().get("dt").toDate();
    // bounded below, the ledger starts from the account's balance on that day
    Decimal opening = from.isEmpty() ? Decimal::fromUnits(0, 2)
                                     : balances::opsubbal(s, l.acno, from, l.accode);
    return LedgerTarget{"cash", ledger::partyLedgerArgs(l.accode, l.acno, upTo, from, opening),
                        "The account ledger"};
}

}  // namespace vemora::vouchers
