/*
 * Makes the opening-balance entry and the two interest calculators available to the rest of the
 * program. The registry builds a screen from a list of values, while the loan dialogs open the
 * entry directly for one account; both paths fill the same argument set of Oplnbalnew.
 */
#include "opening/OpeningScreens.h"

#include "opening/Oplnbalnew.h"
#include "opintcal/Calculators.h"

namespace vemora::opening {

namespace {

// A missing argument becomes an empty Value, so the entry can be opened from the menu without any.
Value arg(const std::vector<Value>& args, size_t i) { return i < args.size() ? args[i] : Value(); }

}  // namespace

void registerOpeningScreens(ui::ScreenRegistry& r)
{
    r.add("oplnbalnew", [](Session& s, QWidget* p, const std::vector<Value>& a) -> QWidget* {
        return new Oplnbalnew(s,
                              {arg(a, 0), arg(a, 1).toInt(), arg(a, 2).toInt(),
                               arg(a, 3).toDate(), arg(a, 4).toDate()},
                              p);
    });
    r.add("opintcal", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new opintcal::OpIntCal(s, std::nullopt, std::nullopt, Date(), std::nullopt, true,
                                      p);
    });
    r.add("opintcalnew", [](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new opintcal::OpIntCalNew(s, std::nullopt, std::nullopt, std::nullopt, p);
    });
    r.addMenuEntry({"&masters", "Loan &Opening Balance Entry", "oplnbalnew"});
}

void addOpeningScreen(loans::LoanDialogs& d)
{
    d.addScreen(loans::screen::OpeningBalance, [](const loans::ScreenCall& call) {
        // The session is taken from the calling form, so a parent of another kind opens nothing.
        auto* caller = dynamic_cast<widgets::OurForm*>(call.parent);
        if (!caller)
            return;
        auto* w = new Oplnbalnew(caller->session(),
                                 {Value(false), call.account, call.location, call.booksBegin,
                                  call.opIntUpto},
                                 call.parent);
        // show returns at once and no pointer is kept, so the window has to delete itself on
        // closing.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window);
        w->setModal(true);
        w->show();
    });
}

}  // namespace vemora::opening
