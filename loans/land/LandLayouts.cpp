/*
 * Holds the fixed column lists of the two layouts and sends the rows to the preview. landColumns
 * hands out references to static lists, which stay valid for the whole run; previewLand ignores
 * the layouts and takes its columns from the table behind `vland`.
 */
#include "land/LandLayouts.h"

#include "report/SendPrn.h"

namespace vemora::land {

const char* const kLandCaption = "LAND DETAILS";
const char* const kLandReport = "landrep";

const std::vector<LandColumn>& landColumns(LandLayout layout)
{
    // The order here is the order on screen; tests address cells by it, `acre` being column 6 and
    // `value` column 10 of this list, counted from 0.
    static const std::vector<LandColumn> survey{
        {"village", "grAma", false},    {"sarveno", "sarve naMbar", true},
        {"hissa", "hissA", true},       {"wet", "gadde", true},
        {"graden", "tOTa", true},       {"dry", "khuShki", true},
        {"acre", "ekare", true},        {"kisam", "kisam", true},
        {"thirve", "kaMdAya", true},    {"remarks", "shera", true},
        {"value", "bele", false}};
    static const std::vector<LandColumn> boundary{
        {"village", "grAma", true},     {"thaluk", "tAlUku", true},
        {"dist", "jille", true},        {"sarveno", "sarve naMbar", true},
        {"acre", "ekare", false},       {"east", "pUrva", true},
        {"west", "pashchima", true},    {"north", "uttara", true},
        {"south", "dakShiNa", true},    {"remarks", "shera", true},
        {"value", "bele", false},       {"hno", "mane naMbar", false},
        {"hvalue", "mane bele", false}, {"hvalue", "maneya mauly", false}};
    return layout == LandLayout::Survey ? survey : boundary;
}

void previewLand(forms::Workspace& ws)
{
    const auto& rows = ws.buffer("vland");
    const auto& fields = rows.table().fields;
    std::vector<std::string> names;
    for (const auto& f : fields)
        names.push_back(f.name);
    // The fresh cursor replaces the rows of an earlier preview, so they do not pile up.
    db::Cursor& copy = ws.cursor("Templandstp");
    copy = db::Cursor(names);
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::vector<Value> values;
        for (const auto& f : fields)
            values.push_back(rows.get(r, f.name));
        copy.append(std::move(values));
    }
    Session& s = ws.session();
    // Must come before SENDPRN, and stays 1 afterwards.
    s.setGlobal("towhere", 1);
    report::SENDPRN(s, copy, kLandReport);
}

}  // namespace vemora::land
