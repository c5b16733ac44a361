/*
 * Works out the dBase columns of an output table from declared fields: sourceField looks a field
 * up in the schema catalogue, dbfColumn turns it into a column, and dbfLayout does this for a
 * whole cursor and widens text columns where the rows need it.
 */
#include "Layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vemora::migration {

namespace {

constexpr int kTextMax = 254;  // the widest text column of a dBase table
constexpr int kNumberMax = 20;  // the widest number column, sign and point included

}  // namespace

schema::Field sourceField(std::string_view tableDotField)
{
    auto dot = tableDotField.find('.');
    if (dot == std::string_view::npos)
        throw std::logic_error("no table in " + std::string(tableDotField));
    const auto* t = schema::Catalogue::instance().table(std::string(tableDotField.substr(0, dot)));
    const auto* f = t ? t->field(tableDotField.substr(dot + 1)) : nullptr;
    if (!f)
        throw std::logic_error("no declared field " + std::string(tableDotField));
    return *f;
}

schema::Field productField()
{
    return {"product", schema::Type::N, kNumberMax, 2};
}

report::DbfColumn dbfColumn(const schema::Field& f)
{
    switch (f.type) {
    case schema::Type::N: {
        // A declared width of 25 becomes 20. The decimals leave room for the point and a digit
        // before it, so width 3 with 2 decimals gives 1.
        int width = std::clamp(f.width, 1, kNumberMax);
        int decimals = std::clamp(f.decimals, 0, std::max(0, width - 2));
        return {'N', width, decimals};
    }
    case schema::Type::D: return {'D', 8, 0};
    case schema::Type::L: return {'L', 1, 0};
    case schema::Type::M:
    case schema::Type::G: return {'C', kTextMax, 0};
    default: return {'C', std::clamp(f.width, 1, kTextMax), 0};
    }
}

std::vector<report::DbfColumn> dbfLayout(const db::Cursor& c,
                                         const std::vector<schema::Field>& fields)
{
    // Fields and columns are matched by position alone, so a differing count is refused.
    if (int(fields.size()) != c.columnCount())
        throw std::logic_error("the export's layout does not match its columns");
    std::vector<report::DbfColumn> out;
    for (const auto& f : fields)
        out.push_back(dbfColumn(f));
    for (int col = 0; col < c.columnCount(); ++col) {
        auto& d = out[size_t(col)];
        if (d.type != 'C')
            continue;
        // Only text columns grow: a field of 30 whose longest text has 41 bytes gets 41, and one
        // of 300 bytes gets 254.
        for (int r = 0; r < c.rowCount(); ++r)
            d.width = std::max(d.width,
                               int(std::min<size_t>(kTextMax, c.at(r, col).toText().size())));
    }
    return out;
}

}  // namespace vemora::migration
