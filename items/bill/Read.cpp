/*
 * Runs a query on the year's database and converts each cell with the catalogue field that has its
 * column's name, looked up once per column before the rows are walked.
 */
#include "bill/Read.h"

#include "schema/Record.h"

namespace vemora::items {

db::Cursor readRows(Session& s, std::string_view sql, const db::Params& params,
                    std::initializer_list<const char*> tables)
{
    db::Cursor c = s.year().query(sql, params);
    std::vector<const schema::Field*> fields;
    for (int i = 0; i < c.columnCount(); ++i) {
        const schema::Field* f = nullptr;
        for (const char* t : tables)
            if (!f)
                f = schema::Catalogue::instance().table(t)->field(c.columnName(i));
        fields.push_back(f);
    }
    for (auto& r : c.rows())
        for (size_t i = 0; i < r.size(); ++i)
            if (fields[i])
                r[i] = schema::fromStored(*fields[i], r[i]);
    return c;
}

}  // namespace vemora::items
