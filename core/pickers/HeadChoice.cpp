/*
 * Publishes the chosen head's name and period as session globals, then works out the result from
 * the list's mode. An empty mode hands back the code alone, SHEDULE a condition text, and any
 * other mode a term filter with the flag that makes the caller open the ledger.
 */
#include "pickers/HeadChoice.h"

#include "controls/Choices.h"
#include "db/Cursor.h"
#include "schema/Terms.h"
#include "types/Text.h"

namespace vemora::pickers {

const char* const kPleaseWait = "PLEASE WAIT ..";

HeadChoice chooseHead(Session& s, const std::string& mode, int64_t accode,
                      const std::string& name, const Date& from, const Date& to)
{
    s.setGlobal("drtitle", Value(name));
    s.setGlobal("mfdt", Value(from));
    s.setGlobal("mtdt", Value(to));
    s.note(kPleaseWait);
    HeadChoice c;
    c.result = Value(accode);
    std::string m = db::upper(trim(mode));
    std::string code = std::to_string(accode);
    // `dcondi` keeps its earlier value on this path, as no condition was made.
    if (m.empty())
        return c;
    if (m == "SHEDULE") {
        c.condition = "ACMAST.GROUPCODE=" + code + " OR ACMAST.ACCODE=" + code;
        c.result = Value(c.condition);
    } else {
        // the ledger's line filter: the head's lines of the period, as terms of bound values
        c.condition = schema::encodeTerms({{"accode", schema::Op::Eq, accode},
                                           {"dt", schema::Op::Between, from, to}});
        c.openLedger = true;
    }
    s.setGlobal("dcondi", Value(c.condition));
    return c;
}

}  // namespace vemora::pickers
