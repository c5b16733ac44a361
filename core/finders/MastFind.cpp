/*
 * Turns what the clerk typed into one accode in two stages: ok() first tries the number as an
 * exact account, and only when that gives 0 hands all the texts and the date to matchList. Both
 * stages search under m_head; the combo box merely shows that head and proves it exists.
 */
#include "finders/MastFind.h"

#include "finders/MastFil.h"
#include "finders/UpperBox.h"
#include "session/Prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace vemora::finders {

const char* const kSelectHead = "Please select the account head";

MastFind::MastFind(Session& s, int64_t head, int64_t supergrp, QWidget* parent)
    : OurForm(s, parent), cboHead(new QComboBox(this)),
      txtAccount(upperCaseBox(this, "txtAccount")), txtName(upperCaseBox(this, "txtName")),
      txtPname(upperCaseBox(this, "txtPname")), asOn(new controls::DateControl(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this)), m_head(head),
      m_supergrp(supergrp)
{
    setWindowTitle("Find ...");
    cboHead->setObjectName("cboHead");
    // An unknown head leaves the combo empty with index -1, and ok() then refuses to search.
    // Otherwise the single entry becomes current by itself.
    if (auto name = headName(s, head))
        cboHead->addItem(QString::fromStdString(*name), QVariant::fromValue<qlonglong>(head));
    asOn->setObjectName("asOn");
    cmdOk->setObjectName("cmdOk");
    cmdCancel->setObjectName("cmdCancel");
    cmdOk->setDefault(true);
    // Being a member, this is looked up only when Ok is pressed, so a replacement set after
    // construction takes effect.
    matchList = [this](const Filter& f, int64_t sg, int64_t h, const Date& d) {
        return mastfil(session(), f, sg, h, d, this);
    };

    auto* form = new QFormLayout;
    form->addRow("Head:", cboHead);
    form->addRow("A/c No:", txtAccount);
    form->addRow("Name:", txtName);
    form->addRow("Parent/Guar:", txtPname);
    form->addRow("Date As on:", asOn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &MastFind::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtAccount->setFocus();  // the head is given: the clerk types the number first
}

void MastFind::ok()
{
    if (cboHead->currentIndex() < 0) {
        session().msgbox(kSelectHead, mb::Ok, "Message...");
        cboHead->setFocus();
        return;
    }
    const std::string typed = txtAccount->text().toStdString();
    // An exact number wins outright: name, parent and date are not consulted, even if they are
    // filled in.
    if (int64_t found = exactAccount(session(), m_head, typed)) {
        rtvalue = Value(found);
        accept();
        return;
    }
    Filter f = Filter::typed(typed, txtName->text().toStdString(),
                             txtPname->text().toStdString());
    int64_t chosen = matchList(f, m_supergrp, m_head, asOn->date());
    // A 0 means nothing was chosen; the finder stays open with its texts intact, so the clerk can
    // alter them and try again.
    if (chosen != 0) {
        rtvalue = Value(chosen);
        accept();
    }
}

int64_t mastfind(Session& s, int64_t head, int64_t supergrp, QWidget* parent)
{
    MastFind finder(s, head, supergrp, parent);
    return finder.runModal().toInt();
}

}  // namespace vemora::finders
