/*
 * Computes the figures of the listed accounts one by one. The account list is cut into runs by
 * supergroup, master group and head, and each level prepares the settings its accounts share
 * before going down. Within a head the records are read in batches; each account then passes
 * through a reused work object, which takes its records and terms, gathers its entries, calculates
 * and yields output rows. Those rows go to the cursors or to the typed lists, as the caller chose.
 * An account's records must be loaded before its calculation and are let go after it.
 */
#include "status/Status.h"

#include "period/Maturity.h"
#include "period/Slabs.h"
#include "status/AccountList.h"
#include "status/Cursors.h"
#include "status/EngineSettings.h"
#include "status/Calculation.h"
#include "status/DepositInterest.h"
#include "status/LedgerBuild.h"
#include "status/LoanOutput.h"

#include "library/ShownNumber.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vemora::status {

const char* const kUndatedLimit =
    "Loan A/c {}: a credit limit without a due date (sanctioned {}) is left out of its "
    "schedule. Enter its due date in the limit schedule.";

namespace {

constexpr size_t kBatch = 1000;  // accounts read together

// A run of the account list that shares one value (supergroup, master group or head).
template <typename Key>
size_t runEnd(const std::vector<JacRow>& jac, size_t from, Key key)
{
    // Only neighbours are compared with the first row, so rows of one group must stand together;
    // the same key met again later starts a new run. Keys 5, 5, 7 from index 0 give 2.
    size_t end = from;
    while (end < jac.size() && key(jac[end]) == key(jac[from]))
        ++end;
    return end;
}

// The state of one call. It keeps references to the parameters and the result, so both must
// outlive it.
class Walk {
public:
    Walk(Session& s, const StatusParams& p, StatusResult& out)
        : m_s(s), m_p(p), m_out(out), m_call(callValues(s, p)), m_source(s)
    {
    }

    void run()
    {
        std::vector<JacRow> jac = JACFILE(m_s, m_p);
        for (size_t i = 0; i < jac.size();) {
            size_t end = runEnd(jac, i, [](const JacRow& r) { return r.supergrp; });
            supergroup(jac, i, end);
            i = end;
        }
        // These two cursors are filled once, after the walk, from the work object as the last loan
        // left it. This must come before the move below, which empties m_loan.
        if (m_loan && m_p.cursors) {
            append(m_out.JL, m_loan->JL);
            if (m_call.sw.mcalother)
                for (const OtherDueHead& h : m_loan->lfother)
                    append(m_out.LFOTHER, h);
        }
        // The objects are handed over with their records pointer already null: their terms and
        // ledger can be read, their source records cannot. Either is null when no account of its
        // kind was computed.
        m_out.lastLoan = std::move(m_loan);
        m_out.lastDeposit = std::move(m_deposit);
    }

private:
    void supergroup(std::vector<JacRow>& jac, size_t from, size_t to)
    {
        const int64_t sg = jac[from].supergrp;
        const bool loans = isLoanSupergroup(sg);
        if (!loans && !isDepositSupergroup(sg))
            return;  // no figures for other supergroups
        EngineSettingRows rows = readEngineSettings(m_s);
        m_loanSettings = depoctrlvaluesLoans(rows);
        m_depositSettings = depoctrlvaluesDeposits(rows);
        // The insurance head is looked up only with a voucher in the call (mlp not 0). Without it
        // loanHead leaves insurance out, even when the other dues are asked for.
        if (loans && m_call.mlp != 0 && m_loanSettings.minsurenceaccode != 0)
            m_loanSettings.insuranceHead = m_source.insuranceHead(m_loanSettings.minsurenceaccode);
        // Changes to m_call last beyond this supergroup: slabs loaded here serve later loan
        // supergroups without another read, and a cleared modprdid stays cleared.
        if (loans && m_call.modprdid != 0) {
            if (period::prdfile(m_s, m_call.modprdid).empty())
                m_call.modprdid = 0;  // a set without slabs: no overdue classes in this call
            else if (m_call.overdueSlabs.empty())
                m_call.overdueSlabs = period::loadSlabs(m_s, m_call.modprdid);
        }
        for (size_t i = from; i < to;) {
            size_t end = runEnd(jac, i, [](const JacRow& r) { return r.mastergrp; });
            MasterGroupValues group = masterGroupValues(m_s, sg, jac[i].mastergrp, m_loanSettings);
            for (size_t h = i; h < end;) {
                size_t headEnd = runEnd(jac, h, [](const JacRow& r) { return r.groupcode; });
                if (loans)
                    loanHead(jac, h, headEnd, group);
                else
                    depositHead(jac, h, headEnd, group);
                h = headEnd;
            }
            i = end;
        }
    }

    // Batches of the head's accounts, read together; a code listed twice is computed twice.
    template <typename Each>
    void batches(std::vector<JacRow>& jac, size_t from, size_t to, Each each)
    {
        for (size_t i = from; i < to;) {
            size_t end = i;
            std::vector<int64_t> accounts;
            // A full batch still takes rows that repeat its last code, so neighbouring duplicates
            // share one load. With 1000 different codes in rows 0 to 999 and row 1000 repeating
            // row 999, the batch ends at 1001. The size test stands first so that jac[end - 1] is
            // read only once the batch has a row.
            while (end < to
                   && (accounts.size() < kBatch || jac[end].accode == jac[end - 1].accode)) {
                if (accounts.empty() || jac[end].accode != accounts.back())
                    accounts.push_back(jac[end].accode);
                ++end;
            }
            // The row range can be longer than the list of accounts, since a repeated code is
            // loaded once but keeps its rows.
            each(accounts, i, end);
            i = end;
        }
    }

    void loanHead(std::vector<JacRow>& jac, size_t from, size_t to,
                  const MasterGroupValues& group)
    {
        const int64_t mg = jac[from].mastergrp;
        // The switches come from the run's first row, which is enough because the whole run shares
        // one groupcode.
        LoanHeadValues head =
            getacheaddata(m_source.headSwitches(jac[from].groupcode), mg, m_loanSettings);
        const bool insurance = m_call.sw.mcalother && m_loanSettings.insuranceHead.has_value();
        if (insurance) {
            auto h = m_source.headInsurance(jac[from].groupcode);
            head.minsured = h.insured;
            head.mbalsheet = h.balanceSheet;
        }
        LoanScope scope{m_call, m_loanSettings, group, head};
        BatchNeeds needs;
        needs.loans = true;
        needs.voucherKinds = mg == kChequeDiscount;
        needs.amendments = m_call.sw.mcalint;
        // scheduleRows builds nothing for a head with mnood set, so its limits are not asked for.
        needs.limits = (mg == kMkcc || mg == kCcl) && !head.mnood;
        needs.openingBills = !m_call.dbookbfrm.isEmpty();
        needs.goldPledges = insurance && head.minsured && m_loanSettings.minsurencegold;
        batches(jac, from, to, [&](const std::vector<int64_t>& accounts, size_t i, size_t end) {
            m_source.load(accounts, needs);
            for (size_t k = i; k < end; ++k)
                loanAccount(jac[k], scope);
        });
    }

    void loanAccount(const JacRow& row, const LoanScope& scope)
    {
        if (!m_loan)
            m_loan = std::make_unique<LoanAccount>();
        LoanAccount& a = *m_loan;
        a.jac = row;
        a.records = &m_source.records(row.accode);
        a.terms = getmasterdata(a.records->loan, m_call, m_loanSettings);
        // The work object still holds the previous loan's values. They must be cleared because
        // some are set only while zero: takeFirst in the schedule code would keep the earlier
        // loan's mfirstrshdl.
        a.values = LedgerValues{};
        a.values.mcursancrenewaldt = a.terms.msancdt;
        a.values.mopintupto = a.terms.mopintupto;
        BASEFILE(a, scope);
        LNalldatatoJL(a, scope, m_source);
        if (!a.undatedLimits.empty())
            tellUndatedLimits(a);
        while (!lncalculation(a, scope)) {
            // each pass that inserts an interest due date row is run again
        }
        if (m_call.sw.mcalother)
            for (OtherDueRow& r : otherduecal(a, scope)) {
                if (m_p.cursors)
                    append(m_out.LFO, r);
                else
                    m_out.otherDues.push_back(std::move(r));
            }
        // Output is taken only after lncalculation has returned true, when no further pass over
        // the ledger is due.
        LoanOutput out = fill2output101(a, scope);
        if (m_p.cursors) {
            append(m_out.LF, out.lf);
            if (out.rebate)
                append(m_out.LFRBT, *out.rebate);
        } else {
            m_out.loans.push_back(std::move(out.lf));
            if (out.rebate)
                m_out.rebates.push_back(std::move(*out.rebate));
        }
        a.records = nullptr;  // the batch it points into is replaced
    }

    void tellUndatedLimits(const LoanAccount& a)
    {
        std::string dates;
        // A limit without a sanction date still appears, as "no date", so the notice lists one
        // entry for each limit left out.
        for (const Date& d : a.undatedLimits)
            dates += (dates.empty() ? "" : ", ") + (d.isEmpty() ? std::string("no date") : d.toDmy());
        std::string number = shownNumber(
            m_s.year().scalar("SELECT account FROM acmast WHERE accode = ?", {a.macno()}).toText());
        // The text is not a compile-time constant, so fmt checks it only when this runs. Its two
        // places take the number, then the dates; a third would throw.
        std::string text = fmt::format(fmt::runtime(kUndatedLimit), number, dates);
        m_out.notices.push_back(text);
        m_s.note(text);
    }

    void depositHead(std::vector<JacRow>& jac, size_t from, size_t to,
                     const MasterGroupValues& group)
    {
        const int64_t mg = jac[from].mastergrp;
        const bool term = mg == kFixedDeposits || mg == kCashCertificates;
        DepositScope scope{m_call, m_depositSettings, group};
        BatchNeeds needs;
        needs.loans = false;
        needs.renewals = term || mg == kDailyCollection;
        needs.interestSchedule = term;
        batches(jac, from, to, [&](const std::vector<int64_t>& accounts, size_t i, size_t end) {
            m_source.load(accounts, needs);
            // The maturity dates must be on the rows before depositAccount copies them:
            // termDepositFigures works out prematurity only when matdt is filled and the as-on
            // date is before it.
            if (term && m_call.sw.mcalmaturity) {
                auto dates = period::getdpmatdt(m_s, accounts, m_call.mvdt);
                for (size_t k = i; k < end; ++k)
                    jac[k].matdt = dates[jac[k].accode];
            }
            for (size_t k = i; k < end; ++k) {
                if (term)
                    if (const auto& d = m_source.records(jac[k].accode).deposit)
                        jac[k].isdltranid = d->isdltranid;
                depositAccount(jac[k], scope);
            }
        });
    }

    void depositAccount(const JacRow& row, const DepositScope& scope)
    {
        if (!m_deposit)
            m_deposit = std::make_unique<DepositAccount>();
        DepositAccount& d = *m_deposit;
        d.jac = row;
        d.records = &m_source.records(row.accode);
        d.terms = getmasterdata(d.records->deposit);
        d.JD.clear();  // BASEFILE
        // An answer given for the previous deposit must not carry over: termDepositFigures prefers
        // prematurityRate to the term's own rate whenever one is set.
        d.prematurityRate.reset();
        d.interestUpto.reset();
        Voucher2jsubv(d, scope, m_source);
        // The questions come before the calculation because it works with the answers stored in d.
        askQuestions(m_s, d, scope, m_out.prompts);
        DepositFigures f = DPintcalculation(m_s, d, scope);
        if (m_p.cursors)
            append(m_out.DF, f);
        else
            m_out.deposits.push_back(std::move(f));
        d.records = nullptr;
    }

    Session& m_s;
    const StatusParams& m_p;
    StatusResult& m_out;
    // Not fixed for the call: supergroup() may clear its modprdid or fill its overdue slabs.
    CallValues m_call;
    AccountSource m_source;
    LoanSettings m_loanSettings;
    DepositSettings m_depositSettings;
    std::unique_ptr<LoanAccount> m_loan;
    std::unique_ptr<DepositAccount> m_deposit;
};

}  // namespace

const db::Cursor& StatusResult::cursor(std::string_view name) const
{
    // A name's position in cursorNames() picks the entry here, so both lists must keep the same
    // order and length. An unknown name throws.
    const db::Cursor* all[] = {&LF, &DF, &LFO, &LFOTHER, &LFRBT, &OTR, &JL, &JD};
    const auto& names = cursorNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return *all[i];
    throw std::out_of_range("no result cursor " + std::string(name));
}

CallValues callValues(Session& s, const StatusParams& p)
{
    CallValues c;
    c.today = s.today();
    // An empty date parameter means today, and the later steps take mvdt as the as-on date.
    c.mvdt = p.pdt.isEmpty() ? c.today : p.pdt;
    c.sw = switchesOf(p.pfind, p.pdcbfdt);
    c.mlp = p.plp;
    c.mvctype = p.pvctype;
    c.mendday = p.pendday;
    c.modprdid = p.podprdid;
    c.pcalintupto = p.pcalintupto;
    c.pignoretranfdt = p.pignoretranfdt;
    c.pdcbfdt = p.pdcbfdt;
    c.potrduedetail = p.potrduedetail;
    c.prbtdetail = p.prbtdetail;
    c.dbookbfrm = s.date("dbookbfrm");
    c.dyearstart = s.date("dyearstart");
    c.dintdtwise = s.integer("dintdtwise") == 1;
    c.dfullodfrom = s.integer("dfullodfrom");
    // Any count above 0 means billmast already holds rows under this lp. With mlp 0 the query is
    // skipped and mediting keeps its default.
    if (c.mlp != 0)
        c.mediting = s.year().scalar("SELECT count(*) FROM billmast WHERE lp = ?", {c.mlp})
                         .toInt()
            > 0;
    return c;
}

StatusResult status(Session& s, const StatusParams& p)
{
    StatusResult out;
    out.LF = emptyCursor("LF");
    out.DF = emptyCursor("DF");
    out.LFO = emptyCursor("LFO");
    out.LFOTHER = emptyCursor("LFOTHER");
    out.LFRBT = emptyCursor("LFRBT");
    out.OTR = emptyCursor("OTR");
    out.JL = emptyCursor("JL");
    out.JD = emptyCursor("JD");
    Walk(s, p, out).run();
    return out;
}

}  // namespace vemora::status
