/*
 * Makes one row for the account and one for each additional member with a non-zero number,
 * settling both picture paths as the row is appended, then hands the cursor to the report.
 */
#include "photos/PhotoSheet.h"

#include "photos/PhotoFiles.h"
#include "report/SendPrn.h"

namespace vemora::photos {

db::Cursor photoSheet(Session& s, int64_t accode)
{
    db::Cursor curid({"accode", "name", "photopath", "sigpath"});
    auto add = [&](int64_t code, const Value& name, int64_t member) {
        curid.append({Value(code), Value(name.toText()),
                      Value(sheetPicture(s, code, member, Picture::Photo).string()),
                      Value(sheetPicture(s, code, member, Picture::Sign).string())});
    };
    auto own = s.year().query("SELECT name, mno FROM acmast WHERE accode = ?", {accode});
    // An unknown code still yields a row, with an empty name and member 0, so that the
    // placeholders can stand in.
    add(accode, own.empty() ? Value("") : own.at(0, 0), own.empty() ? 0 : own.at(0, 1).toInt());
    auto joint = s.year().query(
        "SELECT mno, name FROM addmember WHERE accode = ? AND mno <> 0", {accode});
    // Member 0 here: the code is already the member's own, so the look-up goes straight on to the
    // placeholder.
    for (int r = 0; r < joint.rowCount(); ++r)
        add(joint.at(r, 0).toInt(), joint.at(r, 1), 0);
    return curid;
}

void photo(Session& s, int64_t accode)
{
    if (accode == 0)
        return;
    db::Cursor curid = photoSheet(s, accode);
    s.setGlobal("towhere", Value(1));
    report::SENDPRN(s, curid, "photosign");
}

}  // namespace vemora::photos
