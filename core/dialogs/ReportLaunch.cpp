/*
 * Prepares a report run without opening any program. catalogueRow reads a code's title, layout and
 * program name; prepareRun checks the dates, publishes the globals and decides by the code which
 * kind of program the launcher starts. programArgs flattens the context into the value list that
 * registry screens accept, and contextFromArgs rebuilds it on the other side, so the two must
 * change together.
 */
#include "dialogs/ReportLaunch.h"

#include "controls/Choices.h"
#include "controls/Declared.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::dialogs {

const char* const kBlankDates = "From & To Date should not be blank";

std::string unknownProgram(const std::string& name)
{
    return "The report program \"" + name + "\" is not part of this system; nothing was run.";
}

CatalogueRow catalogueRow(Session& s, const std::string& code)
{
    CatalogueRow row;
    std::string c = trim(code);
    if (c.empty())
        return row;
    // Table and column names come from the declared schema, and the code itself is bound as a
    // value.
    const auto& t = controls::declared("rsource");
    const auto* key = t.field("repcode");
    // a numbered catalogue holds only numbered codes
    if (key->type == schema::Type::N && c.find_first_not_of("0123456789") != std::string::npos)
        return row;
    auto r = s.app().query(fmt::format("SELECT {}, {}, {} FROM {} WHERE {} = ?",
                                       controls::col(t, "rtitle"), controls::col(t, "rpname"),
                                       controls::col(t, "prgname"), controls::tab(t),
                                       controls::col(t, "repcode")),
                           {schema::toStored(t, *key, Value(c))});
    // An unknown code is no error here: the row goes back with `found` unset and its texts empty.
    if (r.empty())
        return row;
    row.found = true;
    row.title = trim(r.at(0, 0).toText());
    row.layout = trim(r.at(0, 1).toText());
    row.program = trim(r.at(0, 2).toText());
    return row;
}

// The order is account, from, to, then the bill types: account 2010 with types 12 and 13 gives
// five values.
std::vector<Value> programArgs(const ReportContext& c)
{
    std::vector<Value> args;
    args.push_back(c.drcode);
    args.push_back(Value(c.dcondi.from));
    args.push_back(Value(c.dcondi.to));
    for (int64_t b : c.dcondi.billtypes)
        args.push_back(Value(b));
    return args;
}

ReportContext contextFromArgs(const std::vector<Value>& args)
{
    ReportContext c;
    if (!args.empty())
        c.drcode = args[0];
    // The dates are taken only as a pair; with fewer than three values the range stays as
    // constructed and there are no bill types.
    if (args.size() > 2) {
        c.dcondi.from = args[1].toDate();
        c.dcondi.to = args[2].toDate();
    }
    for (size_t i = 3; i < args.size(); ++i)
        c.dcondi.billtypes.push_back(args[i].toInt());
    return c;
}

std::optional<PreparedRun> prepareRun(Session& s, const ReportRun& run)
{
    // Tested before any global is written, so a refused run leaves the earlier report period and
    // title in place.
    if (run.from.isEmpty() || run.to.isEmpty()) {
        s.msgbox(kBlankDates, 0, "Message..");
        return std::nullopt;
    }
    s.setGlobal("dtowhere", s.global("towhere"));
    s.setGlobal("drtitle", Value(run.row.title));
    s.setGlobal("drepname", Value(run.row.layout));
    s.setGlobal("mfdt", Value(run.from));
    s.setGlobal("mtdt", Value(run.to));

    PreparedRun p;
    p.context.drcode = run.account;
    // No bill types yet, which means any type; "VOUCHER" keeps it so and lists the whole period.
    p.context.dcondi = {{}, run.from, run.to};
    std::string code = db::upper(trim(run.code));
    if (code == "DAYFEE" || code == "PENDFEE") {
        // These two codes share the path and differ in their bill types, 12 and 13 against 15. The
        // program's name comes from the catalogue row.
        p.program = Program::Named;
        p.name = run.row.program;
        p.context.dcondi.billtypes =
            code == "DAYFEE" ? std::vector<int64_t>{12, 13} : std::vector<int64_t>{15};
    } else if (code == "MULTIDAY") {
        p.program = Program::Multiday;
    } else if (code == "VOUCHER") {
        p.program = Program::VoucherList;
    } else {
        p.context.dcondi = {};  // not set for any other code
    }
    return p;
}

}  // namespace vemora::dialogs
