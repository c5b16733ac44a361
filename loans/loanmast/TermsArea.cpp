/*
 * Builds the two columns of terms boxes on the loan screen and ties each box to a field of the
 * record's edit copies. The constructor creates the boxes, places them row by row, gathers the
 * optional ones into named groups and then initialises the combos. apply afterwards shows or hides
 * those groups by the loan settings and the kind of loan. Most boxes edit the terms row, but some,
 * such as the purpose head and the location, edit the account row, so both buffers must outlive
 * the area.
 */
#include "loanmast/TermsArea.h"

#include "controls/RowSources.h"
#include "party/UpperCase.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace vemora::loans {

// Keeps a reference to the record for apply. The helpers below capture by reference, which is fine
// because they are used only while the constructor runs.
TermsArea::TermsArea(widgets::OurForm& form, LoanRecord& record, QWidget* parent)
    : FieldsArea(form, parent), m_r(record)
{
    Session& s = form.session();
    auto& l = record.eloan();
    auto& e = record.eacmast();
    auto [left, right] = columns();
    // A width of 0 sets no length limit, as for the rate and amount boxes.
    auto text = [&](forms::EditBuffer& b, const char* field, int width = 0) {
        auto* box = bound(new widgets::TextBox(this), b, field);
        if (width)
            box->setMaxLength(width);
        return box;
    };
    auto upper = [&](forms::EditBuffer& b, const char* field, int width) {
        auto* box = text(b, field, width);
        box->setValidator(new party::UpperCase(box));
        return box;
    };
    auto date = [&](const char* field) { return bound(new widgets::DateBox(this), l, field); };
    auto items = [&](int64_t list, forms::EditBuffer& b, const char* field) {
        return bound(new controls::AllMastCombo(s, list, this), b, field);
    };
    // Puts two boxes on one row: the second spans columns 2 and 3, which is why full-width
    // headings further down span four columns.
    auto pair = [](QGridLayout* g, int row, QWidget* caption, QWidget* a, QWidget* b) {
        g->addWidget(caption, row, 0);
        g->addWidget(a, row, 1);
        g->addWidget(b, row, 2, 1, 2);
    };

    // r is the next free row of the current column. A call with r++ closes its row, so a box
    // inserted between two others moves the later ones down by itself.
    int r = 0;
    intrate = text(l, "intrate");
    put(left, r++, label("Int.Rate ", intrate), intrate);
    pintrate = text(l, "pintrate");
    put(left, r++, label("Penal Int Rate", pintrate), pintrate);
    rintrate = text(l, "rintrate");
    auto* lRebate = label("Rebate Int Rate", rintrate);
    put(left, r++, lRebate, rintrate);
    // The caption belongs to the group as well as the box, otherwise it would stay behind when the
    // box is hidden. The name must match the one apply passes to show.
    group("rebate", {lRebate, rintrate});
    uintrate = text(l, "uintrate");
    auto* lUnused = label("Int Rate(Unused amt)", uintrate);
    put(left, r++, lUnused, uintrate);
    group("unused", {lUnused, uintrate});
    inttype = items(list::InterestType, l, "inttype");
    // The default matters here: the save refuses an interest type of 0, and the user cannot tab or
    // click into this box to choose one.
    inttype->defaultitem = Value(item::Simple);
    inttype->llimittolist = true;
    inttype->setFocusPolicy(Qt::NoFocus);  // read-only on this screen
    put(left, r++, label("Interest Type", inttype), inttype);
    sancdt = date("sancdt");
    bmrno = upper(e, "bmrno", 15);
    // One row over two buffers: the sanction date belongs to the terms row, the BMR number to the
    // account row.
    pair(left, r++, label("Sanc/BMR \\<Dt.", sancdt), sancdt, bmrno);
    bmrno->setPlaceholderText("BMR No");
    sancamt = text(l, "sancamt");
    put(left, r++, label("LoanSancAmt", sancamt), sancamt);
    issuedt = date("issuedt");
    emi = bound(new widgets::CheckBox("EMI ", this), l, "emi");
    pair(left, r++, label("Issue Dt", issuedt), issuedt, emi);
    lnterms = items(list::Terms, l, "lnterms");
    lnterms->llimittolist = true;
    put(left, r++, label("Terms", lnterms), lnterms);
    lncatg = items(list::Category, l, "lncatg");
    lncatg->llimittolist = true;
    put(left, r++, label("Category", lncatg), lncatg);
    shgtype = items(list::ShgType, l, "shgtype");
    // The default comes from the loan settings, unlike the fixed defaults of the other combos
    // here.
    shgtype->defaultitem = Value(record.settings().shgDefault);
    shgtype->askkannada = true;
    auto* lShg = label("SHG Type ", shgtype);
    put(left, r++, lShg, shgtype);
    groupsex = items(list::GroupSex, l, "groupsex");
    groupsex->llimittolist = true;
    auto* lSex = label("Sex (Group)", groupsex);
    put(left, r++, lSex, groupsex);
    group("shg", {lShg, shgtype, lSex, groupsex});
    purposeid = items(list::Purpose, e, "purposeid");
    purposeid->askkannada = true;
    left->addWidget(label("\\<Purpose Head & Details :", purposeid), r++, 0, 1, 4);
    put(left, r++, nullptr, purposeid);
    // The purpose is held in two places: the head chosen above goes to the account row, this free
    // text to the terms row.
    purpose = bound(new widgets::EditBox(this), l, "purpose");
    purpose->setMaximumHeight(44);
    purpose->uppercase = true;
    put(left, r++, nullptr, purpose);
    // r is now the first unused row. Giving it the stretch lets it take the spare height, so the
    // filled rows stay together at the top.
    left->setRowStretch(r, 1);

    r = 0;
    arbdt = date("arbdt");
    arbno = upper(l, "arbno", 30);
    pair(right, r++, label("Ar\\<bitrantion. Dt./No", arbdt), arbdt, arbno);
    decreedt = date("decreedt");
    decreeno = upper(l, "decreeno", 30);
    pair(right, r++, label("Decree Dt./No.", decreedt), decreedt, decreeno);
    epdt = date("epdt");
    epno = upper(l, "epno", 30);
    pair(right, r++, label("EP's Dt./No", epdt), epdt, epno);
    // A plain heading without a box of its own; it is listed in the cheque group below so that it
    // disappears with the cheque boxes.
    auto* lCheque = new QLabel("Cheque Discount Loan (Cheque Details)", this);
    right->addWidget(lCheque, r++, 0, 1, 4);
    cdlcqno = upper(l, "cdlcqno", 20);
    auto* lCqno = label("Cheque No.:", cdlcqno);
    put(right, r++, lCqno, cdlcqno);
    cdlcqdt = date("cdlcqdt");
    auto* lCqdt = label("Cheque Dt.:", cdlcqdt);
    put(right, r++, lCqdt, cdlcqdt);
    cdlcqamt = text(l, "cdlcqamt");
    auto* lCqamt = label("Cheque Amt.:", cdlcqamt);
    put(right, r++, lCqamt, cdlcqamt);
    group("cheque", {lCheque, lCqno, cdlcqno, lCqdt, cdlcqdt, lCqamt, cdlcqamt});
    dachead = bound(new controls::TsifCombo(s, this), l, "dachead");
    dachead->rowsource = [](Session& ses) {
        return controls::acmastHeads(ses, {.supergrp = 50});
    };
    // This box does not go through bound(), so naming, binding and adopting are done step by step.
    // The inner actor is what gets adopted, validated and linked to the head combo, not the
    // wrapper.
    dacno = new controls::TextBound(s, this);
    dacno->setObjectName("dacno");
    dacno->bind(&l, "dacno");
    adopt(dacno->actor);
    dacno->actor->setValidator(new party::UpperCase(dacno->actor));
    dachead->linkedchild = dacno->actor;
    right->addWidget(label("Oth\\<er A/C  Ref. if any ", dachead), r++, 0, 1, 4);
    // r is not advanced here, because the number box added next shares the row in column 3.
    right->addWidget(dachead, r, 0, 1, 3);
    auto* acno = new QHBoxLayout;
    acno->addWidget(new QLabel("Acno", this));
    acno->addWidget(dacno);
    right->addLayout(acno, r++, 3);
    inthd = bound(new controls::TsifCombo(s, this), l, "inthd");
    inthd->rowsource = [](Session& ses) {
        return controls::acmastHeads(ses, {.withSubAccounts = true});
    };
    intacno = bound(new controls::SubNo(s, this), l, "intacno");
    intacno->setValidator(new party::UpperCase(intacno));
    inthd->linkedchild = intacno;
    // Caption, head and number share one row, so only the last of the three calls advances r.
    right->addWidget(label("Introducer's", inthd), r, 0);
    right->addWidget(inthd, r, 1, 1, 2);
    right->addWidget(intacno, r++, 3);
    opintupto = date("opintupto");
    put(right, r++, label("Op.Int Rvd. Upto (\\<J)", opintupto), opintupto);
    lnsource = items(list::FundSource, e, "lnsource");
    lnsource->llimittolist = true;
    lnsource->defaultitem = Value(item::OwnFund);
    put(right, r++, label("So\\<urce", lnsource), lnsource);
    location = bound(new controls::CodeCombo(s, this), e, "location");
    location->rowsource = controls::branchItems;
    location->llimittolist = true;
    // The same value that the save writes when the location is still 0.
    location->defaultitem = Value(account::kHeadOffice);
    put(right, r++, label("Location", location), location);
    clscode = bound(new controls::CodeCombo(s, this), e, "clscode");
    clscode->rowsource = [](Session& ses) {
        return controls::allmastItems(ses, list::RemarksClass);
    };
    clscode->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
    put(right, r++, label("Remark", clscode), clscode);
    right->setRowStretch(r, 1);

    // Runs after the row sources, defaults and links above are set. A combo added to this area
    // needs an entry here too. The list type is spelled out because the pointers are of different
    // combo classes, from which a bare braced list could not deduce one type.
    for (auto* c : std::initializer_list<controls::CodeCombo*>{
             inttype, lnterms, lncatg, shgtype, groupsex, purposeid, dachead, inthd, lnsource,
             location, clscode})
        c->Init();
    for (auto* b : {intrate, pintrate, rintrate, uintrate, sancamt, cdlcqamt})
        b->setAlignment(Qt::AlignRight);
    purpose->setObjectName("purpose");
}

// The constructor does not call this, so the owner must, and again when the kind of loan or the
// settings change. Three groups follow the settings; the cheque boxes follow the kind alone.
void TermsArea::apply()
{
    const LoanSettings& set = m_r.settings();
    show("rebate", set.rebate);
    show("unused", set.unused);
    show("shg", set.shgBoxes);
    show("cheque", m_r.kind() == kind::ChequeDiscount);
}

}  // namespace vemora::loans
