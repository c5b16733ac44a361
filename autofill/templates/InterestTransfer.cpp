/*
 * Posts deposit interest into a voucher for the members' and investments' interest templates.
 * templateProgram() settles what happens to existing lines, asks for the answers, has
 * interestTransferLines() prepare the lines in memory and writes them last, so an invalid
 * reference or a cancelled run leaves the voucher lines as they were. The preparation selects
 * deposits by schedule date, resolves where the interest of each goes, takes the figures from
 * status::status, and builds an interest line and, where there is a target, a matching transfer
 * line.
 */
#include "templates/InterestTransfer.h"

#include "library/Tree.h"
#include "periodic/Accounts.h"
#include "voucher/Accounts.h"
#include "status/Status.h"
#include "types/Text.h"
#include "voucher/VoucherForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vemora::templates {

const char* const kTerminatedByUser = " Template process terminated by the user ";
const char* const kInvalidRefTitle = " List of deposit account which has invalid int.trans.Ref.";
const char* const kInvalidRefMessage =
    " Please rectify the invalid int.trans.ref which is found in master \n\n"
    " Interest transfer process is terminated! ";
const char* const kExistingLines =
    "Some Record already found in voucher \nShell I Delete existing Reecords ? ";

namespace {

// Where the interest goes: these become accode, achead and acno of the transfer line. A zero
// `head` means no transfer line.
struct Target {
    int64_t head = 0, lineHead = 0, account = 0;
};

struct DepositRow {
    int64_t accode = 0, vcno = 0, targetVcno = 0;
    Date opened;
    Target target;
    Decimal interest;
    Date intduedt;
};

// Any id but kMembersInterest gives 1101, so callers must pass one of the two interest ids;
// templateProgram() checks this.
int64_t interestHead(int64_t id) { return id == kMembersInterest ? 650 : 1101; }

// The deposits with a schedule date in the period, each once.
std::vector<DepositRow> scheduled(Session& s, const FillerAnswers& a, int64_t mastergrp,
                                  std::vector<int64_t>& invalid)
{
    // EXISTS keeps a deposit to one row however many schedule dates match. The LEFT JOIN keeps
    // deposits whose transfer account does not exist, so that they can be reported as invalid.
    std::string sql = "SELECT a.accode, a.vcno, d.acopndt, d.transhead, d.transacno, "
                      "t.accode, t.groupcode, t.vcno "
                      "FROM acmast a JOIN deposit d ON d.accode = a.accode "
                      "LEFT JOIN acmast t ON t.accode = d.transacno AND d.transacno <> 0 "
                      "WHERE a.groupcode = ? AND a.type = 3 AND EXISTS (SELECT 1 FROM intshdl i "
                      "WHERE i.accode = a.accode AND i.dt IS NOT NULL AND i.dt <= ?";
    db::Params p{a.achead, a.intsheduletdt};
    // Added while the EXISTS bracket is still open, so both limits apply to the same schedule row.
    // Without a From date, everything up to the To date counts.
    if (!a.intshedulefdt.isEmpty()) {
        sql += " AND i.dt >= ?";
        p.push_back(a.intshedulefdt);
    }
    sql += ") ORDER BY a.accode";
    auto c = s.year().query(sql, p);
    std::vector<DepositRow> out;
    for (int r = 0; r < c.rowCount(); ++r) {
        DepositRow d;
        d.accode = c.at(r, 0).toInt();
        // Comparing with the last kept row is enough because the query sorts by accode.
        if (!out.empty() && out.back().accode == d.accode)
            continue;
        d.vcno = c.at(r, 1).toInt();
        d.opened = c.at(r, 2).toDate();
        int64_t transhead = c.at(r, 3).toInt(), transacno = c.at(r, 4).toInt();
        d.targetVcno = d.vcno;
        // In master group 56 the interest goes to the deposit's own account under the chosen head,
        // and its transfer reference is not read.
        if (mastergrp == 56) {
            d.target = {a.achead, a.achead, d.accode};
        } else {
            // Without a transfer head the deposit is skipped unless the option includes it. If it
            // also has no transfer account, it ends up with a zero target head.
            if (transhead == 0 && !a.includenoninttrans)
                continue;
            if (transacno != 0) {
                d.target = {transhead, transhead, transacno};
                d.targetVcno = c.at(r, 7).toInt();
                bool found = !c.at(r, 5).isNull();
                // The account must exist and stand under the transfer head, either directly by
                // groupcode or, failing that, as isbelongsto() finds.
                bool under = found
                    && (c.at(r, 6).toInt() == transhead
                        || isbelongsto(s, Value(transacno), Value(transhead)) == 1);
                if (!under)
                    invalid.push_back(d.accode);
            } else {
                // A head without an account: the line is posted to that head but keeps the
                // deposit's own head and number as its reference.
                d.target = {transhead, a.achead, d.accode};
            }
        }
        out.push_back(d);
    }
    return out;
}

// "FD 12": the line head's prefix and the account's number, read once a head.
class Numbers {
public:
    explicit Numbers(Session& s) : m_s(s) {}
    std::string of(int64_t lineHead, int64_t vcno)
    {
        // The prefix is cached even when it is empty or the head cannot be read, so each head is
        // looked up once. Prefix "FD " and number 12 give "FD 12".
        auto at = m_prefix.find(lineHead);
        if (at == m_prefix.end()) {
            auto h = vouchers::readAccount(m_s, lineHead);
            at = m_prefix.emplace(lineHead, trim(h ? h->pfix : std::string())).first;
        }
        return at->second + " " + std::to_string(vcno);
    }

private:
    Session& m_s;
    std::map<int64_t, std::string> m_prefix;
};

}  // namespace

// The caller has to check `invalid` and `cancelled` before using `lines`. Row numbers continue
// after `lastRowno`: with 4, the first deposit gets 5.
InterestTransfer interestTransferLines(Session& s, int64_t id, const FillerAnswers& a,
                                       int64_t lastRowno, const periodic::Progress& progress)
{
    InterestTransfer out;
    int64_t mastergrp = periodic::headClass(s, a.achead).mastergrp;
    auto deposits = scheduled(s, a, mastergrp, out.invalid);
    // One invalid reference stops the whole run, before any interest is worked out.
    if (!out.invalid.empty() || deposits.empty())
        return out;
    if (progress && !progress(0, int64_t(deposits.size()))) {
        out.cancelled = true;
        return out;
    }

    db::Cursor list({"ACCODE"});
    for (const auto& d : deposits)
        list.append({Value(d.accode)});
    // The figures are taken as of the end of the period, for the listed deposits. `list` is passed
    // by address and has to outlive the call.
    status::StatusParams p;
    p.pdt = a.intsheduletdt;
    p.pfind = "I";
    p.pfile = &list;
    auto figures = status::status(s, p);
    const auto& DF = figures.DF;
    int cAccode = DF.column("accode"), cBal = DF.column("bal"), cDue = DF.column("intdue"),
        cCur = DF.column("curint"), cDueDt = DF.column("intduedt");
    std::map<int64_t, int> rowOf;
    // emplace() keeps the first row if an account appears twice.
    for (int r = 0; r < DF.rowCount(); ++r)
        rowOf.emplace(DF.at(r, cAccode).toInt(), r);
    auto amount = [&](int r, int col) {
        const Value& v = DF.at(r, col);
        return v.isNull() ? periodic::zero() : v.toDecimal();
    };
    std::vector<DepositRow> kept;
    for (auto& d : deposits) {
        auto at = rowOf.find(d.accode);
        // Deposits without a figures row, or with a balance of zero or less, get no lines.
        if (at == rowOf.end() || amount(at->second, cBal).sign() <= 0)
            continue;
        int r = at->second;
        Decimal interest = amount(r, cDue);
        // With 120.40 due and 15.35 current, the result is 120.40 when the fraction is ignored and
        // 135.75 otherwise; rounding to the rupee makes the latter 136.00.
        if (!a.ignorefractionsheduleint)
            interest += amount(r, cCur);
        d.interest = a.RoundNearestInt ? interest.roundRupee().round2HalfAway()
                                       : interest.round2HalfAway();
        d.intduedt = DF.at(r, cDueDt).toDate();
        kept.push_back(d);
    }
    // Voucher order is by opening date, then number; the stable sort leaves ties in accode order.
    // It must come before numbering, as rowno follows this order.
    std::stable_sort(kept.begin(), kept.end(), [](const DepositRow& x, const DepositRow& y) {
        return x.opened != y.opened ? x.opened < y.opened : x.vcno < y.vcno;
    });

    bool members = id == kMembersInterest;
    Numbers numbers(s);
    int64_t rowno = lastRowno;
    int64_t total = int64_t(kept.size()), done = 0;
    for (const auto& d : kept) {
        if (progress && !progress(done++, total)) {
            out.cancelled = true;
            // Lines already built are dropped, so a cancelled run never returns part of the
            // deposits.
            out.lines.clear();
            return out;
        }
        ++rowno;
        // Members' interest debits the interest head and investments' interest credits it. The
        // transfer line takes the same amount on the other side, so a pair balances: 136.00 Dr on
        // 650 against 136.00 Cr on the target.
        periodic::PreparedLine interest;
        interest.accode = interestHead(id);
        interest.achead = a.achead;
        interest.acno = d.accode;
        (members ? interest.dr : interest.cr) = d.interest;
        interest.intdt = d.intduedt;
        interest.remarks = "To " + numbers.of(d.target.lineHead, d.targetVcno);
        interest.rowno = interest.afillid = rowno;
        out.lines.push_back(interest);
        // Without a target head the interest line stands alone.
        if (d.target.head == 0)
            continue;
        periodic::PreparedLine transfer;
        transfer.accode = d.target.head;
        transfer.achead = d.target.lineHead;
        transfer.acno = d.target.account;
        (members ? transfer.cr : transfer.dr) = d.interest;
        transfer.remarks = "Int. " + numbers.of(a.achead, d.vcno);
        // Both lines of a deposit share a rowno, which ties them together; afillid is set on the
        // interest line only.
        transfer.rowno = rowno;
        out.lines.push_back(transfer);
    }
    // The closing report ignores its result, because a finished run can no longer be cancelled.
    if (progress)
        progress(total, total);
    return out;
}

// For other template ids it returns an empty date before touching the voucher. Otherwise it
// returns the To date of the answers, on the stopped paths too.
Date templateProgram(vouchers::VoucherForm& f, int64_t id, const AskFiller& ask,
                     const periodic::Progress& progress)
{
    if (id != kMembersInterest && id != kInvestmentsInterest)
        return {};
    Session& s = f.session();
    auto& l = f.vvoucher();
    s.prompter().note("wait while processing ...  ");
    auto t = vouchers::totals(l);
    bool replace = true;
    // Existing lines are recognised by their totals; when both are zero the voucher is replaced
    // without a question.
    if (!t.dr.isZero() || !t.cr.isZero())
        replace = s.msgbox(kExistingLines, mb::YesNo | mb::Default2, "Message...")
            == mb::ResultYes;
    int64_t lastRowno = 0;
    // New lines are numbered after the highest rowno kept, so they do not share a number with an
    // old line.
    if (!replace)
        for (int r = 0; r < l.rowCount(); ++r)
            lastRowno = std::max(lastRowno, l.get(r, "rowno").toInt());

    FillerAnswers a = ask(f.ebillmast().get("dt").toDate(), id);
    if (a.rtvalue == 0) {
        s.msgbox(kTerminatedByUser);
        return a.intsheduletdt;
    }
    auto run = interestTransferLines(s, id, a, lastRowno, progress);
    if (!run.invalid.empty()) {
        db::Cursor list({"acno"});
        for (int64_t d : run.invalid) {
            auto ref = vouchers::readAccount(s, d);
            // Shows the short account number, or the raw code when the account cannot be read.
            list.append({Value(ref ? vouchers::shortNumber(ref->account) : std::to_string(d))});
        }
        s.prompter().chooseRow(kInvalidRefTitle, list, 0);
        s.msgbox(kInvalidRefMessage);
        return a.intsheduletdt;
    }
    if (run.cancelled) {
        s.msgbox(kTerminatedByUser);
        return a.intsheduletdt;
    }
    // The lines have to be written first, since sidesByAmount() works on the voucher's lines.
    int first = periodic::writeLines(f, run.lines, replace);
    periodic::sidesByAmount(l);
    l.setCurrent(0);
    (void)first;
    // Reached only after the lines are written, so a stopped run does not mark the voucher with
    // the template id.
    f.ebillmast().set("clscode", id);
    return a.intsheduletdt;
}

}  // namespace vemora::templates
