/*
 * Registers the member screen under the name "sharemast" with its menu entry; the factory builds
 * the screen from its optional arguments and wires its actions before handing it over.
 */
#include "member/MemberScreens.h"

#include "member/MemberWiring.h"
#include "member/Sharemast.h"

namespace vemora::member {

void registerMemberScreens(ui::ScreenRegistry& r)
{
    r.add("sharemast", [&r](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        Value code = args.empty() ? Value() : args[0];
        bool returnFlag = args.size() > 1 && args[1].toBool();
        auto* screen = new Sharemast(s, code, returnFlag, {}, p);
        wireMemberActions(*screen, r);
        return screen;
    });
    r.addMenuEntry({"&masters", "&Member Master", "sharemast"});
}

}  // namespace vemora::member
