/*
 * Lists the company rows of the application database and writes changes to them, one field at a
 * time from the panel or over all rows for the folders. Both ways of writing pass folders through
 * storedFolder, so that they are kept in one form. Each builds a `before` and an `after` row and
 * hands both to schema::updateRow.
 */
#include "startup/Companies.h"

#include "schema/Record.h"
#include "session/Platform.h"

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
// Each of these must be in kPanelFields too, since storeField refuses other fields before it looks
// at folders.
constexpr std::array kFolderFields = {"copath", "yrpath", "photo"};

}  // namespace

db::Cursor list(Session& s)
{
    // Comes before the query, so that the table exists in its present form when it is read.
    schema::createOrUpgrade(s.app(), schema::Home::App);
    return schema::typed(s.app().query(std::string("SELECT * FROM company ORDER BY ")
                                           + kRecordOrder),
                         companyTable());
}

std::string storedFolder(const Session& s, std::string_view folder)
{
    size_t b = folder.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return std::string(folder);
    auto p = platform::toPath(folder.substr(b));
    if (!p.is_absolute())
        return std::string(folder);
    auto data = std::filesystem::absolute(s.appFolder()).lexically_normal();
    // Compares whole path parts and does not look at the disk. With the data folder /srv/data,
    // /srv/data/books gives "books", while /srv/data2 gives "../data2" and is kept as given.
    auto inside = p.lexically_normal().lexically_relative(data);
    if (inside.empty() || *inside.begin() == "..")
        return std::string(folder);
    return inside.generic_string();  // "." for the data folder itself
}

// Can be run again at no cost: a folder already stored relative comes back unchanged, so its row
// is not written.
void storeFoldersRelative(Session& s)
{
    const auto& t = companyTable();
    auto rows = schema::typed(s.app().query("SELECT * FROM company ORDER BY cmpcode"), t);
    for (int r = 0; r < rows.rowCount(); ++r) {
        schema::Row before = schema::rowOf(rows, r, t);
        schema::Row after = before;
        bool changed = false;
        for (auto f : kFolderFields) {
            std::string was = before.get(f).toText();
            std::string now = storedFolder(s, was);
            if (now != was) {
                after.set(f, now);
                changed = true;
            }
        }
        if (changed)
            schema::updateRow(s.app(), t, before, after);
    }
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
    // Taken from the caller's cursor and not read afresh, because a fresh read would hide what
    // another clerk changed since the panel was filled.
    schema::Row before = schema::rowOf(rows, row, t);
    schema::Row after = before;
    after.set(field, isFolderField(field) ? Value(storedFolder(s, value.toText())) : value);
    schema::updateRow(s.app(), t, before, after);
}

}  // namespace vemora::companies
