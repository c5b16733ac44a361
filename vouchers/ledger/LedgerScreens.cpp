/*
 * Registers the functions that open the account ledger and the sub-account ledger, and adds the
 * report menu entries that lead to them. An opening function reads its arguments by position and
 * hands back the screen, or null when there is nothing left to show. The account ledger is reached
 * through the list screen "replist", while the sub-account ledger opens straight from the menu.
 */
#include "ledger/LedgerScreens.h"

#include "ledger/Cash.h"
#include "ledger/Subledger.h"

namespace vemora::ledger {

namespace {

using Args = std::vector<Value>;

}  // namespace

void registerLedgerScreens(ui::ScreenRegistry& r)
{
    // Holds the registry by reference, so the registry must outlive every call of this function.
    r.add("cash", [&r](Session& s, QWidget* p, const Args& a) -> QWidget* {
        CashArgs args;
        try {
            args = cashArgs(a);
        } catch (const std::invalid_argument& e) {
            s.msgbox(std::string("The ledger cannot be opened: ") + e.what());
            return nullptr;
        }
        auto* screen = new Cash(s, r, std::move(args), p);
        if (!screen->start()) {  // output at once, never shown
            delete screen;
            return nullptr;
        }
        return screen;
    });
    // Arguments in order: head, account, from-date, to-date.
    r.add("subledger", [&r](Session& s, QWidget* p, const Args& a) -> QWidget* {
        return new Subledger(s, r, argument(a, 0).toInt(), argument(a, 1).toInt(),
                             argument(a, 2).toDate(), argument(a, 3).toDate(), p);
    });
    r.addMenuEntry({"&reports", "Account &Ledger", "replist", {Value("LEDGER"), Value(2)}});
    // The ledger's other layouts: the arguments after the list's own three go to `cash`
    // (by account, view only, caption mode, format, language, pass book, memo lines).
    struct Layout {
        const char* caption;
        std::vector<Value> options;
    };
    const Value none;
    const Layout layouts[] = {
        {"Account Ledger by &Account", {Value("ACCOUNT")}},
        {"Account Ledger, &Row-wise", {none, none, none, Value(2)}},
        {"Account Ledger, Row-wise in &Kannada", {none, none, none, Value(2), Value(2)}},
        {"Ledger of M&emo Lines", {none, none, none, Value(2), none, none, Value(1)}},
        {"&Pass Book", {none, none, none, none, none, Value(1)}},
    };
    for (const auto& l : layouts) {
        // The empty third value holds the list's own last place, so that the options begin at the
        // fourth: the row-wise layout becomes "LEDGER", 2, four empty values, 2.
        std::vector<Value> args{Value("LEDGER"), Value(2), none};
        args.insert(args.end(), l.options.begin(), l.options.end());
        r.addMenuEntry({"&reports", l.caption, "replist", args});
    }
    r.addMenuEntry({"&reports", "&Sub-account Ledger", "subledger", {}});
}

}  // namespace vemora::ledger
