/*
 * Helpers that keep no state between calls, so their order does not matter. Bad input is reported
 * in different ways: fdelete returns false, EXCEPTAPPE throws and GETINTRATE returns 0.
 */
#include "library/Utility.h"

#include "schema/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vemora {

Date lastday(int nyear, int nmonth)
{
    return Date(nyear, nmonth, 1).lastDayOfMonth();
}

std::string enterkeyremover(std::string text)
{
    // Replaced one for one, so a CR LF pair leaves two blanks.
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\b')
            c = ' ';
    return text;
}

Decimal SWAPIT(Decimal& a, Decimal& b)
{
    // The copy is needed because the next line overwrites a: from a = -5 and b = 3 come a = 3 and
    // b = 5.
    Decimal oldA = a;
    a = b.abs();
    b = oldA.abs();
    return b;
}

bool fdelete(Session& s, const std::filesystem::path& file, int64_t nbytes, int nposition)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) {
        s.note("This file is empty!");
        return false;
    }
    // Kept between 0 and the file size, so that the unsigned size - cut below cannot wrap round.
    auto cut = uintmax_t(std::max<int64_t>(nbytes, 0));
    cut = std::min(cut, size);
    if (nposition <= 0) {
        std::ifstream in(file, std::ios::binary);
        in.seekg(std::streamoff(cut));
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Opened for reading as well, since output alone would empty the file. With 3 of 10 bytes
        // to cut, bytes 3 to 9 move to 0 to 6 and the resize drops the last 3.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.write(rest.data(), std::streamsize(rest.size()));
    }
    std::filesystem::resize_file(file, size - cut, ec);
    return !ec;
}

int64_t EXCEPTAPPE(db::Connection& conn, const std::string& from, const std::string& to,
                   const std::string& keyField)
{
    const auto& cat = schema::Catalogue::instance();
    const auto* src = cat.table(from);
    const auto* dst = cat.table(to);
    if (!src || !dst)
        throw db::DbError(db::DbError::Kind::Other,
                          "EXCEPTAPPE needs two declared tables: " + from + ", " + to);
    std::vector<std::string> cols;
    // A target field that the source lacks is left out; the one list serves both sides of the
    // INSERT, so the values meet their columns.
    for (const auto& f : dst->fields)
        if (f.name != db::lower(keyField) && src->hasField(f.name))
            cols.push_back(schema::ident(f.name));
    auto list = fmt::format("{}", fmt::join(cols, ", "));
    return conn.execute(fmt::format("INSERT INTO {} ({}) SELECT {} FROM {}",
                                    schema::ident(dst->name), list, list,
                                    schema::ident(src->name)));
}

Value RETURNBLANK(const Value& v)
{
    switch (v.kind()) {
    // A text gives one blank, not an empty string.
    case Value::Kind::Text: return Value(" ");
    case Value::Kind::Int: return Value(0);
    case Value::Kind::Decimal: return Value(Decimal());
    case Value::Kind::Date: return Value(Date());
    case Value::Kind::Bool: return Value(false);
    default: return v;
    }
}

Decimal GETINTRATE(const Decimal& p, const Decimal& n, const Decimal& m)
{
    // A zero p or n would divide by zero below.
    if (p.sign() <= 0 || n.sign() <= 0 || m.sign() <= 0)
        return Decimal();
    // A rate is no amount: the fractional power needs floating point, the result is exact
    // to its ten decimals.
    long double quarters = std::stold(n.toString()) / 12.0L * 4.0L;
    long double ratio = std::stold(m.toString()) / std::stold(p.toString());
    // For 1000 growing to 1082.43216 in 12 months: 4 quarters, fourth root 1.02, so 4 * 0.02 * 100
    // = 8 per cent.
    long double rate = 4.0L * (std::pow(ratio, 1.0L / quarters) - 1.0L) * 100.0L;
    return Decimal::fromString(fmt::format("{:.10f}", double(rate)));
}

}  // namespace vemora
