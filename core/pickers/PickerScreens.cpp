/*
 * Registers a factory for each picker under its screen name. Each factory turns a positional
 * argument list into typed constructor arguments and returns a new widget under the given parent.
 * Missing arguments are read as null values, so a caller may pass fewer than a screen takes.
 */
#include "pickers/PickerScreens.h"

#include "pickers/Cheque.h"
#include "pickers/ChkDetail.h"
#include "pickers/ChkFind.h"
#include "pickers/GetValue.h"
#include "pickers/OpFind.h"
#include "pickers/ShowText.h"
#include "pickers/StandFind.h"

namespace vemora::pickers {

namespace {

using Args = std::vector<Value>;

Value arg(const Args& a, size_t i)
{
    return i < a.size() ? a[i] : Value();
}

CodeFilter codes(const Args& a)
{
    return {arg(a, 0).toInt(), arg(a, 1).toInt()};
}

}  // namespace

void registerPickerScreens(ui::ScreenRegistry& r, OpeningBalance opening)
{
    r.add("getvalue", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new GetValue(s, arg(a, 0), arg(a, 1).toText(), arg(a, 2).toText(), p);
    });
    // The registry is captured by reference because the list opens its ledger through it, so it
    // must outlive this factory; `opening` is copied.
    r.add("replist", [&r, opening](Session& s, QWidget* p, const Args& a) -> QWidget* {
        auto* l = new RepList(s, r, arg(a, 0), arg(a, 1), arg(a, 2), p);
        l->openingBalance = opening;
        // The first three arguments went to the constructor. Five arguments, for example, leave
        // two ledger options.
        if (a.size() > 3)
            l->ledgerOptions.assign(a.begin() + 3, a.end());
        // Called last, since the list can be used from here on and a choice needs the opening
        // balance and ledger options.
        l->start();
        return l;
    });
    r.add("showtext", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new ShowText(s, arg(a, 0).toText(), p);
    });
    r.add("opfind", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new OpFind(s, arg(a, 0).toInt(), p);
    });
    r.add("standfind", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new StandFind(s, arg(a, 0), p);
    });
    r.add("chkdetail", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new ChkDetail(s, codes(a), int(arg(a, 2).toInt()), p);
    });
    r.add("chkfind", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        // `false` leaves the number field to the table: `ref` for "intmast", `no` for "consmast".
        return new ChkFind(s, arg(a, 0).toText(), arg(a, 1).toText(), arg(a, 2).toText(), false,
                           p);
    });
    r.add("chkfind1", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new ChkFind1(s, arg(a, 0).toText(), arg(a, 1).toText(), arg(a, 2).toText(), p);
    });
    r.add("cheque", [](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new Cheque(s, codes(a), p);
    });
}

}  // namespace vemora::pickers
