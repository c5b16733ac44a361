/*
 * Registers the deposit master, its menu entry and its detail dialogs with the screen registry,
 * and ties an opened master to the screens it leads to. The factory stored under "depositnew"
 * settles on a code, opens the screen and then passes it to plugHandOffs. That step fills the
 * screen's callbacks, each of which goes back to the registry by name when a button is pressed.
 */
#include "deposits/DepositScreens.h"

#include "account/HeadPicker.h"
#include "deposits/DepositKinds.h"
#include "deposits/Depositnew.h"
#include "deposits/Drenewal.h"
#include "deposits/Intshdl.h"
#include "member/Sharemast.h"

#include <QDialog>

namespace vemora::deposits {

namespace {

// A screen of the registry opened from the deposit master: a dialog runs modally, any other
// screen stays open beside it.
void openBeside(const ui::ScreenRegistry& r, const std::string& name, Session& s,
                QWidget* parent, const std::vector<Value>& args)
{
    QWidget* w = r.open(name, s, parent, args);
    if (!w)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->exec();
        // exec() returns once the dialog is closed, so it can be deleted here. The screen shown
        // below deletes itself on closing, because no pointer to it is kept.
        delete dialog;
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

}  // namespace

void plugHandOffs(Depositnew& m, const ui::ScreenRegistry& r)
{
    Session& s = m.session();
    Depositnew* screen = &m;
    // The callbacks hold the registry by reference and the screen by pointer, so the registry has
    // to outlive each screen opened from it.
    if (r.hasDetail("drenewal"))
        m.openRenewals = [&r, screen](forms::Workspace& ws, bool readOnly, int64_t kind) {
            r.openDetail("drenewal", ws, screen, {Value(readOnly), Value(kind)});
        };
    if (r.hasDetail("intshdl"))
        m.openSchedule = [&r, screen](forms::Workspace& ws, int readOnly, int64_t id,
                                      bool renewal, int64_t kind) {
            r.openDetail("intshdl", ws, screen,
                         {Value(readOnly), Value(id), Value(renewal), Value(kind)});
        };
    if (r.has("depledger"))
        m.openLedger = [&r, &s, screen](int64_t accode) {
            openBeside(r, "depledger", s, screen, {Value(accode)});
        };
    if (r.has("leanedlist"))
        m.showLiens = [&r, &s, screen](int64_t accode) {
            openBeside(r, "leanedlist", s, screen, {Value(accode)});
        };
    m.openMember = [&s, screen](int64_t member) { member::sharemastShow(s, member, screen); };
    // Button states depend on which callbacks are set, so the refresh has to follow the
    // assignments.
    m.screenRefresh();
}

void registerDepositScreens(ui::ScreenRegistry& r)
{
    r.add("depositnew",
          [&r](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
              Value code = args.empty() ? Value() : args[0];
              // The picker is for a call without arguments. A code of 0 that was passed in goes on
              // to openDepositnew.
              if (code.toInt() == 0 && args.empty()) {
                  int64_t head = account::pickHead(s, {kTaken, kPlaced}, "Deposit Master", p);
                  // 0 means no head was chosen, and no screen is opened.
                  if (head == 0)
                      return nullptr;
                  code = Value(head);
              }
              Depositnew* screen = openDepositnew(s, code, p);
              if (screen)
                  plugHandOffs(*screen, r);
              return screen;
          });
    r.addMenuEntry({"&masters", "&Deposit Master", "depositnew"});
}

void registerDepositDialogs(ui::ScreenRegistry& r)
{
    r.addDetail("drenewal", drenewal);
    r.addDetail("intshdl", intshdl);
}

}  // namespace vemora::deposits
