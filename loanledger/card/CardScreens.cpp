/*
 * Registering the card keeps the registry's address at file scope, and the loan master's button
 * callback, which is handed no registry of its own, reads it at the moment of the click to open
 * "hloan" with the account alone.
 */
#include "card/CardScreens.h"

#include "card/Hloan.h"

namespace vemora::loanledger {

namespace {

const ui::ScreenRegistry* g_registered = nullptr;

}  // namespace

void registerLoanCardScreens(ui::ScreenRegistry& r, const loans::LoanDialogs& dialogs)
{
    g_registered = &r;
    r.add("hloan", [&r, &dialogs](Session& s, QWidget* p,
                                  const std::vector<Value>& args) -> QWidget* {
        // A missing argument reads as 0, so {Value(4501)} reaches Hloan as the codes 4501 and 0.
        auto code = [&](size_t i) { return args.size() > i ? args[i].toInt() : int64_t(0); };
        return new Hloan(s, r, dialogs, code(0), code(1), p);
    });
}

loans::LoanScreen ledgerCardScreen()
{
    return [](const loans::ScreenCall& c) {
        auto* caller = qobject_cast<widgets::OurForm*>(c.parent);
        if (!caller || !g_registered)
            return;
        QWidget* w =
            g_registered->open("hloan", caller->session(), c.parent, {Value(c.account)});
        if (!w)
            return;
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    };
}

}  // namespace vemora::loanledger
