/*
 * Asks for an account under one fixed head and looks up its opening bill. The combo is limited to
 * that head, which is also the account box's search prefix. ok() settles the typed account first,
 * then fetches the bill, and closes the form only when there is one.
 */
#include "pickers/OpFind.h"

#include "controls/Lookups.h"
#include "pickers/FinderLists.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace vemora::pickers {

const char* const kNoOpeningBill = "There is no record,Try again";

OpFind::OpFind(Session& s, int64_t head, QWidget* parent)
    : OurForm(s, parent), cboHead(new controls::TsifCombo(s, this)),
      txtAcno(new controls::SubNo(s, this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setWindowTitle("Opening Balance Fastfiinder");
    achead = head;
    // The head is captured by value because the function is kept after the constructor has
    // returned.
    cboHead->rowsource = [head](Session& ses) {
        controls::Choices rows;
        for (auto& r : controls::acmastHeads(ses))
            if (r.code.toInt() == head)
                rows.push_back(r);
        return rows;
    };
    cboHead->Init();
    cboHead->setValue(Value(head));
    txtAcno->searchprefix = head;
    auto* form = new QFormLayout(this);
    form->addRow("Account Head", cboHead);
    form->addRow("Account No:", txtAcno);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    form->addRow(buttons);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &OpFind::ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
}

void OpFind::ok()
{
    txtAcno->lostFocus();  // what is typed counts
    // An account that was not resolved (`rcode` 0) skips the lookup and ends in the same message
    // as one without an opening bill.
    int64_t lp = txtAcno->rcode != 0 ? openingBill(session(), txtAcno->rcode) : 0;
    if (lp == 0) {
        session().msgbox(kNoOpeningBill, 0, "Message..");
        txtAcno->setFocus();
        return;
    }
    rtvalue = Value(lp);
    accept();
}

}  // namespace vemora::pickers
