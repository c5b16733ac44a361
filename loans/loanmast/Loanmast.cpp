/*
 * Runs the loan master's window: it lays out the shared account parts beside the terms column,
 * opens the detail and schedule dialogs, and steers focus and saving. Typed values go from a box
 * into the workspace buffers, the rules and the record work on those buffers, and redraw() brings
 * the result back to the boxes. A value still standing only in a box must therefore be written
 * before a rule or dialog runs. The shared toolbar calls back through addorsave(), insave() and
 * requery(), while eventFilter() applies the rules on entering and leaving boxes.
 */
#include "loanmast/Loanmast.h"

#include "finders/SubList.h"
#include "loanmast/LoanButtons.h"
#include "party/KAddress.h"
#include "schedules/ScheduleButtons.h"
#include "securities/BondChoices.h"
#include "types/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vemora::loans {

namespace {
constexpr int64_t kLeftOutMemberHead = 1231;  // not offered as a borrower's member head
}  // namespace

const char* const kNotALoanHead =
    " Invalid parameter ! ( Not belongs to Loan-assets/loan borrowings ) ";

// The base constructor runs before the members, so it can only bind the reference to m_rec, not
// use it. m_rec then needs the base's workspace(), and m_rules needs a finished m_rec, so m_rec
// has to be declared ahead of m_rules.
Loanmast::Loanmast(Session& s, const account::AccountOpening& opening, LoanDialogs dialogs,
                   QWidget* parent)
    : AccountMaster(s, m_rec, parent),
      m_rec(workspace()),
      m_rules(m_rec),
      m_dialogs(std::move(dialogs))
{
    // This comes before any widget is built: the button plan, the terms column, the bond choices
    // and the toolbar configuration all depend on the head and settings fixed here.
    m_rec.start(opening.head);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 4, 6, 4);
    box->setSpacing(3);
    box->addWidget(buildHeader(this, "Photo ID (Loan)"));
    // The row source is replaced before Init() so that the list is filled without the left-out
    // head.
    cboMemHead->rowsource = [](Session& ss) {
        return account::memberHeads(ss, kLeftOutMemberHead);
    };
    cboMemHead->Init();

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* partyColumn = new QVBoxLayout;
    partyColumn->addWidget(buildParty(body, party::Master::Loan));
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             party->mobile, party->email, party->age, party->dob, party->ocuptionid,
             party->mcastname, party->mgroupname})
        hidePartyBox(b);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(buildPictures(body, photos::Master::Loan), 1);
    cmdPhotoId = new QPushButton("ID", body);
    cmdPhotoId->setObjectName("cmdPhotoId");
    cmdPhotoId->setAutoDefault(false);
    cmdPhotoId->setFocusPolicy(Qt::ClickFocus);
    connect(cmdPhotoId, &QPushButton::clicked, this, &Loanmast::showPhotoRef);
    pictureRow->addWidget(cmdPhotoId, 0, Qt::AlignTop);
    partyColumn->addLayout(pictureRow);
    partyColumn->addStretch();
    columns->addLayout(partyColumn, 5);
    terms = new TermsArea(*this, m_rec, body);
    terms->apply();
    columns->addWidget(terms, 8);
    // The scroll area takes no focus itself, so Tab passes straight to the boxes inside it.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(body);
    box->addWidget(scroll, 1);

    box->addWidget(buildButtons(this));
    box->addWidget(buildUsers(this));
    bonds = new securities::BondChoices(s, m_rec.kind(), this);
    box->addWidget(bonds);
    box->addWidget(buildToolbar(LoanRecord::toolbarConfig(m_rec.settings().goldbashe), this));
    // The printer is hooked up only when the bond choices have something to print. With no account
    // on screen it is given account 0, along with the member number as it stands in the box.
    if (bonds->prints())
        btns->printer = [this] {
            bonds->print(m_rec.hasRow() ? m_rec.eacmast().get("accode").toInt() : 0,
                         txtmno->actor->text().trimmed().toStdString());
        };
    btns->cmdAdd->setDefault(false);
    // The button's direct link to TxtBtns::add is cut because clickAdd() calls add() itself and
    // has work to do before and after it. With both links in place one click would add or save
    // twice.
    disconnect(btns->cmdAdd, &QPushButton::clicked, btns, &widgets::TxtBtns::add);
    connect(btns->cmdAdd, &QPushButton::clicked, this, &Loanmast::clickAdd);
    // Tab order: the party block (the sex before the phone, which leads to the caste), then
    // the category (where the member number leads), the rates, the sanction and the rest of
    // the terms column
    QWidget::setTabOrder(party->add5, party->sex);
    QWidget::setTabOrder(party->sex, party->phone);
    const std::initializer_list<QWidget*> termsOrder = {
        party->expand,   terms->lncatg,  terms->intrate, terms->pintrate,  terms->rintrate,
        terms->uintrate, terms->sancdt,  terms->bmrno,   terms->sancamt,   terms->issuedt,
        terms->emi,      terms->lnterms, terms->shgtype, terms->groupsex,  terms->purposeid,
        terms->purpose};
    // setTabOrder links one pair at a time, so the 16 boxes take 15 calls, each starting from the
    // box where the previous one ended. A box put into the list is linked to both neighbours by
    // its position alone.
    for (auto it = termsOrder.begin(); it + 1 != termsOrder.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
    wireTerms();

    // where a caption clashes with one of the shared parts, the button takes the next free
    // letter of its caption
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             cmdRemarks, cmdGold, cmdRepay, cmdNominee, cmdBoatDetail, CmdCropDetails,
             cmdaddtoopbal, cmdLedger, pictures->cmdFourth})
        yieldAccessKey(b);
    // The first account is loaded last, when the controls it fills and the connections that react
    // to it are in place.
    startOn(opening);
    resize(1340, 740);
}

// Hiding here lets the events it raises run while this class's members and overrides still exist;
// once the base destructor has begun, virtual calls no longer reach them.
Loanmast::~Loanmast()
{
    hide();
}

// The order is also the button layout in buildButtons(), which counts slots along this list. The
// entries copy the button pointers, so the list is right only after those buttons have been
// created. View names are in capitals here and are lowered before each comparison.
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
             m_rec.settings().landformat ? dialog::LandBoundaries : dialog::Land},
            {cmdBoatDetail, "VBOATTRAN", dialog::Boats},
            {CmdCropDetails, "VCROPDET", dialog::Crops}};
}

// Both the check for a missing screen and the opening of it take the name from here, so the button
// cannot be enabled for one register and open the other.
const char* Loanmast::standingScreen() const
{
    return m_rec.settings().standinsnew ? screen::StandingInstructionsNew
                                        : screen::StandingInstructions;
}

QWidget* Loanmast::buildButtons(QWidget* parent)
{
    // The plan alone decides which buttons are shown; a button whose dialog or screen is missing
    // stays in its place but is disabled, with a tooltip giving the reason.
    const ButtonPlan plan = planButtons(m_rec.settings(), m_rec.kind(), m_rec.supergrp());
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
    cmdBoatDetail = detailButton("cmdBoatDetail", "Bo\\<at Details", w);
    CmdCropDetails = detailButton("CmdCropDetails", "\\<Crop Details", w);
    cmdRepay = detailButton("cmdRepay", QString::fromStdString(plan.repayCaption), w);
    cmdFlatInt = detailButton("cmdFlatInt", "\\<Flat Int Shedule", w);
    cmdKannada = detailButton("cmdKannada", "\\<Kannada Address", w);
    cmdKannada->setFocusPolicy(Qt::ClickFocus);  // reached by the focus rules, not by Tab
    cmdStanding = detailButton("cmdStanding", "Standing Instruction", w);
    cmdaddtoopbal = detailButton("cmdaddtoopbal", "Op.Bal Screen \\<Q", w);
    cmdLedger = detailButton("cmdledger", "Ledge\\<R", w);

    cmdSurity->setVisible(plan.surity);
    cmdAddMember->setVisible(plan.addMember);
    cmdGold->setVisible(plan.gold);
    cmdNsc->setVisible(plan.nsc);
    cmdDeposit->setVisible(plan.deposit);
    cmdRemarks->setVisible(plan.remarks);
    cmdNominee->setVisible(plan.nominee);
    cmdLand->setVisible(plan.land);
    cmdBoatDetail->setVisible(plan.boats);
    CmdCropDetails->setVisible(plan.crops);
    cmdFlatInt->setVisible(plan.flat);
    cmdStanding->setVisible(plan.standing);
    cmdaddtoopbal->setVisible(plan.openingBalance);
    // Set before the check for missing screens further down, which only ever disables; in the
    // reverse order the plan could enable the button again without a screen behind it.
    cmdLedger->setEnabled(plan.ledger);

    auto missing = [](QPushButton* b, const std::string& name, const char* what) {
        b->setEnabled(false);
        b->setToolTip(QString::fromStdString(notThere(name, what)));
    };
    // Five slots make a row: the land button, third from the start of the second row, has slot 7
    // and lands in row 1, column 2. Nominees and land follow the remarks from slot 5, and crops
    // follows boats at 11. The buttons added after the loop use fixed cells, so a new detail must
    // not run into those.
    int slot = 0;
    for (const Detail& d : details()) {
        if (d.button == cmdRemarks)
            slot = 5;  // the second row
        else if (d.button == cmdBoatDetail)
            slot = 10;  // the third
        grid->addWidget(d.button, slot / 5, slot % 5);
        ++slot;
        if (!m_dialogs.has(d.dialog))
            missing(d.button, d.dialog, "dialog");
        // The view is captured by value because d refers into a temporary list that is gone when
        // the loop ends.
        connect(d.button, &QPushButton::clicked, this, [this, view = d.view] {
            openDetail(db::lower(view));
        });
    }
    grid->addWidget(cmdRepay, 1, 3);
    grid->addWidget(cmdFlatInt, 1, 4);
    grid->addWidget(cmdKannada, 0, 5);
    grid->addWidget(cmdStanding, 2, 2);
    grid->addWidget(cmdaddtoopbal, 2, 3);
    grid->addWidget(cmdLedger, 2, 4);
    for (auto [b, name] : {std::pair{cmdRepay, dialog::Repayment},
                           std::pair{cmdFlatInt, dialog::FlatInterest}})
        if (!m_dialogs.has(name))
            missing(b, name, "dialog");
    for (auto [b, name] : {std::pair{cmdStanding, standingScreen()},
                           std::pair{cmdaddtoopbal, screen::OpeningBalance},
                           std::pair{cmdLedger, screen::LedgerCard}})
        if (!m_dialogs.hasScreen(name))
            missing(b, name, "screen");
    connect(cmdRepay, &QPushButton::clicked, this, &Loanmast::repaymentSchedule);
    connect(cmdFlatInt, &QPushButton::clicked, this, &Loanmast::flatSchedule);
    connect(cmdKannada, &QPushButton::clicked, this, &Loanmast::kannadaAddress);
    connect(cmdStanding, &QPushButton::clicked, this, &Loanmast::standingInstructions);
    connect(cmdaddtoopbal, &QPushButton::clicked, this, &Loanmast::openingBalance);
    connect(cmdLedger, &QPushButton::clicked, this, &Loanmast::ledgerCard);
    return w;
}

void Loanmast::showPhotoRef()
{
    if (m_rec.hasRow())
        session().note(photoRefNotice(m_rec.eacmast().get("accode").toInt(),
                                      m_rec.eacmast().get("mno").toInt()));
}

void Loanmast::standingInstructions()
{
    m_dialogs.openScreen(standingScreen(), {0, 0, {}, {}, this});
}

void Loanmast::openingBalance()
{
    if (!m_rec.hasRow())
        return;
    const int64_t account = m_rec.eacmast().get("accode").toInt();
    // A refusal ends the call either way; `passing` only chooses between a note and a message box
    // that has to be answered.
    if (auto refusal = openingBalanceRefusal(session(), account, bar().editmode())) {
        if (refusal->passing)
            session().note(refusal->text);
        else
            session().msgbox(refusal->text);
        return;
    }
    const int64_t location = m_rec.eacmast().get("location").toInt();
    // Without a terms row the interest date goes over as an empty Date.
    m_dialogs.openScreen(screen::OpeningBalance,
                         {account, location, branchBooksBegin(session(), location),
                          m_rec.hasTerms() ? m_rec.term("opintupto").toDate() : Date(), this});
    btns->cmdAdd->setFocus();
}

void Loanmast::ledgerCard()
{
    // An account still being added is skipped, as is an empty screen.
    if (bar().addmode() || !m_rec.hasRow())
        return;
    m_dialogs.openScreen(screen::LedgerCard,
                         {m_rec.eacmast().get("accode").toInt(), 0, {}, {}, this});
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
    // This signal stands for changes made to the number by the program; outside editing the rule
    // is held back so that merely showing an account does not alter its row.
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
    // Once a copied name has brought a member number with it, the focus skips to the loan
    // category; without one the clerk goes on to mcastid.
    connect(party, &party::PartyBlock::sameNameCopied, this, [this] {
        if (m_rec.eacmast().get("mno").toInt() != 0)
            terms->lncatg->setFocus(Qt::TabFocusReason);
        else
            party->mcastid->setFocus(Qt::TabFocusReason);
    });
    connect(party->name, &QLineEdit::editingFinished, this, [this] {
        if (!editmode)
            return;
        // setText changes only the box, so the trimmed name is written to the buffer explicitly;
        // otherwise the next redraw could bring the untrimmed one back.
        party->name->setText(party->name->text().trimmed());
        party->name->writeToBuffer();
    });
}

// Reads the buffers back into the boxes and so overwrites anything typed but not yet written.
// Outside the terms column only boxes bound to the account row or its Kannada twin are read again.
void Loanmast::redraw()
{
    terms->redraw();
    for (auto* b : boundControls())
        if (b->buffer() == &m_rec.eacmast() || b->buffer() == &m_rec.ekacmast())
            b->readFromBuffer();
}

// The base goes first so that the settings made here stand over its general ones. Rates need
// editing mode and no rate lock, the interest type is never typed, and the other deposit's number
// opens only once its head is set.
void Loanmast::screenRefresh()
{
    AccountMaster::screenRefresh();
    // Until the constructor has built the terms column there is nothing further to refresh.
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

// An empty name refreshes every button, a given one only its own, in either letter case: after the
// land dialog "VLAND" matches "vland" and the rest are left alone. A name the record does not know
// as a detail gives no answer, and that button keeps its weight.
void Loanmast::cmdbold(const std::string& which)
{
    auto named = [&](const std::string& v) { return which.empty() || db::lower(which) == v; };
    for (const Detail& d : details())
        if (named(db::lower(d.view)))
            if (auto filled = m_rec.detailFilled(d.view))
                setBold(d.button, *filled);
    // The repayment button stands for different views depending on the account, so the view is
    // worked out afresh from the workspace each time.
    const auto repayment = schedules::repaymentDialogFor(workspace());
    if (named(schedules::repaymentView(repayment)))
        setBold(cmdRepay, schedules::repaymentBold(workspace(), repayment));
    if (named(view::FlatInterest))
        setBold(cmdFlatInt, schedules::flatBold(workspace()));
}

void Loanmast::takeTyped()
{
    if (bar().editmode())  // a dialog opened by its access key leaves the box unfinished
        for (widgets::Bound* b : boundControls())
            b->writeToBuffer();
}

// Serves the detail buttons and also the save checks, which call it through SaveInput; that is why
// the schedule button's name is accepted here too. A name found nowhere in the list does nothing.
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
        // Rows are prepared before the dialog opens, so that it finds the empty row to type into.
        // The second value passed to the dialog is true when the account is only being viewed.
        m_rec.prepareDetail(detail, bar().editmode());
        m_dialogs.open(d.dialog, {m_rec, !bar().editmode(), this});
        cmdbold(d.view);
        redraw();
        // After remarks or nominees the focus goes on to the save button, and after land as well
        // unless the clerk left with the Up key. Other details leave the focus where it is.
        const bool toSave = d.button == cmdRemarks || d.button == cmdNominee
                            || (d.button == cmdLand && lastKey() != Qt::Key_Up);
        if (toSave)
            btns->cmdAdd->setFocus();
        return;
    }
}

void Loanmast::scheduleClosed()
{
    if (lastKey() == Qt::Key_Up)
        return;  // the focus stays where the dialog left it
    // Add mode is tested first because editing mode holds during an add too. When the account is
    // only being viewed the focus is not moved.
    if (bar().addmode())
        btns->cmdAdd->setFocus();
    else if (bar().editmode())
        focusField("arbdt");
}

void Loanmast::repaymentSchedule()
{
    takeTyped();
    m_dialogs.open(dialog::Repayment, {m_rec, !bar().editmode(), this});
    // The view is asked for after the dialog has closed, so the emphasis follows the workspace as
    // the dialog left it.
    cmdbold(schedules::repaymentView(schedules::repaymentDialogFor(workspace())));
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

// Acts only on a number the clerk could have changed: editing, a terms row, a head chosen and a
// box that is not read-only.
void Loanmast::otherDepositLeft()
{
    if (!editmode || !m_rec.hasTerms() || m_rec.term("dachead").toInt() == 0)
        return;
    if (terms->dacno->actor->isReadOnly())
        return;
    // The rule works on the code in the box and names the field to go to, empty for no move. If
    // the row's dacno is 0 afterwards, the box is cleared so that it does not show an account the
    // row does not hold.
    std::string focus = m_rules.otherDepositTaken(terms->dacno->actor->rcode);
    if (m_rec.term("dacno").toInt() == 0)
        terms->dacno->actor->clearAccount();
    redraw();
    applyOwnAddress();
    if (!focus.empty())
        focusField(focus);
}

// One button both adds and saves. When a save is refused, addorsave() may leave a name in
// m_openAfter, and the repayment schedule is then opened here, after add() has returned, not in
// the middle of the save. The name is cleared first so that one left by an earlier refusal cannot
// open the dialog after a later click.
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

// The toolbar calls this around its own step. Before a save the checks may stop it; after an add
// the new account gets its defaults and the screen is set up for typing.
void Loanmast::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE") {
        if (!bar().editmode())
            return;  // Add: a new account follows
        SaveInput in{numberAnswer(), txtaccount->text().trimmed().isEmpty(),
                     [this](const std::string& detail) { openDetail(detail); }};
        // Place names are stored before the checks so that these see the row as it would be saved.
        party->storePlaceNames();
        SaveOutcome out = beforeSave(m_rec, m_rules, in, bar().addmode());
        redraw();
        if (!out.go) {
            // Clearing this flag keeps the toolbar from going on with the save; the focus then
            // goes to the field the check named.
            bar().mdodefaultok = false;
            m_openAfter = out.openAfter;
            focusField(out.focus);
        }
        return;
    }
    if (phase == "ADDORSAVEAFTER" && bar().addmode()) {
        // The defaults must be in the buffers before the redraw shows them, and before the refresh
        // decides from them which boxes open.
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
    // The schedules are settled after the base's part and on the same connection, so they belong
    // to the same transaction as the rest of the save.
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

// Returns true when it has placed the focus itself. Without a member head the number box is
// skipped and the focus goes to the other deposit's head.
bool Loanmast::memberHeadFocus(bool chosen)
{
    if (chosen)
        return false;  // the member number box follows
    terms->dachead->setFocus(Qt::TabFocusReason);
    // Remembers that dachead was reached from the member boxes. eventFilter() uses this when a Tab
    // then meets a dacno box that may not be entered, and drops it as soon as the focus arrives
    // anywhere outside dachead.
    m_referenceFromMember = true;
    return true;
}

void Loanmast::memberNumberFocus()
{
    const auto& e = m_rec.eacmast();
    // With the setting at 0, member number 45 and a name already filled in, the focus goes to the
    // category; with a blank name it goes to the name box. No member number, or any other setting
    // value, leads to dachead.
    if (m_rec.settings().focustootherac != 0 || e.get("mno").toInt() == 0) {
        terms->dachead->setFocus(Qt::TabFocusReason);
        m_referenceFromMember = true;
    }
    else if (rtrim(e.get("name").toText()).empty())
        party->name->setFocus(Qt::TabFocusReason);
    else
        terms->lncatg->setFocus(Qt::TabFocusReason);
}

// Looks for the name in widening order: the schedule button, then the terms column, then the
// shared parts in the base.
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
    // The typed value is written first because the rules read the terms row, not the box.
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
    // Events from other windows, such as an open dialog, and any that come before the terms column
    // exists go straight to the base.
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
            // With the Kannada setting on, Enter or Tab in the phone or expand box goes to the
            // Kannada button, and returning true swallows the key. With it off only the phone box
            // is redirected; from expand the key takes its usual course.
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
        // Focus that comes back from a popup or another window is not a new arrival. setFocus()
        // without a reason counts as OtherFocusReason, so the moves made by focusField() into the
        // terms column are not turned away either.
        bool arriving = focus->reason() != Qt::PopupFocusReason
                        && focus->reason() != Qt::ActiveWindowFocusReason
                        && focus->reason() != Qt::OtherFocusReason;
        if (b && arriving && !m_rules.mayEnter(b->field(), editmode, addmode)) {
            b->readFromBuffer();
            if (b == terms->dacno->actor && m_referenceFromMember
                && focus->reason() == Qt::TabFocusReason)
                focusField(m_rules.focusAfterOtherDeposit());  // as leaving the reference does
            else
                passOn(focus);
            m_referenceFromMember = false;
            return false;
        }
        if (w != terms->dachead && !terms->dachead->isAncestorOf(w))
            m_referenceFromMember = false;
        // The number boxes search under a head, so it is taken from the row on each entry; it is 0
        // when there is no terms row.
        if (b == terms->intacno)
            terms->intacno->searchprefix = m_rec.hasTerms() ? m_rec.term("inthd").toInt() : 0;
        if (b == terms->dacno->actor)
            terms->dacno->setSearchprefix(m_rec.hasTerms() ? m_rec.term("dachead").toInt() : 0);
        break;
    }
    case QEvent::FocusOut: {
        widgets::Bound* b = boxHolding(terms->controls(), watched);
        // Only the box's own widget counts, so focus leaving an inner part of a composite box does
        // not run the leaving rules.
        if (b && watched == b->widget())
            leave(b);
        break;
    }
    default: break;
    }
    return AccountMaster::eventFilter(watched, e);
}

// Returns null after telling the clerk why: the code led to no head, or the head belongs to
// neither loans given nor borrowings. Callers must test the result before using it.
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
