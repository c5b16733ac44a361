/*
 * Gathers an optional head and account into a code filter and passes it to a pick list, whose
 * choice becomes the result. A change of head sets the account box's search prefix, and ok()
 * settles the typed account before filter() reads its code. The kind given at construction fixes
 * which register is listed.
 */
#include "pickers/StandFind.h"

#include "pickers/ChkDetail.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace vemora::pickers {

StandFind::StandFind(Session& s, const Value& kind, QWidget* parent)
    : OurForm(s, parent), newRegister(!kind.isNull() && kind.toInt() == 3),
      cboHead(new controls::TsifCombo(s, this)), txtAcno(new controls::SubNo(s, this)),
      startDate(new controls::DateControl(this)), lblStart(new QLabel("Start Date", this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setWindowTitle("Fast Finder");
    cboHead->rowsource = [](Session& ses) { return controls::acmastHeads(ses, {50, 0, false}); };
    cboHead->Init();
    cboHead->linkedchild = txtAcno;
    connect(cboHead, &controls::CodeCombo::valueChanged, this,
            [this](const Value& v) { txtAcno->searchprefix = v.toInt(); });
    auto* form = new QFormLayout(this);
    form->addRow("Account Head", cboHead);
    form->addRow("Account No", txtAcno);
    form->addRow(lblStart, startDate);
    startDate->hide();
    lblStart->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    form->addRow(buttons);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &StandFind::ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
    openDetail = [this](const CodeFilter& f, int k) {
        // The list can live on the stack because runModal() returns its value before it goes out
        // of scope.
        ChkDetail d(session(), f, k, this);
        return d.runModal();
    };
}

CodeFilter StandFind::filter() const
{
    // A blank box means no account limit, even if `rcode` still holds a code from an earlier
    // entry.
    return {cboHead->value().toInt(), txtAcno->text().trimmed().isEmpty() ? 0 : txtAcno->rcode};
}

void StandFind::ok()
{
    // The prefix must be current before lostFocus() looks up the typed account.
    txtAcno->searchprefix = cboHead->value().toInt();
    if (!txtAcno->text().trimmed().isEmpty())
        txtAcno->lostFocus();
    Value chosen = openDetail(filter(), newRegister ? 3 : 2);
    // The form accepts even when the list gave no choice, with a plain 0 as result.
    rtvalue = chosen.toInt() != 0 ? chosen : Value(0);
    accept();
}

}  // namespace vemora::pickers
