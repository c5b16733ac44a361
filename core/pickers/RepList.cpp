/*
 * Runs the account selection dialog. The constructor sets up the list and its callbacks, start()
 * settles the period and fills the list, and a head taken from it runs `lostmethod`, which calls
 * chooseHead(), stores the result, opens the ledger if told to and accepts. The dates in `fdt` and
 * `tdt` carry the period between these steps. Keys pressed in the grid are turned into moves,
 * choices and searches by the event filter.
 */
#include "pickers/RepList.h"

#include "controls/Choices.h"
#include "dialogs/DtFromTo.h"
#include "pickers/HeadChoice.h"
#include "pickers/HeadRows.h"
#include "types/Text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace vemora::pickers {

namespace {

// Null and blank text count as no argument, but a number 0 counts as one.
bool isEmptyArg(const Value& v)
{
    return v.isNull() || (v.kind() == Value::Kind::Text && trim(v.toText()).empty());
}

}  // namespace

RepList::RepList(Session& s, const ui::ScreenRegistry& screens, const Value& mode,
                 const Value& kind, const Value& memberFlag, QWidget* parent)
    : OurForm(s, parent), periodKind(kind), aclist(new controls::AcList(s, this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this)), m_screens(screens)
{
    setWindowTitle("Account Selection List");
    setModal(true);
    // One argument is enough to make this false, even the member flag, which is used nowhere else
    // here.
    nopara = isEmptyArg(mode) && isEmptyArg(kind) && isEmptyArg(memberFlag);
    para1 = para2 = Value(0);
    para3 = isEmptyArg(mode) ? Value(0) : mode;
    para4 = Value(0);
    fdt = s.mfdt();
    tdt = s.mtdt();

    auto* captions = new QHBoxLayout;
    captions->addWidget(new QLabel("ACCOUNT HEAD", this));
    captions->addWidget(new QLabel("ALIAS", this));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(captions);
    box->addWidget(aclist);
    box->addLayout(buttons);
    cmdOk->setDefault(true);
    // QDialog makes its push buttons auto-default; with that off, moving the focus to Cancel
    // leaves Ok as the default button.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, &RepList::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &RepList::cancel);

    bool type3 = db::upper(trim(mode.toText())) == "TYPE3";
    aclist->rowsource = [type3](Session& ses) { return headRows(ses, type3); };
    // Reads `fdt` and `tdt` when a head is taken, not now, so a period changed by start() counts.
    aclist->lostmethod = [this] {
        HeadChoice c = chooseHead(session(), para3.toText(), aclist->rcode.toInt(),
                                  aclist->rstring, fdt, tdt);
        para1 = aclist->rcode;
        para2 = Value(aclist->rstring);
        rtvalue = c.result;
        if (c.openLedger)
            openLedger(aclist->rcode.toInt(), c.condition);
        accept();
    };
    askPeriod = [this](int m) { return dialogs::dtfromto(session(), Value(m), this); };
    // Set last: from here on eventFilter() may use `aclist`.
    m_ready = true;
}

void RepList::start()
{
    if (!nopara) {
        // Only a non-text 1 asks in mode 1. Null, the text "1" or the number 2 all ask in mode 2.
        bool asOn = periodKind.kind() != Value::Kind::Text && !periodKind.isNull()
                    && periodKind.toDecimal() == Decimal(1);
        if (askPeriod(asOn ? 1 : 2) != 1) {
            // the whole year for the report and for the ledger this list opens
            fdt = session().yearStart();
            tdt = session().yearEnd();
            session().setGlobal("mfdt", Value(fdt));
            session().setGlobal("mtdt", Value(tdt));
        }
    }
    aclist->Init();
    aclist->show();
    aclist->grdCacmast->setFocus();
}

void RepList::choose()
{
    aclist->choose();
}

void RepList::ok()
{
    // Without arguments Ok returns 0 whatever head is current; Enter in the grid still takes one.
    if (nopara) {
        rtvalue = Value(0);
        accept();
        return;
    }
    choose();
}

void RepList::cancel()
{
    // `retvalue` 0 marks a cancelled list, which `rtvalue` alone can't show because Ok without
    // arguments gives 0 too.
    retvalue = 0;
    rtvalue = Value(0);
    reject();
}

void RepList::openLedger(int64_t head, const std::string& condition)
{
    if (!m_screens.has("cash"))
        return;
    // chooseHead() has just published `mfdt`, so it must run before this for the balance to belong
    // to the right period.
    Decimal opening = openingBalance ? openingBalance(session(), head, session().mfdt())
                                     : Decimal(0);
    // The ledger reads its arguments by position: head, filter, opening balance, then the options.
    std::vector<Value> args{Value(head), Value(condition), Value(opening)};
    args.insert(args.end(), ledgerOptions.begin(), ledgerOptions.end());
    // The ledger gets the list's own parent, so it is not destroyed along with the list.
    QWidget* w = m_screens.open("cash", session(), parentWidget(), args);
    // A modal ledger runs to its end here, before the list accepts, and is then deleted.
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isModal()) {
        d->exec();
        delete d;
    } else if (w) {  // a working screen: it stays open when the list closes
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

bool RepList::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_ready)
        return OurForm::eventFilter(watched, e);
    if (watched == aclist->grdCacmast && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: choose(); return true;
        case Qt::Key_Up: aclist->move(-1); return true;
        case Qt::Key_Down: aclist->move(1); return true;
        default:
            // Printable keys go to the list's search. Escape and Tab carry unprintable text and
            // reach the base class.
            if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
                aclist->typeKey(key->text());
                return true;
            }
        }
    }
    return OurForm::eventFilter(watched, e);
}

}  // namespace vemora::pickers
