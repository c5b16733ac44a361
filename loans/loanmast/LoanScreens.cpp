/*
 * Registers the loan master under one screen name with its menu entry; the opener settles which
 * code to show, asks for a head when none came, and gives the opened screen its way to the member
 * master.
 */
#include "loanmast/LoanScreens.h"

#include "account/HeadPicker.h"
#include "loanmast/Loanmast.h"
#include "member/Sharemast.h"

namespace vemora::loans {

void registerLoanScreens(ui::ScreenRegistry& r, const LoanDialogs& dialogs)
{
    r.add("loanmast", [&dialogs](Session& s, QWidget* p,
                                 const std::vector<Value>& args) -> QWidget* {
        Value code = args.empty() ? Value() : args[0];
        // A passed code of 0 skips the picker; only an empty argument list asks.
        if (code.toInt() == 0 && args.empty()) {
            int64_t head = account::pickHead(s, {kLoansGiven, kBorrowings}, "Loan Master", p);
            if (head == 0)
                return nullptr;
            code = Value(head);
        }
        Loanmast* screen = openLoanmast(s, code, dialogs, p);
        if (screen)
            screen->openMember = [&s, screen](int64_t member) {
                member::sharemastShow(s, member, screen);
            };
        return screen;
    });
    r.addMenuEntry({"&masters", "&Loan Master", "loanmast"});
}

}  // namespace vemora::loans
