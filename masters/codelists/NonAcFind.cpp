/*
 * Shows the items of one list in a modal window and hands back the chosen `id` through `rtvalue`.
 * Ok and the list's own `entered` signal both end in choose(), Cancel in a small handler of its
 * own.
 */
#include "codelists/NonAcFind.h"

#include "codelists/CodeLists.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::codelists {

NonAcFind::NonAcFind(Session& s, int64_t list, QWidget* parent)
    : OurForm(s, parent), lblCaption(new QLabel(this)), lst(new controls::Lst(this)),
      cmdOk(new QPushButton("Ok", this)), cmdCancel(new QPushButton("Cancel", this))
{
    setWindowTitle("Non accounting Heads find...");
    setModal(true);
    lblCaption->setText(QString::fromStdString(listHeaderName(s, list) + " :-"));
    lst->setRows(listItems(s, list));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(lblCaption);
    box->addWidget(lst);
    box->addLayout(buttons);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &NonAcFind::choose);
    // The result is set before reject() closes the window, so the caller sees 0.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
    connect(lst, &controls::Lst::entered, this, &NonAcFind::choose);
    lst->setFocus();
}

void NonAcFind::choose()
{
    Value id = lst->value();
    // With no row selected, Ok gives 0 just as Cancel does, so callers have one value to test for
    // "nothing chosen".
    rtvalue = id.isNull() ? Value(0) : id;
    accept();
}

Value nonacfind(Session& s, int64_t list, QWidget* parent)
{
    NonAcFind f(s, list, parent);
    return f.runModal();
}

}  // namespace vemora::codelists
