/*
 * Builds the entry boxes of a deposit's terms and later shows or hides them to suit the kind of
 * deposit. The constructor binds each box to a field of one of two edit buffers, the terms row or
 * the account row, and places it in one of two grid columns. Boxes that must come and go together
 * are registered with their captions under a group name. apply() then switches those groups by the
 * same names, so a name changed in one place has to be changed in the other. The combos are
 * initialised last, once their list sources and defaults are set.
 */
#include "deposits/TermsArea.h"

#include "deposits/DepositKinds.h"
#include "deposits/TermsLists.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace vemora::deposits {

// Only the base class and the reference are set up before the body; every public box pointer is
// assigned in the body, so nothing may use a box before its line here has run. The record is held
// by reference and must outlive the area.
TermsArea::TermsArea(widgets::OurForm& form, DepositRecord& record, QWidget* parent)
    : FieldsArea(form, parent), m_r(record)
{
    Session& s = form.session();
    auto& d = record.edeposit();
    auto& e = record.eacmast();
    auto [left, right] = columns();
    // These helpers capture locals by reference, which holds because they are used only inside
    // this constructor. Each creates a box as a child of this area and binds it to a field of the
    // terms row.
    auto text = [&](const char* field) { return bound(new widgets::TextBox(this), d, field); };
    auto date = [&](const char* field) { return bound(new widgets::DateBox(this), d, field); };
    // A tick carries its own caption, so it needs no separate label beside it in the grid.
    auto tick = [&](const char* field, const char* caption) {
        return bound(new widgets::CheckBox(caption, this), d, field);
    };
    // The buffer is a parameter here because one such list, the mode of operation, belongs to the
    // account row while the others belong to the terms row.
    auto items = [&](int64_t list, forms::EditBuffer& b, const char* field) {
        return bound(new controls::AllMastCombo(s, list, this), b, field);
    };

    // The running row number of the grid. A call with r++ closes the row; a call with plain r
    // leaves it open for the next box. The rate row, for example, puts caption, box and percent
    // sign in columns 0 to 2 with r, and the penal pair in column 3 with r++.
    int r = 0;
    acopndt = date("acopndt");
    put(left, r++, label("\\<Open Date :", acopndt), acopndt);
    intdt = date("intdt");
    auto* lIntdt = label("Intrest From :", intdt);
    put(left, r++, lIntdt, intdt);
    group("intdt", {lIntdt, intdt});
    intrate = text("intrate");
    auto* lRate = label("Intrest Rate :", intrate);
    auto* pct = new QLabel("%", this);
    pnlint = text("pnlint");
    // With no focus policy the box can be reached neither by Tab nor by a click, so the penal rate
    // is displayed here but not typed.
    pnlint->setFocusPolicy(Qt::NoFocus);
    auto* lPenal = new QLabel("Penal", this);
    left->addWidget(lRate, r, 0);
    left->addWidget(intrate, r, 1);
    left->addWidget(pct, r, 2);
    auto* penalRow = new QHBoxLayout;
    penalRow->addWidget(lPenal);
    penalRow->addWidget(pnlint);
    left->addLayout(penalRow, r++, 3);
    // Rate and penal share one grid row but are two groups, so a layout can hide the penal rate
    // and keep the interest rate.
    group("rate", {lRate, intrate, pct});
    group("penal", {lPenal, pnlint});
    intlamt = text("intlamt");
    put(left, r++, label("Op\\<Bal/Intial Amt :", intlamt), intlamt);
    mntpay = text("mntpay");
    auto* lMnt = label("Monthly Instl :", mntpay);
    put(left, r++, lMnt, mntpay);
    group("mntpay", {lMnt, mntpay});
    lblPeriodHeading = new QLabel("Years Mnts   Days", this);
    // The heading stands over the three period boxes and belongs to no group, so apply() has to
    // set its visibility separately.
    left->addWidget(lblPeriodHeading, r++, 1, 1, 3);
    prdy = text("prdy");
    prdm = text("prdm");
    prdd = text("prdd");
    auto* lPeriod = label("Period for the :", prdy);
    auto* periodRow = new QHBoxLayout;
    for (auto* b : {prdy, prdm, prdd}) {
        b->setMaximumWidth(48);
        periodRow->addWidget(b);
    }
    // The stretch takes up the spare width and keeps the three narrow boxes together at the left.
    periodRow->addStretch();
    left->addWidget(lPeriod, r, 0);
    left->addLayout(periodRow, r++, 1, 1, 3);
    matdt = date("matdt");
    auto* lMatdt = label("Mat\\<urity Dt :", matdt);
    put(left, r++, lMatdt, matdt);
    // The maturity date is in the period group, so it disappears together with the years, months
    // and days.
    group("period", {lPeriod, prdy, prdm, prdd, lMatdt, matdt});
    matval = text("matval");
    auto* lMatval = label("Matval :", matval);
    put(left, r++, lMatval, matval);
    group("matval", {lMatval, matval});
    pfd = tick("pfd", "Permanent Deposit");
    chkisd = tick("chkisd", "Cq. Issued ");
    chkisd->setToolTip("Cheque Book Issued ?");
    int2pr = tick("int2pr", "Transfer Int to Principal");
    left->addWidget(pfd, r, 0);
    left->addWidget(chkisd, r++, 1, 1, 3);
    left->addWidget(int2pr, r++, 0, 1, 4);
    pigclid = bound(new controls::CodeCombo(s, this), d, "pigclid");
    pigclid->rowsource = collectorItems;
    pigclid->llimittolist = true;
    auto* lCollector = label("Deposit Collector :", pigclid);
    put(left, r++, lCollector, pigclid);
    group("collector", {lCollector, pigclid});
    openedby = items(list::OpenedBy, d, "openedby");
    openedby->defaultitem = Value(item::OpenedByDefault);
    openedby->llimittolist = true;
    reniwalno = text("reniwalno");
    reniwalno->setMaxLength(20);
    auto* lOpened = label("A/c Opned :", openedby);
    left->addWidget(lOpened, r, 0);
    left->addWidget(openedby, r, 1);
    // The renewal box has no caption of its own; it sits beside the opened-by list and is hidden
    // with it.
    left->addWidget(reniwalno, r++, 2, 1, 2);
    group("openedby", {lOpened, openedby, reniwalno});
    sbtype = items(list::ShgType, d, "sbtype");
    sbtype->defaultitem = Value(item::OrdinaryAccount);
    auto* lShg = label("SHG A/c Type ", sbtype);
    put(left, r++, lShg, sbtype);
    sbgroupsex = items(list::ShgSex, d, "sbgroupsex");
    sbgroupsex->llimittolist = true;
    auto* lShgSex = label("Sex(Group)", sbgroupsex);
    put(left, r++, lShgSex, sbgroupsex);
    fldsprvsr = items(list::Supervisor, d, "fldsprvsr");
    auto* lSupervisor = label("SHG.Field Supervisors :", fldsprvsr);
    put(left, r++, lSupervisor, fldsprvsr);
    group("shg", {lShg, sbtype, lShgSex, sbgroupsex, lSupervisor, fldsprvsr});
    // Here r is the first unused row; giving it all the stretch keeps the filled rows packed at
    // the top.
    left->setRowStretch(r, 1);

    // The right column is a separate grid, so its rows count from 0 again.
    r = 0;
    // The date is read once, while the area is built, so the caption keeps that date for the life
    // of the area.
    Date books = s.date("dbookbfrm");
    lblOpStatus = new QLabel(QString::fromStdString("Op.Status on " + books.toDmy()), this);
    right->addWidget(lblOpStatus, r++, 0, 1, 4);
    opcr = text("opcr");
    put(right, r++, label("Op Bal", opcr), opcr);
    opintdt = date("opintdt");
    opintpaid = text("opintpaid");
    lblOpint = label("Tot int paid upto dt", opintdt);
    right->addWidget(lblOpint, r, 0);
    right->addWidget(opintdt, r, 1);
    right->addWidget(opintpaid, r++, 2, 1, 2);
    group("opint", {lblOpint, opintdt, opintpaid});
    opintpaybl = text("opintpaybl");
    auto* lPaybl = label("Opening Interest Payable", opintpaybl);
    put(right, r++, lPaybl, opintpaybl);
    group("opintpaybl", {lPaybl, opintpaybl});
    opproduct = text("opproduct");
    auto* lProduct = label("Total Product ", opproduct);
    put(right, r++, lProduct, opproduct);
    group("opproduct", {lProduct, opproduct});
    inthd = bound(new controls::TsifCombo(s, this), d, "inthd");
    inthd->rowsource = introducerHeads;
    intacno = bound(new controls::SubNo(s, this), d, "intacno");
    // The head box is linked to its sub-account box, which therefore has to be created first; the
    // transfer pair below follows the same order.
    inthd->linkedchild = intacno;
    auto* lIntro = label("In\\<troducer's A/c Ref. ", inthd);
    right->addWidget(lIntro, r, 0);
    right->addWidget(inthd, r, 1, 1, 2);
    right->addWidget(intacno, r++, 3);
    intdnm = text("intdnm");
    intdnm->setMaxLength(50);
    right->addWidget(intdnm, r++, 1, 1, 3);
    transhead = bound(new controls::TsifCombo(s, this), d, "transhead");
    transhead->rowsource = transferHeads;
    transacno = bound(new controls::SubNo(s, this), d, "transacno");
    transhead->linkedchild = transacno;
    lblTransfer = label("   Periodically Tansfer Interest to :", transhead);
    right->addWidget(lblTransfer, r++, 0, 1, 4);
    right->addWidget(transhead, r, 1, 1, 2);
    right->addWidget(transacno, r++, 3);
    group("transfer", {lblTransfer, transhead, transacno});
    isjoint = tick("isjoint", "Joint a/c");
    citizen = tick("citizen", "Senior citizen");
    staff = tick("staff", "Staff");
    minor = tick("minor", "Minor ");
    inscvd = tick("inscvd", "Insurence covrd.");
    institution = tick("institution", "Institutions  A/c");
    right->addWidget(isjoint, r, 0);
    right->addWidget(citizen, r, 1);
    right->addWidget(staff, r++, 2, 1, 2);
    right->addWidget(minor, r, 0);
    right->addWidget(inscvd, r, 1);
    right->addWidget(institution, r++, 2, 1, 2);
    // The six ticks are part of this group, so a layout without an introducer also hides joint,
    // senior citizen, staff, minor, insurance and institution.
    group("introducer", {lIntro, inthd, intacno, intdnm, isjoint, citizen, staff, minor, inscvd,
                         institution});
    // From here the boxes for operation, remarks class and location are bound to the account row;
    // the remarks text after them goes back to the terms row.
    operate = items(list::Operation, e, "operate");
    operate->defaultitem = Value(item::OperatedDefault);
    operate->llimittolist = true;
    put(right, r++, label("A/c Operated:", operate), operate);
    clscode = bound(new controls::CodeCombo(s, this), e, "clscode");
    clscode->rowsource = remarkClasses;
    clscode->llimittolist = true;
    put(right, r++, label("Remark", clscode), clscode);
    location = bound(new controls::CodeCombo(s, this), e, "location");
    location->rowsource = controls::branchItems;
    location->llimittolist = true;
    location->defaultitem = Value(account::kHeadOffice);
    put(right, r++, label("Location", location), location);
    remarks = bound(new widgets::EditBox(this), d, "remarks");
    remarks->allowenter = true;
    remarks->setMaximumHeight(48);
    put(right, r++, label("Remarks", remarks), remarks);
    right->setRowStretch(r, 1);

    // Runs after every combo has its row source, default item and limit set. The element type is
    // spelled out because the combos are of different derived classes and a plain braced list
    // would not deduce a common one.
    for (auto* c : std::initializer_list<controls::CodeCombo*>{
             pigclid, openedby, sbtype, sbgroupsex, fldsprvsr, operate, clscode, location, inthd,
             transhead})
        c->Init();
    for (auto* b : {intrate, pnlint, intlamt, mntpay, matval, opcr, opintpaid, opintpaybl,
                    opproduct})
        b->setAlignment(Qt::AlignRight);
}

// Can be called again whenever the layout changes, since it sets each state outright and does not
// toggle it. Boxes that are in no group and not named here, such as the open date and the initial
// amount, stay as they are.
void TermsArea::apply(const TermsLayout& l)
{
    show("rate", l.rate);
    // A shown rate may still be closed to entry, so enabling is separate from showing.
    intrate->setEnabled(l.rateEnabled);
    show("penal", l.penal);
    show("intdt", l.intdt);
    show("mntpay", l.mntpay);
    show("period", l.period);
    lblPeriodHeading->setVisible(l.periodHeading);
    show("matval", l.matval);
    pfd->setVisible(l.pfd);
    chkisd->setVisible(l.chkisd);
    int2pr->setVisible(l.int2pr);
    show("opint", l.opintpaid);
    // The caption comes from the layout and is set even when its group is hidden, so it is right
    // as soon as the group is shown.
    lblOpint->setText(QString::fromStdString(l.opintCaption));
    show("opintpaybl", l.opintpaybl);
    show("opproduct", l.opproduct);
    show("collector", l.collector);
    show("transfer", l.transfer);
    lblTransfer->setText(QString::fromStdString(l.transferCaption));
    show("shg", l.shg);
    show("openedby", l.openedby);
    show("introducer", l.introducer);
}

}  // namespace vemora::deposits
