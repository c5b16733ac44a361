/*
 * Loads the deposits' own maturity dates and their renewals' latest ones into maps through one
 * shared reader, from which the three forms of getdpmatdt choose. The single form takes the later
 * date, while the list form lets a renewal replace the deposit's date even when it is earlier; the
 * cursor form is built on the list form.
 */
#include "period/Maturity.h"

#include "period/QueryChunks.h"

#include <set>

namespace vemora::period {

namespace {

struct MaturityRows {
    std::map<int64_t, Date> own;      // deposit.matdt
    std::map<int64_t, Date> renewed;  // latest matdt of the renewals taken
    // Tells a renewal with an empty matdt from no renewal: in the list form the first gives an
    // empty date, the second the deposit's own.
    std::set<int64_t> hasRenewal;
};

MaturityRows read(Session& s, const std::vector<int64_t>& accounts, const Date& date)
{
    MaturityRows m;
    forChunks(accounts, [&](const std::string& marks, const db::Params& codes) {
        auto d = s.year().query("SELECT accode, matdt FROM deposit WHERE accode IN (" + marks
                                    + ")",
                                codes);
        for (const auto& r : d.rows())
            m.own[r[0].toInt()] = r[1].toDate();
        auto n = s.year().query("SELECT accode, renewaldt, matdt FROM drenewal WHERE accode IN ("
                                    + marks + ")",
                                codes);
        for (const auto& r : n.rows()) {
            // Renewals are filtered by renewal date, not by the maturity they set.
            if (!date.isEmpty() && r[1].toDate() > date)
                continue;
            int64_t a = r[0].toInt();
            m.hasRenewal.insert(a);
            Date& latest = m.renewed[a];
            latest = std::max(latest, r[2].toDate());
        }
    });
    return m;
}

}  // namespace

Date getdpmatdt(Session& s, int64_t account, const Date& date)
{
    if (account == 0)
        return {};
    MaturityRows m = read(s, {account}, date);
    return std::max(m.own[account], m.renewed[account]);
}

std::map<int64_t, Date> getdpmatdt(Session& s, const std::vector<int64_t>& accounts,
                                   const Date& date)
{
    MaturityRows m = read(s, accounts, date);
    std::map<int64_t, Date> out;
    for (int64_t a : accounts)
        out[a] = m.hasRenewal.count(a) ? m.renewed[a] : m.own[a];
    return out;
}

db::Cursor getdpmatdt(Session& s, const db::Cursor& list, const std::string& keyField,
                      const Date& date, const std::string& resultField)
{
    db::Cursor out({keyField, resultField});
    int key = list.column(keyField);
    // An unknown key field gives a cursor with its two columns and no rows.
    if (key < 0)
        return out;
    std::vector<int64_t> accounts;
    for (const auto& r : list.rows())
        accounts.push_back(r[key].toInt());
    auto dates = getdpmatdt(s, accounts, date);
    // Walks the list, not the map, so repeated accounts keep their rows and order.
    for (int64_t a : accounts)
        out.append({a, dates[a]});
    return out;
}

}  // namespace vemora::period
