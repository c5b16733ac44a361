#include "pickers/HeadChoice.h"

#include "controls/Choices.h"
#include "db/Cursor.h"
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
    if (m.empty())
        return c;
    if (m == "SHEDULE") {
        c.condition = "ACMAST.GROUPCODE=" + code + " OR ACMAST.ACCODE=" + code;
        c.result = Value(c.condition);
    } else {
        c.condition = "ACCODE=" + code + " AND BETWEEN(DT,MFDT,MTDT)";
        c.openLedger = true;
    }
    s.setGlobal("dcondi", Value(c.condition));
    return c;
}

}  // namespace vemora::pickers
