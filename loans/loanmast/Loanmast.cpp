#include "loanmast/Loanmast.h"

#include "finders/SubList.h"
#include "party/KAddress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vemora::loans {

const char* const kNotALoanHead =
    " Invalid parameter ! ( Not belongs to Loan-assets/loan borrowings ) ";

namespace {

bool hidden(Need n) { return n == Need::Hidden; }

}  // namespace

Loanmast::Loanmast(Session& s, const account::AccountOpening& opening, LoanDialogs dialogs,
                   QWidget* parent)
    : AccountMaster(s, m_rec, parent),
      m_rec(workspace()),
      m_rules(m_rec),
      m_dialogs(std::move(dialogs))
{
    m_rec.start(opening.head);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 4, 6, 4);
    box->setSpacing(3);
    box->addWidget(buildHeader(this, "Photo ID (Loan)"));

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* partyColumn = new QVBoxLayout;
    partyColumn->addWidget(buildParty(body, party::Master::Loan));
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             party->mobile, party->email, party->age, party->dob, party->ocuptionid,
             party->mcastname, party->mgroupname})
        hidePartyBox(b);
    partyColumn->addWidget(buildPictures(body, photos::Master::Loan));
    partyColumn->addStretch();
    columns->addLayout(partyColumn, 5);
    terms = new TermsArea(*this, m_rec, body);
    terms->apply();
    columns->addWidget(terms, 8);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(body);
    box->addWidget(scroll, 1);

    box->addWidget(buildButtons(this));
    box->addWidget(buildUsers(this));
    box->addWidget(buildToolbar(LoanRecord::toolbarConfig(m_rec.settings().goldbashe), this));
    btns->cmdAdd->setDefault(false);
    disconnect(btns->cmdAdd, &QPushButton::clicked, btns, &widgets::TxtBtns::add);
    connect(btns->cmdAdd, &QPushButton::clicked, this, &Loanmast::clickAdd);
    wireTerms();

    // where a caption clashes with one of the shared parts, the button takes the next free
    // letter of its caption
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             cmdRemarks, cmdGold, cmdRepay, cmdNominee, pictures->cmdFourth})
        yieldAccessKey(b);
    startOn(opening);
    resize(1340, 740);
}

Loanmast::~Loanmast()
{
    hide();
}

std::vector<Loanmast::Detail> Loanmast::details() const
{
    return {{cmdSurity, "VSURITY", dialog::Sureties},
            {cmdAddMember, "VADDMEMBER", dialog::JointMembers},
            {cmdGold, "VGLDLOAN", dialog::Gold},
            {cmdNsc, "VNSC", dialog::Certificates},
            {cmdDeposit, "VCLOAN", dialog::Liens},
            {cmdRemarks, "REMARKS", dialog::Remarks},
            {cmdNominee, "VNOMINEE", dialog::Nominees},
            {cmdLand, "VLAND",
             m_rec.settings().landformat ? dialog::LandBoundaries : dialog::Land}};
}

QWidget* Loanmast::buildButtons(QWidget* parent)
{
    const LoanSettings& set = m_rec.settings();
    const Requirements& n = set.need;
    auto* w = new QWidget(parent);
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    cmdSurity = detailButton("cmdSurity", "Suri\\<ty Details", w);
    cmdAddMember = detailButton("cmdAddMember", "Additi\\<onal Members", w);
    cmdGold = detailButton("cmdGold", "\\<Gold/Product Details", w);
    cmdNsc = detailButton("cmdNsc", "NSC Leaned Deta\\<ils", w);
    cmdDeposit = detailButton("cmdDeposit", "Deposit Leaned Details", w);
    cmdRemarks = detailButton("cmdRemarks", "Other Se\\<curity & Remar\\<ks", w);
    cmdNominee = detailButton("cmdNominee", "\\<Nominee Details", w);
    cmdLand = detailButton("cmdLand", "Land Pledged details-\\<Z", w);
    cmdRepay = detailButton("cmdRepay",
                            limitKind(m_rec.kind()) ? "Repay\\<mentShdl/Renewal"
                                                    : "Repay\\<ment Shedule",
                            w);
    cmdFlatInt = detailButton("cmdFlatInt", "\\<Flat Int Shedule", w);
    cmdKannada = detailButton("cmdKannada", "\\<Kannada Address", w);
    cmdKannada->setFocusPolicy(Qt::ClickFocus);  // reached by the focus rules, not by Tab

    cmdSurity->setVisible(!hidden(n.suridetails));
    cmdAddMember->setVisible(!hidden(n.addmemdetails));
    cmdGold->setVisible(!hidden(n.jldetails));
    cmdNsc->setVisible(!set.boats && !hidden(n.nscdetails));
    cmdDeposit->setVisible(!hidden(n.depodetails));
    cmdRemarks->setVisible(!hidden(n.othsecudetails));
    cmdNominee->setVisible(!hidden(n.nomineedetails));
    cmdLand->setVisible(!hidden(n.landdetails));
    cmdFlatInt->setVisible(set.flat);

    int col = 0;
    for (const Detail& d : details()) {
        grid->addWidget(d.button, col / 5, col % 5);
        ++col;
        if (!m_dialogs.has(d.dialog)) {
            d.button->setEnabled(false);
            d.button->setToolTip(QString::fromStdString(notThere(d.dialog)));
        }
        connect(d.button, &QPushButton::clicked, this, [this, view = d.view] {
            openDetail(db::lower(view));
        });
    }
    grid->addWidget(cmdRepay, 1, 3);
    grid->addWidget(cmdFlatInt, 1, 4);
    grid->addWidget(cmdKannada, 0, 5);
    for (auto [b, name] : {std::pair{cmdRepay, dialog::Repayment},
                           std::pair{cmdFlatInt, dialog::FlatInterest}})
        if (!m_dialogs.has(name)) {
            b->setEnabled(false);
            b->setToolTip(QString::fromStdString(notThere(name)));
        }
    connect(cmdRepay, &QPushButton::clicked, this, &Loanmast::repaymentSchedule);
    connect(cmdFlatInt, &QPushButton::clicked, this, &Loanmast::flatSchedule);
    connect(cmdKannada, &QPushButton::clicked, this, &Loanmast::kannadaAddress);
    return w;
}

void Loanmast::wireTerms()
{
    auto pick = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, true, this);
    };
    terms->dacno->actor->onNotFound = pick;
    terms->dacno->actor->usermethod = [this] { otherDepositLeft(); };
    terms->intacno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    connect(terms->intacno, &controls::SubNo::programmaticChange, this, [this] {
        if (editmode)
            m_rules.introducerLeft();
    });
    connect(terms->shgtype, &controls::CodeCombo::valueChanged, this, [this] {
        if (!editmode)
            return;
        m_rules.shgTypeLeft();
        redraw();
    });
    connect(terms->lnterms, &controls::CodeCombo::valueChanged, this, [this] {
        if (editmode)
            m_rules.termChosen(terms->lnterms->currentText().toStdString());
    });
    connect(party->name, &QLineEdit::editingFinished, this, [this] {
        if (!editmode)
            return;
        party->name->setText(party->name->text().trimmed());
        party->name->writeToBuffer();
    });
}

void Loanmast::redraw()
{
    terms->redraw();
    for (auto* b : boundControls())
        if (b->buffer() == &m_rec.eacmast() || b->buffer() == &m_rec.ekacmast())
            b->readFromBuffer();
}

void Loanmast::screenRefresh()
{
    AccountMaster::screenRefresh();
    if (!terms)
        return;
    bool editing = bar().editmode();
    bool locked = m_rules.rateLocked(editing, bar().addmode());
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             terms->intrate, terms->pintrate, terms->rintrate})
        b->setEditable(editing && !locked);
    terms->inttype->setEditable(false);
    terms->dacno->actor->setEditable(editing && m_rec.hasTerms()
                                     && m_rec.term("dachead").toInt() != 0);
}

void Loanmast::navrefreshed()
{
    cmdbold();
    if (lblClosed)
        lblClosed->setVisible(m_rec.closed());
}

const char* Loanmast::repaymentView() const
{
    return m_rec.settings().limitSchedule ? view::Limits : view::Repayments;
}

void Loanmast::cmdbold(const std::string& which)
{
    std::vector<std::pair<QPushButton*, std::string>> buttons;
    for (const Detail& d : details())
        buttons.emplace_back(d.button, d.view);
    buttons.emplace_back(cmdRepay, repaymentView());
    buttons.emplace_back(cmdFlatInt, view::FlatInterest);
    for (const auto& [b, v] : buttons) {
        if (!which.empty() && db::lower(which) != db::lower(v))
            continue;
        if (auto filled = m_rec.detailFilled(v))
            setBold(b, *filled);
    }
}

void Loanmast::takeTyped()
{
    if (bar().editmode())  // a dialog opened by its access key leaves the box unfinished
        for (widgets::Bound* b : boundControls())
            b->writeToBuffer();
}

void Loanmast::openDetail(const std::string& detail)
{
    takeTyped();
    if (detail == kScheduleButton) {
        repaymentSchedule();
        return;
    }
    for (const Detail& d : details()) {
        if (db::lower(d.view) != detail)
            continue;
        m_dialogs.open(d.dialog, {m_rec, !bar().editmode(), this});
        cmdbold(d.view);
        redraw();
        if (d.button == cmdRemarks || d.button == cmdNominee || d.button == cmdLand)
            btns->cmdAdd->setFocus();
        return;
    }
}

void Loanmast::scheduleClosed()
{
    if (bar().addmode())
        btns->cmdAdd->setFocus();
    else if (bar().editmode())
        focusField("arbdt");
}

void Loanmast::repaymentSchedule()
{
    takeTyped();
    m_dialogs.open(dialog::Repayment, {m_rec, !bar().editmode(), this});
    cmdbold(repaymentView());
    redraw();
    scheduleClosed();
}

void Loanmast::flatSchedule()
{
    takeTyped();
    m_dialogs.open(dialog::FlatInterest, {m_rec, !bar().editmode(), this});
    cmdbold(view::FlatInterest);
    scheduleClosed();
}

void Loanmast::kannadaAddress()
{
    if (!bar().editmode())
        return;
    party::kaddress(workspace(), m_rec.head().name, this);
    focusField("mcastid");
}

void Loanmast::otherDepositLeft()
{
    if (!editmode || !m_rec.hasTerms() || m_rec.term("dachead").toInt() == 0)
        return;
    if (terms->dacno->actor->isReadOnly())
        return;
    std::string focus = m_rules.otherDepositTaken(terms->dacno->actor->rcode);
    if (m_rec.term("dacno").toInt() == 0)
        terms->dacno->actor->clearAccount();
    redraw();
    applyOwnAddress();
    if (!focus.empty())
        focusField(focus);
}

void Loanmast::clickAdd()
{
    m_openAfter.clear();
    btns->add();
    screenRefresh();
    if (m_openAfter == kScheduleButton) {
        m_openAfter.clear();
        cmdRepay->setFocus();
        repaymentSchedule();
    }
}

void Loanmast::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE") {
        if (!bar().editmode())
            return;  // Add: a new account follows
        SaveInput in{numberAnswer(), txtaccount->text().trimmed().isEmpty(),
                     [this](const std::string& detail) { openDetail(detail); }};
        party->storePlaceNames();
        SaveOutcome out = beforeSave(m_rec, m_rules, in, bar().addmode());
        redraw();
        if (!out.go) {
            bar().mdodefaultok = false;
            m_openAfter = out.openAfter;
            focusField(out.focus);
        }
        return;
    }
    if (phase == "ADDORSAVEAFTER" && bar().addmode()) {
        m_rec.addStarted();
        txtmno->actor->clearAccount();
        cmdbold();
        redraw();
        screenRefresh();
        focusField("account");
    }
}

void Loanmast::insave(db::Connection& conn)
{
    AccountMaster::insave(conn);
    m_rec.settleSchedules(conn);
}

bool Loanmast::requery(const forms::ChildSpec& child, forms::EditBuffer& rows, const Value& key)
{
    return m_rec.requery(child, rows, key);
}

bool Loanmast::mayDelete()
{
    std::string refusal = m_rec.deleteRefusal();
    if (refusal.empty())
        return true;
    session().msgbox(refusal, mb::IconExclamation, kSaveTitle);
    return false;
}

void Loanmast::editStarted()
{
    applyOwnAddress();
}

void Loanmast::focusField(const std::string& field)
{
    if (field == kScheduleButton) {
        cmdRepay->setFocus();
        return;
    }
    if (terms)
        if (widgets::Bound* b = terms->control(field)) {
            b->widget()->setFocus();
            return;
        }
    AccountMaster::focusField(field);
}

void Loanmast::leave(widgets::Bound* box)
{
    if (!editmode || !m_rec.hasTerms())
        return;
    auto* line = qobject_cast<QLineEdit*>(box->widget());
    if (line && line->isReadOnly())
        return;
    box->writeToBuffer();
    const std::string f = box->field();
    if (f == "sancdt")
        m_rules.sanctionDateLeft();
    else if (f == "issuedt")
        m_rules.issueDateLeft();
    else if (f == "intrate")
        m_rules.rateCheck(false);  // warns of a rate outside 0 to 99; the save shows the text
    else if (f == "inthd" && m_rec.term("inthd").toInt() == 0)
        terms->intacno->clearAccount();
    else if (f == "dachead")
        screenRefresh();
    else {
        if (dynamic_cast<widgets::TextBox*>(box))
            box->readFromBuffer();  // shown as stored: an amount with its decimals
        return;
    }
    redraw();
}

bool Loanmast::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this || !terms)
        return AccountMaster::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        bool onward = enter || key->key() == Qt::Key_Tab;
        bool phone = boxHolding({party->phone}, watched);
        bool own = boxHolding({party->expand}, watched);
        if (editmode && onward && (phone || own)) {
            if (phone)
                party->phone->writeToBuffer();
            if (m_rec.settings().focustokan) {
                cmdKannada->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (phone) {
                party->mcastid->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn: {
        auto* focus = static_cast<QFocusEvent*>(e);
        widgets::Bound* b = boxHolding(terms->controls(), watched);
        bool arriving = focus->reason() != Qt::PopupFocusReason
                        && focus->reason() != Qt::ActiveWindowFocusReason
                        && focus->reason() != Qt::OtherFocusReason;
        if (b && arriving && !m_rules.mayEnter(b->field(), editmode, addmode)) {
            b->readFromBuffer();
            passOn(focus);
            return false;
        }
        if (b == terms->intacno)
            terms->intacno->searchprefix = m_rec.hasTerms() ? m_rec.term("inthd").toInt() : 0;
        if (b == terms->dacno->actor)
            terms->dacno->setSearchprefix(m_rec.hasTerms() ? m_rec.term("dachead").toInt() : 0);
        break;
    }
    case QEvent::FocusOut: {
        widgets::Bound* b = boxHolding(terms->controls(), watched);
        if (b && watched == b->widget())
            leave(b);
        break;
    }
    default: break;
    }
    return AccountMaster::eventFilter(watched, e);
}

Loanmast* openLoanmast(Session& s, const Value& code, LoanDialogs dialogs, QWidget* parent)
{
    auto opening = account::resolveAccountOpening(s, code);
    if (!opening) {
        s.msgbox(account::kHeadNotSelected);
        return nullptr;
    }
    const int64_t sg = opening->head.supergrp;
    if (sg != kLoansGiven && sg != kBorrowings) {
        s.msgbox(kNotALoanHead);
        return nullptr;
    }
    return new Loanmast(s, *opening, std::move(dialogs), parent);
}

}  // namespace vemora::loans
