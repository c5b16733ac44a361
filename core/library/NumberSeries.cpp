#include "library/NumberSeries.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora {

namespace {

bool isNonZeroDigit(char c)
{
    return c >= '1' && c <= '9';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string fit(std::string s, int width)
{
    s.resize(size_t(std::max(width, 0)), ' ');
    return s;
}

// Reads the run of digits at `pos`; a run of more than kMaxNumberDigits (after its leading
// zeros) gives 0 and sets `tooMany`.
int64_t digitsAt(const std::string& s, size_t& pos, bool& tooMany)
{
    int64_t n = 0;
    int digits = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        if (n != 0 || s[pos] != '0')
            ++digits;
        if (digits <= kMaxNumberDigits)
            n = n * 10 + (s[pos] - '0');
        ++pos;
    }
    if (digits > kMaxNumberDigits) {
        tooMany = true;
        return 0;
    }
    return n;
}

std::string normalPrefix(const std::string& p)
{
    std::string t = p;
    while (!t.empty() && (t.back() == '-' || t.back() == ' '))
        t.pop_back();
    size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    std::string p15 = t.substr(b) + "-";
    if (p15.size() > 15)
        p15.resize(15);  // a prefix of 15 characters keeps no room for the "-"
    return p15;
}

}  // namespace

std::string NumberParts::text() const
{
    std::string t = fit(pfix, 15);
    if (vcno != 0)
        t += fmt::format("{:>15}", vcno);
    return t + sfix;
}

bool NumberParts::isPlain() const
{
    return trim(pfix).size() == 15 && trim(sfix).size() > 1;
}

namespace {

NumberParts splitTyped(const std::string& typed, int plen);

bool sameParts(const NumberParts& a, const NumberParts& b)
{
    return a.pfix == b.pfix && a.vcno == b.vcno && a.sfix == b.sfix;
}

// A text in the canonical layout whose padding shows it (a prefix shorter than 15 characters,
// or blanks before the number): read by its layout, as the parts it was made from.
std::optional<NumberParts> canonicalLayout(const std::string& typed)
{
    std::string t = rtrim(typed);
    if (t.size() < 16)
        return std::nullopt;
    NumberParts p;
    p.pfix = rtrim(t.substr(0, 15));
    if (!p.pfix.empty() && normalPrefix(p.pfix) != p.pfix)
        return std::nullopt;
    std::string rest = t.substr(15);
    bool padded = p.pfix.size() < 15;
    size_t digits = rest.size() >= 15 ? rest.find_first_not_of(' ') : std::string::npos;
    if (digits != std::string::npos && digits < 15 && isNonZeroDigit(rest[digits])
        && rest.substr(digits, 15 - digits).find_first_not_of("0123456789")
               == std::string::npos) {
        p.vcno = std::stoll(rest.substr(digits, 15 - digits));
        p.sfix = rest.substr(15);
        padded = padded || digits > 0;
    } else {
        p.sfix = rest;
        if (rest[0] == ' ' || isNonZeroDigit(rest[0]))
            return std::nullopt;  // would be a number typed after blanks
    }
    if (!padded || p.text() != t)
        return std::nullopt;
    return p;
}

}  // namespace

// The reading of a text is read again from its own canonical text until both agree, so that
// the text a number box shows always reads as the parts it shows.
NumberParts splitNumber(const std::string& typed, int plen)
{
    if (auto c = canonicalLayout(typed))
        return *c;
    NumberParts p = splitTyped(typed, plen);
    if (p.tooManyDigits)
        return p;
    for (size_t i = 0; i < typed.size() + 32; ++i) {
        std::string t = p.text();
        NumberParts again = canonicalLayout(t).value_or(splitTyped(t, 0));
        if (sameParts(again, p))
            break;
        p = again;
    }
    return p;
}

namespace {

NumberParts splitTyped(const std::string& typed, int plen)
{
    if (plen <= 0)
        plen = int(typed.size());
    std::string t = trim(typed);
    if (t.find_first_not_of('0') == std::string::npos)
        t.clear();

    NumberParts parts;
    if (t.empty())
        return parts;
    bool allDigits = t.size() <= 10 && t.find_first_not_of("0123456789") == std::string::npos;
    if (allDigits && t[0] != '0') {
        parts.vcno = std::stoll(t);
        return parts;
    }

    std::string s = fit(t, plen);
    // Zeros standing directly before the first significant digit go.
    size_t first = 0;
    while (first < s.size() && !isNonZeroDigit(s[first]))
        ++first;
    if (first < s.size()) {
        size_t zeros = first;
        while (zeros > 0 && s[zeros - 1] == '0')
            --zeros;
        s.erase(zeros, first - zeros);
    }
    // Blanks and zeros right after the first "-" go.
    size_t dash = s.find('-');
    if (dash != std::string::npos) {
        size_t after = dash + 1;
        while (after < s.size() && (s[after] == ' ' || s[after] == '0'))
            ++after;
        s.erase(dash + 1, after - dash - 1);
        s = fit(s, plen);
    }

    std::string prefix, suffix;
    bool plain = false;
    if (dash != std::string::npos && dash >= 15) {
        prefix = s.substr(0, 15);
        suffix = s.substr(15);
        plain = true;
    } else if (dash == std::string::npos && !s.empty() && isNonZeroDigit(s[0])) {
        size_t pos = 0;
        parts.vcno = digitsAt(s, pos, parts.tooManyDigits);
        suffix = s.substr(pos);
    } else {
        size_t pos;
        if (dash != std::string::npos) {
            prefix = s.substr(0, dash + 1);
            pos = dash + 1;
            while (pos < s.size() && s[pos] == '0')
                ++pos;
        } else {
            pos = 0;
            while (pos < s.size() && !isNonZeroDigit(s[pos]))
                ++pos;
            prefix = s.substr(0, pos);
        }
        parts.vcno = digitsAt(s, pos, parts.tooManyDigits);
        suffix = pos < s.size() ? s.substr(pos) : std::string();
        if (trim(suffix).size() > 15) {
            prefix = s.substr(0, 15);
            suffix = s.size() > 15 ? s.substr(15) : std::string();
            parts.vcno = 0;
            plain = true;
        }
    }
    if (plain) {
        parts.vcno = 0;
        parts.tooManyDigits = false;
    }
    parts.pfix = normalPrefix(prefix);
    parts.sfix = trim(suffix).empty() ? std::string() : rtrim(suffix);
    return parts;
}

}  // namespace

NumberParts JAUTONOVALID(Session& s, const std::string& typed, int64_t noid, int plen,
                         NumberedTable table)
{
    NumberParts parts = splitNumber(typed, plen);
    if (parts.vcno != 0 || parts.isPlain() || parts.tooManyDigits)
        return parts;
    auto& conn = s.year();
    // Two clerks numbering one series wait for each other until the first one's save ends.
    conn.lockSubject("series", noid);
    Value highest;
    Date from = s.yearStart(), to = s.yearEnd();
    const char* t = table == NumberedTable::Vouchers ? "billmast" : "acmast";
    // Prefixes are stored trimmed, so the series' index finds the highest number at once:
    // it is walked from the highest number down to the first one of the year (the dates are
    // kept out of the index choice, which would read every voucher of the year).
    if (table == NumberedTable::Vouchers && !from.isEmpty() && !(to < from))
        highest = conn.scalar("SELECT vcno FROM billmast WHERE noid = ? AND pfix = ? AND "
                              "dt || '' >= ? AND dt || '' <= ? ORDER BY vcno DESC LIMIT 1",
                              {noid, parts.pfix, from, to});
    else if (parts.pfix.empty())
        highest = conn.scalar(
            fmt::format("SELECT vcno FROM {} WHERE noid = ? ORDER BY vcno DESC LIMIT 1", t),
            {noid});
    else
        highest = conn.scalar(fmt::format("SELECT vcno FROM {} WHERE noid = ? AND pfix = ? "
                                          "ORDER BY vcno DESC LIMIT 1",
                                          t),
                              {noid, parts.pfix});
    parts.vcno = highest.toInt() + 1;
    return parts;
}

bool numberTaken(Session& s, NumberedTable table, int64_t noid, const NumberParts& p,
                 const Value& ownKey)
{
    const bool vouchers = table == NumberedTable::Vouchers;
    std::string sql = fmt::format("SELECT count(*) FROM {} WHERE noid = ? AND vcno = ?",
                                  vouchers ? "billmast" : "acmast");
    db::Params params{noid, p.vcno};
    if (p.vcno == 0) {  // a plain text number: prefix and suffix are the number
        sql += " AND pfix = ? AND sfix = ?";
        params.push_back(p.pfix);
        params.push_back(p.sfix);
    } else if (!p.pfix.empty()) {  // a bare number stands beside none of the same number
        sql += " AND (pfix = ? OR pfix = '')";
        params.push_back(p.pfix);
    }
    if (!ownKey.isNull()) {
        sql += vouchers ? " AND lp <> ?" : " AND accode <> ?";
        params.push_back(ownKey.toInt());
    }
    Date from = s.yearStart(), to = s.yearEnd();
    if (vouchers && !from.isEmpty() && !(to < from)) {
        // voucher numbers start again in each financial year
        sql += " AND dt >= ? AND dt <= ?";
        params.push_back(from);
        params.push_back(to);
    }
    return s.year().scalar(sql, params).toInt() > 0;
}

NumberParts takeNumber(Session& s, const std::string& typed, int64_t noid, int plen,
                       NumberedTable table, const Value& ownKey)
{
    s.year().lockSubject("series", noid);
    NumberParts parts = JAUTONOVALID(s, typed, noid, plen, table);
    if (parts.tooManyDigits)
        throw NumberRefused(kTooManyDigits);
    if (numberTaken(s, table, noid, parts, ownKey))
        throw NumberRefused(kNumberTaken);
    return parts;
}

std::string headPrefix(Session& s, int64_t head)
{
    auto& conn = s.year();
    std::string own = normalPrefix(conn.scalar("SELECT pfix FROM acmast WHERE accode = ?", {head})
                                       .toText());
    if (!own.empty())
        return own;
    return normalPrefix(conn.scalar("SELECT pfix FROM acmast WHERE groupcode = ? AND type = 3 "
                                    "AND pfix <> '' ORDER BY vcno DESC, accode DESC LIMIT 1",
                                    {head})
                            .toText());
}

NumberParts withHeadPrefix(const NumberParts& typed, const std::string& prefix)
{
    const std::string p = normalPrefix(prefix);
    if (p.empty() || !typed.pfix.empty() || typed.isPlain() || typed.tooManyDigits)
        return typed;
    NumberParts out = typed;
    out.pfix = p;
    return out;
}

NumberParts takeAccountNumber(Session& s, const std::string& typed, int64_t head, int64_t noid,
                              int plen, const Value& ownKey, const std::string& stored)
{
    NumberParts parts = splitNumber(typed, plen);
    const bool asStored = !ownKey.isNull() && !rtrim(stored).empty()
                          && rtrim(parts.text()) == rtrim(splitNumber(stored, plen).text());
    std::string number = typed;
    if (!asStored) {
        NumberParts prefixed = withHeadPrefix(parts, headPrefix(s, head));
        if (prefixed.pfix != parts.pfix)
            number = prefixed.text();
    }
    return takeNumber(s, number, noid, plen, NumberedTable::Accounts, ownKey);
}

void UPDATENOID(Session& s, int64_t noid, const std::string& pfix, int64_t vcno,
                const std::string& sfix)
{
    auto& conn = s.year();
    db::Transaction tx(conn);
    // The row is changed in one statement, which locks it; only when nothing was changed is
    // it asked whether the series has a row at all.
    int64_t changed = 0;
    if (vcno == 0)  // a plain text: its prefix and suffix, the counter as it was
        changed = conn.execute("UPDATE nomast SET cpfix = ?, csfix = ? WHERE noid = ?",
                               {pfix, sfix, noid});
    else if (pfix.empty())  // the series keeps its prefix
        changed = conn.execute("UPDATE nomast SET vcno = ?, csfix = ? WHERE noid = ? "
                               "AND COALESCE(vcno, 0) <= ?",
                               {vcno, sfix, noid, vcno});
    else
        changed = conn.execute("UPDATE nomast SET cpfix = ?, vcno = ?, csfix = ? WHERE noid = ? "
                               "AND COALESCE(vcno, 0) <= ?",
                               {pfix, vcno, sfix, noid, vcno});
    if (changed == 0 && conn.scalar("SELECT 1 FROM nomast WHERE noid = ?", {noid}).isNull())
        conn.execute("INSERT INTO nomast (noid, cpfix, vcno, csfix) VALUES (?, ?, ?, ?)",
                     {noid, pfix, vcno, sfix});
    tx.commit();
}

}  // namespace vemora
