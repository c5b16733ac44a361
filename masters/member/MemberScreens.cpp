#include "member/MemberScreens.h"

#include "member/Sharemast.h"

namespace vemora::member {

void registerMemberScreens(ui::ScreenRegistry& r)
{
    r.add("sharemast", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        Value code = args.empty() ? Value() : args[0];
        bool returnFlag = args.size() > 1 && args[1].toBool();
        return new Sharemast(s, code, returnFlag, {}, p);
    });
    r.addMenuEntry({"&masters", "&Member Master", "sharemast"});
}

}  // namespace vemora::member
