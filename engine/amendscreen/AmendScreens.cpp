/*
 * Ties the amendment screens to names that the registry and the menu can open. Each factory reads
 * its arguments by position, and the factories that take them treat a missing one as an empty
 * value. The history window gets a callback that goes back through the same registry for
 * "inttran", so neither screen has to know how the other is built.
 */
#include "amendscreen/AmendScreens.h"

#include "amendscreen/Inttran.h"
#include "amendscreen/Othqry.h"

namespace vemora::amendscreen {

namespace {

Value arg(const std::vector<Value>& args, size_t i) { return i < args.size() ? args[i] : Value(); }

// A screen opened from another one: a window of its own that goes when it is closed.
void showScreen(QWidget* w)
{
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

}  // namespace

void registerAmendScreens(ui::ScreenRegistry& r)
{
    r.add("inttran", [](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        return new Inttran(s, arg(args, 0), arg(args, 1), p);
    });
    // `type` is captured by value because the factory runs long after the loop variable is gone.
    for (int type = 1; type <= 3; ++type)
        r.add("inttran" + std::to_string(type),
              [type](Session& s, QWidget* p, const std::vector<Value>&) -> QWidget* {
                  return new Inttran(s, Value(int64_t(type)), Value(), p);
              });
    // The factory keeps a reference to the registry, so the registry must stay at its address
    // while screens are opened from it.
    r.add("othqry", [&r](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
        const int64_t account = arg(args, 0).isNull() ? 0 : arg(args, 0).toInt();
        if (account == 0)
            return nullptr;  // no account: the window closes at once
        auto open = [&r, &s, p](int type, int64_t intid) {
            // An `intid` of 0 becomes an empty value, and the screen then looks for the last
            // amendment of the type.
            showScreen(r.open("inttran", s, p,
                              {Value(int64_t(type)), intid ? Value(intid) : Value()}));
        };
        return new Othqry(s, account, arg(args, 1), arg(args, 2).toText(), open, p);
    });
    r.addMenuEntry({"&masters", "Interest Rate &Amendment (Normal)", "inttran"});
    r.addMenuEntry({"&masters", "Interest Rate Amendment (&Penal)", "inttran1"});
    r.addMenuEntry({"&masters", "Interest Rate Amendment (Re&bate)", "inttran2"});
    r.addMenuEntry({"&masters", "Interest Rate Amendment (&Unused Limit)", "inttran3"});
}

}  // namespace vemora::amendscreen
