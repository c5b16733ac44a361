#include "startup/Companies.h"

#include "schema/Record.h"

#include <array>

namespace vemora::companies {

const char* const kRecordOrder = "addorder, cmpcode";

namespace {

const schema::Table& companyTable()
{
    return *schema::Catalogue::instance().table("company");
}

constexpr std::array kPanelFields = {"cmpname", "shortadd", "add1",   "add2",      "add3",
                                     "add4",    "phone",    "phone1", "fax",       "email",
                                     "yearstart", "yearend", "copath", "yrpath",   "kstno",
                                     "cstno",   "jurd",     "photo",  "bookbfrm"};
constexpr std::array kFolderFields = {"copath", "yrpath", "photo"};

}  // namespace

db::Cursor list(Session& s)
{
    schema::createOrUpgrade(s.app(), schema::Home::App);
    return schema::typed(s.app().query(std::string("SELECT * FROM company ORDER BY ")
                                           + kRecordOrder),
                         companyTable());
}

bool isPanelField(std::string_view field)
{
    for (auto f : kPanelFields)
        if (db::lower(field) == f)
            return true;
    return false;
}

bool isFolderField(std::string_view field)
{
    for (auto f : kFolderFields)
        if (db::lower(field) == f)
            return true;
    return false;
}

void storeField(Session& s, const db::Cursor& rows, int row, std::string_view field,
                const Value& value)
{
    if (!isPanelField(field))
        throw EditRefused("The field " + std::string(field) + " cannot be changed here.");
    if (isFolderField(field) && !s.isManager())
        throw EditRefused("Only the manager may change the folders of a company.");
    const auto& t = companyTable();
    schema::Row before = schema::rowOf(rows, row, t);
    schema::Row after = before;
    after.set(field, value);
    schema::updateRow(s.app(), t, before, after);
}

}  // namespace vemora::companies
