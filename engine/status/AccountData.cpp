#include "status/AccountData.h"

#include "period/QueryChunks.h"

#include <algorithm>
#include <unordered_set>

namespace vemora::status {

namespace {

Decimal amount(const Value& v) { return Decimal::fromUnits(v.toInt(), 2); }
Decimal rate(const Value& v) { return Decimal::fromUnits(v.toInt(), 3); }

bool lineOrder(const StoredLine& a, const StoredLine& b)
{
    if (a.dt != b.dt)
        return a.dt < b.dt;
    if (a.lp != b.lp)
        return a.lp < b.lp;
    return a.id < b.id;
}

}  // namespace

void AccountSource::load(const std::vector<int64_t>& accounts, const BatchNeeds& needs)
{
    m_batch.clear();
    for (int64_t a : accounts)
        m_batch[a];
    auto& y = m_s.year();
    std::unordered_set<int64_t> heads;
    period::forChunks(accounts, [&](const std::string& in, const db::Params& codes) {
        // Lines and schedule rows. The header's voucher kind only when it is needed.
        std::string sql = needs.voucherKinds
            ? "SELECT v.acno, v.lp, v.id, v.dt, v.accode, v.elink, v.dr, v.cr, v.roundints, "
              "v.vrbtdue, v.vrbtadj, v.intdt, b.vctype FROM voucher v LEFT JOIN billmast b "
              "ON b.lp = v.lp WHERE v.acno IN (" + in + ") AND v.elink IN (0, 1, 3)"
            : "SELECT acno, lp, id, dt, accode, elink, dr, cr, roundints, vrbtdue, vrbtadj, "
              "intdt FROM voucher WHERE acno IN (" + in + ") AND elink IN (0, 1, 3)";
        auto st = y.prepare(sql);
        st.bindAll(codes);
        while (st.next()) {
            StoredLine l;
            l.lp = st.value(1).toInt();
            l.id = st.value(2).toInt();
            l.dt = st.value(3).toDate();
            l.accode = st.value(4).toInt();
            l.elink = st.value(5).toInt();
            l.dr = amount(st.value(6));
            l.cr = amount(st.value(7));
            l.roundints = amount(st.value(8));
            l.vrbtdue = amount(st.value(9));
            l.vrbtadj = amount(st.value(10));
            l.intdt = st.value(11).toDate();
            if (needs.voucherKinds)
                l.vctype = st.value(12).toInt();
            auto& r = m_batch[st.value(0).toInt()];
            if (l.elink == 3) {
                r.schedule.push_back(l);
            } else {
                if (!m_heads.count(l.accode))
                    heads.insert(l.accode);
                r.lines.push_back(std::move(l));
            }
        }

        if (needs.loans) {
            auto q = y.prepare("SELECT accode, sancdt, issuedt, intrate, pintrate, rintrate, "
                               "uintrate, inttype, emiamt, subamt, opintupto, arbdt, arbno, "
                               "decreedt, decreeno, epdt, epno FROM loan WHERE accode IN ("
                               + in + ")");
            q.bindAll(codes);
            while (q.next()) {
                LoanRow l;
                l.sancdt = q.value(1).toDate();
                l.issuedt = q.value(2).toDate();
                l.intrate = rate(q.value(3));
                l.pintrate = rate(q.value(4));
                l.rintrate = rate(q.value(5));
                l.uintrate = rate(q.value(6));
                l.inttype = q.value(7).toInt();
                l.emiamt = amount(q.value(8));
                l.subamt = amount(q.value(9));
                l.opintupto = q.value(10).toDate();
                l.arbdt = q.value(11).toDate();
                l.arbno = q.value(12).toText();
                l.decreedt = q.value(13).toDate();
                l.decreeno = q.value(14).toText();
                l.epdt = q.value(15).toDate();
                l.epno = q.value(16).toText();
                m_batch[q.value(0).toInt()].loan = l;
            }
        } else {
            auto q = y.prepare("SELECT accode, intrate, intlamt, opproduct, opintpaid, matval, "
                               "intdt, opintdt, acopndt, matdt, inttype, intdecimal, prdtype, "
                               "isdltranid FROM deposit WHERE accode IN (" + in + ")");
            q.bindAll(codes);
            while (q.next()) {
                DepositRow d;
                d.intrate = rate(q.value(1));
                d.intlamt = amount(q.value(2));
                d.opproduct = amount(q.value(3));
                d.opintpaid = amount(q.value(4));
                d.matval = amount(q.value(5));
                d.intdt = q.value(6).toDate();
                d.opintdt = q.value(7).toDate();
                d.acopndt = q.value(8).toDate();
                d.matdt = q.value(9).toDate();
                d.inttype = q.value(10).toInt();
                d.intdecimal = q.value(11).toInt();
                d.prdtype = q.value(12).toInt();
                d.isdltranid = q.value(13).toInt();
                m_batch[q.value(0).toInt()].deposit = d;
            }
        }

        if (needs.amendments) {
            auto q = y.prepare("SELECT accode, id, type, dt, intrate FROM inttran WHERE accode IN ("
                               + in + ")");
            q.bindAll(codes);
            while (q.next())
                m_batch[q.value(0).toInt()].amendments.push_back(
                    {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDate(),
                     rate(q.value(4))});
        }
        if (needs.limits) {
            auto q = y.prepare("SELECT accode, sancdt, amt, duedt FROM rshdlccl WHERE accode IN ("
                               + in + ")");
            q.bindAll(codes);
            while (q.next())
                m_batch[q.value(0).toInt()].limits.push_back(
                    {q.value(1).toDate(), amount(q.value(2)), q.value(3).toDate()});
        }
        if (needs.openingBills) {
            auto q = y.prepare("SELECT acno, lp, dt, todt FROM billmast WHERE source = 501 AND "
                               "acno IN (" + in + ")");
            q.bindAll(codes);
            while (q.next())
                m_batch[q.value(0).toInt()].openingBills.push_back(
                    {q.value(1).toInt(), q.value(2).toDate(), q.value(3).toDate()});
        }
        if (needs.renewals) {
            auto q = y.prepare("SELECT accode, id, renewaldt, intdt, matdt, amt, intrate, "
                               "matval, isdltranid FROM drenewal WHERE accode IN (" + in + ")");
            q.bindAll(codes);
            while (q.next()) {
                Renewal r;
                r.id = q.value(1).toInt();
                r.renewaldt = q.value(2).toDate();
                r.intdt = q.value(3).toDate();
                r.matdt = q.value(4).toDate();
                r.amt = amount(q.value(5));
                r.intrate = rate(q.value(6));
                r.matval = amount(q.value(7));
                r.isdltranid = q.value(8).toInt();
                m_batch[q.value(0).toInt()].renewals.push_back(r);
            }
        }
    });

    // One order on both engines, the empty date first (the engines sort NULL differently).
    for (auto& [code, r] : m_batch) {
        std::sort(r.lines.begin(), r.lines.end(), lineOrder);
        std::sort(r.schedule.begin(), r.schedule.end(), lineOrder);
        std::sort(r.amendments.begin(), r.amendments.end(), [](const auto& a, const auto& b) {
            return a.dt != b.dt ? a.dt < b.dt : a.id < b.id;
        });
        std::stable_sort(r.limits.begin(), r.limits.end(),
                         [](const auto& a, const auto& b) { return a.sancdt < b.sancdt; });
        std::sort(r.renewals.begin(), r.renewals.end(), [](const auto& a, const auto& b) {
            return a.renewaldt != b.renewaldt ? a.renewaldt < b.renewaldt : a.id < b.id;
        });
    }
    readHeads({heads.begin(), heads.end()});
}

const AccountRecords& AccountSource::records(int64_t accode) const
{
    auto it = m_batch.find(accode);
    return it == m_batch.end() ? m_none : it->second;
}

void AccountSource::readHeads(const std::vector<int64_t>& codes)
{
    if (codes.empty())
        return;
    period::forChunks(codes, [&](const std::string& in, const db::Params& params) {
        auto q = m_s.year().prepare("SELECT accode, account, mastergrp FROM acmast WHERE accode IN ("
                                    + in + ")");
        q.bindAll(params);
        while (q.next())
            m_heads[q.value(0).toInt()] = {q.value(1).toText(), q.value(2).toInt()};
    });
    for (int64_t c : codes)
        m_heads.try_emplace(c);  // not in acmast: blank name, master group 0
}

const HeadInfo& AccountSource::head(int64_t code)
{
    auto it = m_heads.find(code);
    if (it == m_heads.end()) {
        readHeads({code});
        it = m_heads.find(code);
    }
    return it->second;
}

AccountSource::HeadSwitches AccountSource::headSwitches(int64_t head)
{
    HeadSwitches h;
    auto q = m_s.year().prepare(
        "SELECT nood, rebate, rintrate, minint, minintd FROM loan WHERE accode = ?");
    q.bind(1, head);
    if (q.next()) {
        h.nood = q.value(0).toInt() == 1;
        h.rebate = q.value(1).toInt() == 1;
        h.rintrate = rate(q.value(2));
        h.minint = amount(q.value(3));
        h.minintd = q.value(4).toInt();
    }
    return h;
}

}  // namespace vemora::status
