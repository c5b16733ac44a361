/*
 * Runs one report code again and again from a small window. The constructor settles the catalogue
 * row and the account, and both stay fixed while the dates can change between runs. Show and Print
 * differ only in the target they put in the global `towhere`, which has to be there before run(),
 * because prepareRun copies it to `dtowhere`. run() then starts the program that prepareRun
 * picked.
 */
#include "dialogs/DayRep.h"

#include "controls/Choices.h"
#include "controls/Lookups.h"
#include "dialogs/Multiday.h"
#include "dialogs/PDialog.h"
#include "dialogs/VoucherList.h"
#include "types/Text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::dialogs {

DayRep::DayRep(Session& s, const ui::ScreenRegistry& screens, const Value& code,
               const Value& account, QWidget* parent)
    : OurForm(s, parent), reponame(trim(code.toText())), m_screens(screens)
{
    setWindowTitle("Report");
    if (!reponame.empty())
        row = catalogueRow(s, reponame);
    if (!account.isNull() && !account.toText().empty()) {
        // An account handed in wins over the "CASHBOOK" question, and the title then stays the
        // catalogue's.
        para1 = account;
    } else if (db::upper(reponame) == "CASHBOOK") {
        // The list opens inside the constructor, so the account is settled before the launcher
        // itself is shown.
        para1 = chooseAccount();
        row.title = controls::accountText(s, para1.toInt());
    }

    auto* frame = new QGroupBox("Date Range ", this);
    fromDate = new controls::Frdt(frame);
    toDate = new controls::Todt(frame);
    auto* dates = new QHBoxLayout(frame);
    dates->addWidget(fromDate);
    dates->addWidget(toDate);
    cmdShow = new QPushButton(widgets::caption("\\<Show"), this);
    cmdPrint = new QPushButton(widgets::caption("\\<Print"), this);
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {cmdShow, cmdPrint, cmdClose}) {
        // Push buttons in a Qt dialog are auto-default, so without this Enter in a date box could
        // press one and start a report.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* box = new QVBoxLayout(this);
    box->addWidget(frame);
    box->addLayout(buttons);
    connect(cmdShow, &QPushButton::clicked, this, &DayRep::showReport);
    connect(cmdPrint, &QPushButton::clicked, this, &DayRep::printReport);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Each end falls back to the year's own date separately when the session has no report period
    // yet.
    fromDate->setDate(s.mfdt().isEmpty() ? s.yearStart() : s.mfdt());
    toDate->setDate(s.mtdt().isEmpty() ? s.yearEnd() : s.mtdt());
    askTarget = [this] { return pdialog(session(), this); };
}

// Gives account 0 when "replist" opens no OurForm or its result is null, so para1 holds a value
// either way.
Value DayRep::chooseAccount()
{
    QWidget* w = m_screens.open("replist", session(), this, {});
    auto* list = qobject_cast<widgets::OurForm*>(w);
    if (!list) {
        delete w;
        return Value(0);
    }
    Value chosen = list->runModal();
    delete list;
    return chosen.isNull() ? Value(0) : chosen;
}

void DayRep::showReport()
{
    session().setGlobal("towhere", Value(1));
    run();
}

void DayRep::printReport()
{
    int target = askTarget ? askTarget() : 0;
    // Stored before the test, so a cancelled "SEND TO" leaves 0 in `towhere`, not the target of an
    // earlier run.
    session().setGlobal("towhere", Value(target));
    if (target == 0)
        return;
    run();
}

void DayRep::run()
{
    fdt = fromDate->date();
    tdt = toDate->date();
    auto p = prepareRun(session(), {reponame, para1, fdt, tdt, row});
    if (!p)
        return;
    switch (p->program) {
    case Program::None: break;
    case Program::Multiday: multiday(session()); break;
    case Program::VoucherList:
        // The name must match the one stpoint() reads; each run replaces the earlier list.
        workspace().cursor("stpoint") = voucherList(session(), p->context.dcondi, std::nullopt);
        break;
    case Program::Named: {
        if (!m_screens.has(p->name)) {
            session().msgbox(unknownProgram(p->name), mb::IconExclamation);
            break;
        }
        QWidget* w = m_screens.open(p->name, session(), this, programArgs(p->context));
        // A dialog holds the launcher until it ends and is deleted here. Another widget stays open
        // beside the launcher, so it has to delete itself on closing.
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->exec();
            delete d;
        } else if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
        break;
    }
    }
}

}  // namespace vemora::dialogs
