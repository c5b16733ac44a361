/*
 * Builds and runs the loan card window. A change of account and the Show button both end in sql(),
 * which loads one LoanCard into m_card; showCard() then fills the boxes from it and binds the
 * grids to lambdas that read m_card live, so a new m_card must be followed by showCard(). acno is
 * the account on display, 0 when there is none, while txtAcno->rcode is the account in the box.
 * Entering a ledger row opens its voucher through the screen registry, the detail buttons open
 * dialogs on a separately loaded record, and print() hands m_card to the report.
 */
#include "card/Hloan.h"

#include "account/AccountHead.h"
#include "card/CardLedger.h"
#include "card/CardPrint.h"
#include "finders/SubList.h"
#include "ledger/LedgerDetails.h"
#include "library/ShownNumber.h"
#include "loanmast/LoanRecord.h"
#include "photos/PhotoSheet.h"
#include "report/SendPrn.h"
#include "status/Status.h"
#include "ui/CursorModel.h"
#include "ui/Navform.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vemora::loanledger {

const char* const kCaption = "Loan ledger";
const char* const kNoLoanNumber = "Please enter the loan No & Try again";
const char* const kMessageTitle = "Message..";
const char* const kStatusTitle = " Loan Status  ( Press Esc to close ) ";

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The empty date is caught here because shortDate() would give blanks, and the box should hold no
// text at all.
QString dateText(const Value& v)
{
    const Date d = v.toDate();
    return d.isEmpty() ? QString() : q(shortDate(d));
}

QString money(const Value& v)
{
    return q(v.toDecimal().toIndian(2));
}

// For columns where a zero only means that nothing moved. Balances and schedule amounts go through
// money() instead, so that their zeros are seen.
QString moneyOrBlank(const Value& v)
{
    const Decimal d = v.toDecimal();
    return d.isZero() ? QString() : q(d.toIndian(2));
}

QLineEdit* readOnlyBox(QWidget* parent, bool amount = false)
{
    auto* b = new QLineEdit(parent);
    b->setReadOnly(true);
    // Click focus keeps the box out of the Tab chain while its text can still be selected and
    // copied with the mouse.
    b->setFocusPolicy(Qt::ClickFocus);
    if (amount)
        b->setAlignment(Qt::AlignRight);
    return b;
}

// The schedule's grid shows `flagno` as a tick box in its third column.
class ScheduleModel : public ledger::LedgerGridModel {
public:
    using LedgerGridModel::LedgerGridModel;
    // Set by build() to look the row up in the card. While it is unset, the column falls back to
    // the base model.
    std::function<bool(int row)> ticked;

    // Takes over just the check state of column 2. Text, alignment and the other columns stay with
    // the base model, and showCard() binds no text for column 2, so its cell holds the tick alone.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && index.column() == 2 && role == Qt::CheckStateRole && ticked)
            return ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return LedgerGridModel::data(index, role);
    }
};

// Shows a screen opened from the card as a window of its own.
void showOpened(QWidget* w, widgets::OurForm* caller)
{
    if (!w)
        return;
    // A caller that the screen's own factory has already set is kept.
    if (auto* form = qobject_cast<widgets::OurForm*>(w); form && !form->CALLED_FORM_ID)
        form->CALLED_FORM_ID = caller;
    // A modal dialog runs to its end inside this call, so control returns to the card only after
    // it closes. It is not marked to delete itself, hence the deleteLater().
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isModal()) {
        dialog->exec();
        dialog->deleteLater();
        return;
    }
    w->setWindowFlag(Qt::Window);
    // A screen shown without blocking outlives this function, so Qt frees it when the user closes
    // it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

}  // namespace

// Wraps the loan record so that the class can hold it by pointer. It works on the form's own
// workspace, where loadRecord() fills the buffers.
struct Hloan::Record {
    explicit Record(forms::Workspace& ws) : rec(ws) {}
    loans::LoanRecord rec;
};

// Chooses the columns of the status browse. The field names double as the keys by which
// dayLedger() copies each row, so they must be fields of the cursor, except "days", which is
// computed there.
std::vector<BrowseColumn> dayLedgerColumns(const db::Cursor& jl)
{
    bool subsidy = false;
    // One row with a subsidy entry is enough and ends the scan: subcr 0 with subdr 250 turns the
    // two extra columns on, giving 13 columns instead of 11.
    for (int r = 0; r < jl.rowCount() && !subsidy; ++r)
        subsidy = !jl.at(r, "subcr").toDecimal().isZero()
            || !jl.at(r, "subdr").toDecimal().isZero();
    std::vector<BrowseColumn> cols = {{"dt", "Dt", 10}, {"tdt", "Tdt", 10}, {"days", "Days", 5},
                                      {"bal", "Bal", 10}, {"od", "Od", 10}};
    if (subsidy) {
        cols.push_back({"subbal", "Subbal", 10});
        cols.push_back({"netbal", "Netbal", 10});
    }
    for (BrowseColumn c : {BrowseColumn{"irate", "Irate", 7}, BrowseColumn{"int", "Int", 10},
                           BrowseColumn{"pint", "Pint", 10}, BrowseColumn{"rvdints", "IntRvd", 10},
                           BrowseColumn{"addints", "Addints", 10},
                           BrowseColumn{"irunbal", "intbal", 10}})
        cols.push_back(c);
    return cols;
}

// The settings are read in the initialiser list because build() and detailButtons() already need
// them, and build() comes before wire() because wire() connects the controls it creates.
Hloan::Hloan(Session& s, const ui::ScreenRegistry& screens, const loans::LoanDialogs& dialogs,
             int64_t first, int64_t second, QWidget* parent)
    : OurForm(s, parent), m_screens(screens), m_dialogs(dialogs), m_set(cardSettings(s))
{
    setWindowTitle(kCaption);
    setObjectName("hloan");
    setModal(false);
    build();
    wire();

    const CardCodes codes = resolveCodes(s, first, second);
    // A code that is 0 or unknown is passed over and its box stays empty. The head goes in before
    // the account because a change of head clears the account box; in the reverse order the
    // account could be lost.
    if (codes.head != 0 && ledger::knownAccount(s, codes.head)) {
        cboHead->setValue(Value(codes.head));
        txtAcno->searchprefix = codes.head;
    }
    if (codes.account != 0 && ledger::knownAccount(s, codes.account))
        txtAcno->setValue(Value(codes.account));
    asOn->setDate({});
    cmdShow->setEnabled(txtAcno->rcode != 0);
    // With both codes the card opens loaded and the ledger has the focus. With a head alone the
    // focus goes to the account box, and without a head to the head's list.
    if (cboHead->value().toInt() != 0 && txtAcno->rcode != 0) {
        sql();
        grdLedger->setFocus();
    } else {
        (cboHead->value().toInt() != 0 ? static_cast<QWidget*>(txtAcno) : cboHead)->setFocus();
    }
}

// Defaulted here and not in the class, since the owning pointer m_rec needs the complete Record to
// delete it.
Hloan::~Hloan() = default;

void Hloan::build()
{
    cboHead = new controls::CodeCombo(session(), this);
    cboHead->setObjectName("cboHead");
    cboHead->rowsource = [](Session& ses) {
        controls::Choices c;
        for (const HeadChoice& h : loanHeads(ses))
            c.push_back({h.name, Value(h.accode), ""});
        return c;
    };
    cboHead->Init();
    cboHead->setMinimumContentsLength(28);
    txtAcno = new controls::SubNo(session(), this);
    txtAcno->setObjectName("txtAcno");
    // Text that matches no account opens the list for that head, and what the list returns is the
    // answer to the search.
    txtAcno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    // The lists hold the addresses of the member pointers, so the loop itself sets the members. A
    // new box must join one of the two lists before showCard() writes to it; the second list is
    // for right-aligned amounts.
    for (QLineEdit** b : {&txtName, &txtAddress, &txtMember, &txtPurpose, &txtBmrno, &txtSancdt,
                          &txtIssuedt, &txtArbdt, &txtDecreedt, &txtEpdt})
        *b = readOnlyBox(this);
    for (QLineEdit** b : {&txtSancamt, &txtIntrate, &txtPintrate, &txtLent, &txtBalance,
                          &txtOpInt, &txtOpPenal, &txtOtherDr, &txtOtherCr, &txtScheduleTotal,
                          &txtRepaid, &txtRepaidInt, &txtRepaidPenal, &txtLedgerLent})
        *b = readOnlyBox(this, true);
    lblMember = new QLabel(this);
    lblBooks = new QLabel(this);
    asOn = new controls::DateControl(this);
    asOn->txtdt->setObjectName("txtAsOn");
    asOn->setMaximumWidth(asOn->fontMetrics().horizontalAdvance("00/00/0000") * 2);

    // The order of the columns is a contract: the switch in showCard(), the hiding of column 6
    // below and the test for column 6 in wire() all count these headings from 0.
    ledgerModel = new ledger::LedgerGridModel(
        {{"Date", 8}, {"Lent", 11, true}, {"Principal", 11, true}, {"Interest", 10, true},
         {"Penal", 9, true}, {"Balance", 12, true}, {"Int.upto", 8}},
        this);
    auto* schedule = new ScheduleModel({{"", 8}, {"", 11, true}, {"", 3}}, this);
    // Reads m_card at paint time, so the ticks follow the card without being set again. A flagno
    // of 1 is ticked and any other value is not.
    schedule->ticked = [this](int r) { return m_card.repayac.at(r, "flagno").toInt() == 1; };
    scheduleModel = schedule;
    otherModel = new ledger::LedgerGridModel(
        {{"Date", 8}, {"Head", 22, false, true}, {"Debit", 10, true}, {"Credit", 10, true}},
        this);
    suretyModel = new ledger::LedgerGridModel({{"A/c No", 10}, {"Name", 22, false, true}}, this);
    grdLedger = new ledger::LedgerGridView(ledgerModel, this);
    grdSchedule = new ledger::LedgerGridView(scheduleModel, this);
    grdOther = new ledger::LedgerGridView(otherModel, this);
    grdSurety = new ledger::LedgerGridView(suretyModel, this);
    grdLedger->setObjectName("grdLedger");
    grdSchedule->setObjectName("grdSchedule");
    grdOther->setObjectName("grdOther");
    grdSurety->setObjectName("grdSurety");
    grdSchedule->horizontalHeader()->hide();
    grdLedger->setColumnHidden(6, !m_set.showIntUpto);

    auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // In a dialog a push button is auto-default unless told otherwise, and Enter in a box
        // would then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    cmdShow = button("&Show", "cmdShow");
    cmdSurety = button("Suri&ty Details", "cmdSurety");
    cmdJoint = button("Additional  Mem.", "cmdJoint");
    cmdGold = button("&Gold/Product Details", "cmdGold");
    cmdNsc = button("NSC Leaned Details", "cmdNsc");
    cmdDeposit = button("Deposit &Leaned  Details", "cmdDeposit");
    // "Close" keeps C; the report group gives up R to "Priview"
    cmdRemarks = button("Other Security/Remarks", "cmdRemarks");
    cmdNominee = button("&Nominee Details", "cmdNominee");
    cmdLand = button("Land Details", "cmdLand");
    cmdNormal = button("N&ormal", "cmdNormal");
    cmdPenal = button("Penal", "cmdPenal");
    cmdRebate = button("Rebate", "cmdRebate");
    cmdUnused = button("Unused", "cmdUnused");
    cmdMaster = button("Load &Master", "cmdMaster");
    cmdPhoto = button("&Photo", "cmdPhoto");
    cmdStatus = button("Status", "cmdStatus");
    cmdPrint = button("Print", "cmdPrint");
    cmdPreview = button("P&riview", "cmdPreview");
    cmdClose = button("&Close", "cmdClose");
    optEnglish = new QRadioButton("&English", this);
    optKannada = new QRadioButton("&Kannada", this);
    optEnglish->setChecked(true);
    chkFormat1 = new QCheckBox("Format1", this);

    // a detail whose dialog is not there yet is offered disabled
    for (const auto& [b, name] : detailButtons())
        if (!m_dialogs.has(name)) {
            // Disabled but still visible, with the tooltip giving the reason.
            b->setEnabled(false);
            b->setToolTip(q(loans::notThere(name)));
        }
    if (!m_screens.has("othqry"))
        for (QPushButton* b : {cmdNormal, cmdPenal, cmdRebate, cmdUnused})
            m_screens.offer(b, "othqry", "The rate history");
    m_screens.offer(cmdMaster, "loanmast", "The loan master");

    auto* top = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy = nullptr) {
        auto* l = new QLabel(text, this);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    int row = 0;
    top->addWidget(label("Loan &Head", cboHead), row, 0);
    top->addWidget(cboHead, row, 1, 1, 3);
    top->addWidget(label("&Acno", txtAcno), row, 4);
    top->addWidget(txtAcno, row, 5);
    top->addWidget(cmdShow, row, 6);
    ++row;
    top->addWidget(label("Name"), row, 0);
    top->addWidget(txtName, row, 1, 1, 3);
    top->addWidget(lblMember, row, 4);
    top->addWidget(txtMember, row, 5);
    ++row;
    top->addWidget(label("Address"), row, 0);
    top->addWidget(txtAddress, row, 1, 1, 3);
    top->addWidget(label("Purpose"), row, 4);
    top->addWidget(txtPurpose, row, 5, 1, 2);
    // three label and box pairs to a row
    const std::pair<const char*, QLineEdit*> terms[][3] = {
        {{"BMR No.", txtBmrno}, {"Sanction Dt.", txtSancdt}, {"Issue Dt.", txtIssuedt}},
        {{"Sanction Amt.", txtSancamt}, {"Int. Rate", txtIntrate}, {"Penal Rate", txtPintrate}},
        {{"Arbitration Dt.", txtArbdt}, {"Decree Dt.", txtDecreedt}, {"Ep Dt.", txtEpdt}}};
    for (const auto& line : terms) {
        ++row;
        for (int k = 0; k < 3; ++k) {
            // Pair k takes grid columns 2k and 2k + 1, so the third pair has its label in column 4
            // and its box in column 5, in line with the rows above.
            top->addWidget(label(line[k].first), row, 2 * k);
            top->addWidget(line[k].second, row, 2 * k + 1);
        }
    }
    ++row;
    top->addWidget(label("Amount Lent"), row, 0);
    top->addWidget(txtLent, row, 1);
    top->addWidget(label("Balance"), row, 2);
    top->addWidget(txtBalance, row, 3);
    top->addWidget(lblBooks, row, 4);
    // The opening interest and opening penal interest share the cells beside the label that names
    // the date of the books.
    auto* opening = new QHBoxLayout;
    opening->addWidget(txtOpInt);
    opening->addWidget(txtOpPenal);
    top->addLayout(opening, row, 5, 1, 2);
    // Only the box columns take up spare width; the labels keep their own.
    for (int c : {1, 3, 5})
        top->setColumnStretch(c, 1);

    auto* details1 = new QGridLayout;
    int k = 0;
    for (QPushButton* b : {cmdSurety, cmdJoint, cmdGold, cmdNsc, cmdDeposit, cmdRemarks,
                           cmdNominee, cmdLand, cmdMaster, cmdPhoto, cmdStatus}) {
        // Two buttons to a row: cmdGold, at k = 2, lands in row 1, column 0, and cmdStatus, at k =
        // 10, alone in row 5.
        details1->addWidget(b, k / 2, k % 2);
        ++k;
    }
    auto* amend = new QGroupBox(" Interest Amandments : ", this);
    auto* amendRow = new QHBoxLayout(amend);
    for (QPushButton* b : {cmdNormal, cmdPenal, cmdRebate, cmdUnused})
        amendRow->addWidget(b);
    auto* side = new QVBoxLayout;
    side->addLayout(details1);
    side->addWidget(amend);
    side->addStretch();

    auto* head = new QHBoxLayout;
    head->addLayout(top, 3);
    head->addLayout(side, 2);

    auto* ledgerTotals = new QHBoxLayout;
    ledgerTotals->addWidget(label("Totals"));
    ledgerTotals->addWidget(txtLedgerLent);
    ledgerTotals->addWidget(txtRepaid);
    ledgerTotals->addWidget(txtRepaidInt);
    ledgerTotals->addWidget(txtRepaidPenal);
    auto* ledgerBox = new QVBoxLayout;
    ledgerBox->addWidget(grdLedger, 1);
    ledgerBox->addLayout(ledgerTotals);
    auto* scheduleBox = new QVBoxLayout;
    scheduleBox->addWidget(grdSchedule, 1);
    scheduleBox->addWidget(txtScheduleTotal);
    auto* middle = new QHBoxLayout;
    middle->addLayout(ledgerBox, 3);
    middle->addLayout(scheduleBox, 1);

    auto* otherTotals = new QHBoxLayout;
    otherTotals->addStretch();
    otherTotals->addWidget(txtOtherDr);
    otherTotals->addWidget(txtOtherCr);
    auto* otherBox = new QVBoxLayout;
    otherBox->addWidget(grdOther, 1);
    otherBox->addLayout(otherTotals);
    auto* lower = new QHBoxLayout;
    lower->addLayout(otherBox, 3);
    lower->addWidget(grdSurety, 2);

    auto* report = new QGroupBox("Report", this);
    auto* reportRow = new QHBoxLayout(report);
    reportRow->addWidget(optEnglish);
    reportRow->addWidget(optKannada);
    // The group makes the two languages exclude each other whatever widget the layouts make their
    // parent.
    auto* language = new QButtonGroup(this);
    language->addButton(optEnglish);
    language->addButton(optKannada);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label("As on &Dt.", asOn->txtdt));
    bottom->addWidget(asOn);
    bottom->addWidget(report);
    bottom->addWidget(chkFormat1);
    bottom->addStretch();
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdPreview);
    bottom->addWidget(cmdClose);

    auto* box = new QVBoxLayout(this);
    box->addLayout(head);
    box->addLayout(middle, 3);
    box->addLayout(lower, 2);
    box->addLayout(bottom);

    setTabOrder(cboHead, txtAcno);
    setTabOrder(txtAcno, cmdShow);
    setTabOrder(cmdShow, grdLedger);
    setTabOrder(grdLedger, grdSchedule);
    setTabOrder(grdSchedule, grdOther);
    setTabOrder(grdOther, grdSurety);
    setTabOrder(grdSurety, asOn->txtdt);
    resize(1340, 720);
}

// The one table of detail buttons and their dialogs: build() disables from it and wire() connects
// from it, so a button added here gets both. The land button's dialog depends on the
// landBoundaries setting.
std::vector<std::pair<QPushButton*, const char*>> Hloan::detailButtons() const
{
    return {{cmdSurety, loans::dialog::Sureties},  {cmdJoint, loans::dialog::JointMembers},
            {cmdGold, loans::dialog::Gold},        {cmdNsc, loans::dialog::Certificates},
            {cmdDeposit, loans::dialog::Liens},    {cmdRemarks, loans::dialog::Remarks},
            {cmdNominee, loans::dialog::Nominees},
            {cmdLand, m_set.landBoundaries ? loans::dialog::LandBoundaries : loans::dialog::Land}};
}

void Hloan::wire()
{
    txtAcno->installEventFilter(this);
    // The account in the box was chosen under the old head, so it is cleared, and later searches
    // are limited to the new head.
    connect(cboHead, &controls::CodeCombo::valueChanged, this, [this](const Value& v) {
        txtAcno->searchprefix = v.toInt();
        txtAcno->clearAccount();
    });
    connect(txtAcno, &controls::SubNo::programmaticChange, this, &Hloan::accountLeft);
    connect(cmdShow, &QPushButton::clicked, this, &Hloan::showAccount);
    for (const auto& [b, name] : detailButtons()) {
        // A C++17 lambda cannot capture a structured binding, so the name is copied into a
        // variable first. The copy also leaves the handler independent of the temporary list.
        std::string dialog = name;
        connect(b, &QPushButton::clicked, this, [this, dialog] { openDetail(dialog); });
    }
    int type = 0;
    // The position in this list is the rate type passed to "othqry": Normal 0, Penal 1, Rebate 2,
    // Unused 3. Reordering the buttons here would change what they ask for. type is captured by
    // value so that each button keeps its own number.
    for (QPushButton* b : {cmdNormal, cmdPenal, cmdRebate, cmdUnused}) {
        connect(b, &QPushButton::clicked, this,
                [this, b, type] { amendments(type, b->text().remove('&')); });
        ++type;
    }
    connect(cmdMaster, &QPushButton::clicked, this, &Hloan::loadMaster);
    connect(cmdPhoto, &QPushButton::clicked, this, [this] {
        if (txtAcno->rcode != 0)
            photos::photo(session(), txtAcno->rcode);
    });
    connect(cmdStatus, &QPushButton::clicked, this, &Hloan::dayLedger);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(false); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { print(true); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdLedger, &ledger::LedgerGridView::entered, this, [this](int column) {
        // Entering the Int.upto column opens no voucher; every other column does.
        if (column != 6)
            nextsql();
    });
    connect(grdOther, &ledger::LedgerGridView::entered, this, [this](int) { nextotherform(); });
}

bool Hloan::eventFilter(QObject* watched, QEvent* e)
{
    // The prefix is taken afresh from the head's list each time the box gains focus, so a search
    // starts under the head now chosen. The event itself still goes on to the base class.
    if (watched == txtAcno && e->type() == QEvent::FocusIn)
        txtAcno->searchprefix = cboHead->value().toInt();
    return OurForm::eventFilter(watched, e);
}

// Runs when the account box reports a change. Without an account the card is emptied at once, so
// the last account's figures do not stay beside an empty box.
void Hloan::accountLeft()
{
    cmdShow->setEnabled(txtAcno->rcode != 0);
    // an empty box is told only when Show is asked
    if (txtAcno->rcode != 0)
        sql();
    else
        clearCard();
}

// Loads again even when the account is already on display, so Show also serves to refresh the card
// after postings.
void Hloan::showAccount()
{
    if (txtAcno->rcode == 0) {
        session().msgbox(kNoLoanNumber, 0, kMessageTitle);
        txtAcno->setFocus();
        return;
    }
    sql();
}

void Hloan::sql()
{
    const int64_t head = cboHead->value().toInt();
    const int64_t account = txtAcno->rcode;
    if (account == 0)
        return;
    try {
        // m_card is replaced only when loadCard() returns. If it throws, the handler empties the
        // card, so the figures of the account before are not taken for those of the one just asked
        // for.
        m_card = loadCard(session(), head, account);
    } catch (const std::exception& e) {
        session().msgbox(e.what());
        clearCard();
        return;
    }
    // Set only after a successful load, so that the buttons which go by acno act on the account
    // whose figures are on display.
    acno = account;
    accode = head;
    showCard();
    // Moves on only when the user is still in the account box; after a click on Show the focus
    // stays where it is.
    if (txtAcno->hasFocus())
        focusNextChild();
}

// Emptying goes through the same showCard() as loading: a blank LoanCard has account 0 and no
// rows, which gives blank amounts and empty grids.
void Hloan::clearCard()
{
    acno = 0;
    m_card = LoanCard{};
    showCard();
}

// Fills the whole window from m_card, for a loaded card and an empty one alike, so a new box needs
// a value for both cases.
void Hloan::showCard()
{
    const LoanCard& c = m_card;
    const Particulars& p = c.p;
    txtName->setText(q(p.name));
    txtAddress->setText(c.account ? q(p.address) : QString());
    txtMember->setText(q(p.memberNo));
    lblMember->setText(p.memberNo.empty() ? QString() : "Member No.");
    txtPurpose->setText(q(p.purpose));
    txtBmrno->setText(q(p.bmrno));
    txtSancdt->setText(dateText(Value(p.sancdt)));
    txtIssuedt->setText(dateText(Value(p.issuedt)));
    // Without terms the amount and the two rates are left blank, since 0.00 would read as a
    // sanctioned figure.
    txtSancamt->setText(p.hasTerms ? money(Value(p.sancamt)) : QString());
    txtIntrate->setText(p.hasTerms ? q(p.intrate.toString(2)) : QString());
    txtPintrate->setText(p.hasTerms ? q(p.pintrate.toString(2)) : QString());
    txtArbdt->setText(dateText(Value(p.arbdt)));
    txtDecreedt->setText(dateText(Value(p.decreedt)));
    txtEpdt->setText(dateText(Value(p.epdt)));
    const bool loaded = c.account != 0;
    // On a loaded card a zero total is shown as a figure; with no account loaded the box is blank.
    auto amount = [loaded](const Decimal& d) { return loaded ? money(Value(d)) : QString(); };
    txtLent->setText(amount(c.lent));
    txtBalance->setText(amount(c.balance));
    txtOpInt->setText(amount(c.openingInt));
    txtOpPenal->setText(amount(c.openingPenal));
    lblBooks->setText(q("Op. Int. before " + shortDate(session().date("dbookbfrm"))));
    txtOtherDr->setText(amount(c.otherDr));
    txtOtherCr->setText(amount(c.otherCr));
    txtScheduleTotal->setText(amount(c.scheduleTotal));
    txtRepaid->setText(amount(c.repaidPrincipal));
    txtRepaidInt->setText(amount(c.repaidInt));
    txtRepaidPenal->setText(amount(c.repaidPenal));
    txtLedgerLent->setText(amount(c.ledgerLent));

    // The lambda outlives this call, so it captures this and reads m_card and not the local c. The
    // row count is fixed at binding, which is why every change of m_card has to come back through
    // here.
    ledgerModel->bind(c.totledg.rowCount(), [this](int r, int col) {
        const db::Cursor& l = m_card.totledg;
        switch (col) {
        case 0: return dateText(l.at(r, "dt"));
        case 1: return moneyOrBlank(l.at(r, "dr"));
        case 2: return moneyOrBlank(l.at(r, "prince"));
        case 3: return moneyOrBlank(l.at(r, "intr"));
        case 4: return moneyOrBlank(l.at(r, "pint"));
        // Shown even when zero, because a nil balance is what tells that the loan is closed at
        // that row.
        case 5: return money(l.at(r, "bal"));
        case 6: return dateText(l.at(r, "intdt"));
        default: return QString();
        }
    });
    scheduleModel->bind(c.repayac.rowCount(), [this](int r, int col) {
        const db::Cursor& s = m_card.repayac;
        switch (col) {
        case 0: return dateText(s.at(r, "dt"));
        case 1: return money(s.at(r, "dr"));
        // Column 2 has no text; ScheduleModel draws its tick box.
        default: return QString();
        }
    });
    otherModel->bind(c.vouchloan.rowCount(), [this](int r, int col) {
        const db::Cursor& o = m_card.vouchloan;
        switch (col) {
        case 0: return dateText(o.at(r, "dt"));
        case 1: return q(trim(o.at(r, "account").toText()));
        case 2: return moneyOrBlank(o.at(r, "dr"));
        case 3: return moneyOrBlank(o.at(r, "cr"));
        default: return QString();
        }
    });
    suretyModel->bind(c.msurity.rowCount(), [this](int r, int col) {
        const db::Cursor& m = m_card.msurity;
        return col == 0 ? q(trim(shownNumber(m.at(r, "account").toText())))
                        : q(trim(m.at(r, "name").toText()));
    });
    // An empty ledger gets row -1, which nextsql() turns away. Otherwise the latestInView setting
    // decides where the grid starts.
    grdLedger->setCurrentRow(c.totledg.rowCount() ? ledgerStartRow(c.totledg.rowCount(),
                                                                   m_set.latestInView)
                                                  : -1);
}

// Fills the record that the detail dialogs work on. The Record is made at the first use and kept,
// and each call loads its buffers again for the current acno, so a move to another account leaves
// no rows of the last one in them.
void Hloan::loadRecord()
{
    if (!m_rec)
        m_rec = std::make_unique<Record>(workspace());
    loans::LoanRecord& r = m_rec->rec;
    db::Connection& y = session().year();
    // The record is started on the account's head before its tables are loaded; a head that cannot
    // be read skips this step alone.
    if (auto head = account::readAccountHead(session(), m_card.head))
        r.start(*head);
    const Value key(acno);
    r.eacmast().load(y, {{"accode", key}});
    // Each child table may have its own way of loading. Where requery() declines, the rows are
    // loaded by the table's link field, or by "accode" when it names none.
    for (const forms::ChildSpec& c : loans::LoanRecord::toolbarConfig(m_set.goldbashe).children) {
        forms::EditBuffer& b = workspace().buffer(c.alias);
        if (!r.requery(c, b, key))
            b.load(y, {{c.linkField.empty() ? "accode" : c.linkField, key}});
    }
}

// Needs a loaded card, and reads the record anew at each opening, so a dialog shows the tables as
// they stand now and not as they were when the card was loaded.
void Hloan::openDetail(const std::string& dialog)
{
    if (acno == 0)
        return;
    loadRecord();
    m_dialogs.open(dialog, {m_rec->rec, true, this});
}

// The common way out to other screens: a name that is not registered gives a message instead of a
// call to open().
void Hloan::openScreen(const std::string& name, const std::vector<Value>& args)
{
    if (!m_screens.has(name)) {
        session().msgbox(ui::screenNotAvailable(name));
        return;
    }
    showOpened(m_screens.open(name, session(), this, args), this);
}

// Rebate on account 4501 passes 4501, 2 and "Rebate"; the caption comes without its ampersand,
// which marks only the shortcut key.
void Hloan::amendments(int type, const QString& caption)
{
    if (acno == 0)
        return;
    openScreen("othqry", {Value(acno), Value(type), Value(caption.toStdString())});
}

void Hloan::loadMaster()
{
    openScreen("loanmast", {Value(acno)});
}

// The guard covers the empty grid, where the current row is -1. The row's lp tells ledgerVoucher()
// which screen to open and with what arguments.
void Hloan::nextsql()
{
    const int row = grdLedger->currentRow();
    if (row < 0 || row >= m_card.totledg.rowCount())
        return;
    Opening o = ledgerVoucher(session(), m_card.totledg.at(row, "lp").toInt());
    openScreen(o.screen, o.args);
}

void Hloan::nextotherform()
{
    const int row = grdOther->currentRow();
    if (row < 0 || row >= m_card.vouchloan.rowCount())
        return;
    // Unlike ledgerVoucher(), this may find nothing to open, and the row then does nothing.
    auto o = otherVoucher(session(), m_card.vouchloan.at(row, "lp").toInt());
    if (!o)
        return;
    setUpdatesEnabled(false);
    openScreen(o->screen, o->args);
    setUpdatesEnabled(true);
}

// Runs the status engine on the account shown and browses its day ledger in date order. The engine
// works up to today; the as-on date on the card is for printing only.
void Hloan::dayLedger()
{
    if (!hasDayLedger(session(), acno))
        return;
    status::StatusParams p;
    p.paccode = acno;
    p.pdt = session().today();
    db::Cursor jl;
    try {
        jl = status::status(session(), p).JL;
    } catch (const std::exception& e) {
        session().msgbox(e.what());
        return;
    }
    const auto cols = dayLedgerColumns(jl);
    std::vector<std::string> names;
    for (const auto& c : cols)
        names.push_back(c.field);
    // Row numbers are sorted and the cursor is left as it is. The sort is stable, so rows of one
    // date keep the engine's order: 5 April, 1 April, 5 April gives the order 1, 0, 2.
    std::vector<int> order(size_t(jl.rowCount()));
    for (int r = 0; r < jl.rowCount(); ++r)
        order[size_t(r)] = r;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return jl.at(a, "dt").toDate() < jl.at(b, "dt").toDate();
    });
    db::Cursor shown(names);
    for (int r : order) {
        std::vector<Value> row;
        for (const auto& c : cols) {
            // Worked out from the row's two dates. If either is empty the count is 0, as there is
            // no span to measure.
            if (c.field == "days") {
                const Date from = jl.at(r, "dt").toDate(), to = jl.at(r, "tdt").toDate();
                row.push_back(Value(from.isEmpty() || to.isEmpty() ? 0 : from.daysTo(to)));
            } else {
                row.push_back(jl.at(r, c.field));
            }
        }
        shown.append(std::move(row));
    }
    // The dialog lives on the stack and owns the view and model, so all go when exec() returns.
    // The rows in shown are declared earlier and therefore outlast them.
    QDialog browse(window());
    browse.setWindowTitle(kStatusTitle);
    browse.setObjectName("loanStatus");
    auto* view = new QTableView(&browse);
    auto* model = new ui::CursorModel(shown, view);
    QStringList fields, headings;
    for (const auto& c : cols) {
        fields << q(c.field);
        headings << q(c.heading);
    }
    model->setColumns(fields, headings);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int ch = view->fontMetrics().horizontalAdvance('9');
    // Widths are counted in digits with two to spare, so a 10-wide date column gets the room of
    // 12.
    for (size_t c = 0; c < cols.size(); ++c)
        view->setColumnWidth(int(c), ch * (cols[c].width + 2));
    auto* box = new QVBoxLayout(&browse);
    box->addWidget(view);
    browse.resize(1200, 560);
    view->setFocus();
    browse.exec();
}

// Both tests are needed: the box must hold an account and the card must have loaded, since after a
// failed load the box can still have its number while m_card is blank.
void Hloan::print(bool preview)
{
    if (txtAcno->rcode == 0 || m_card.account == 0) {
        session().msgbox(kNoAccountToPrint, 0, kMessageTitle);
        txtAcno->setFocus();
        return;
    }
    CardPrint p;
    try {
        // The braces fill PrintChoice by position: date, format1, english. The last two are both
        // bool, so swapping them would compile and print the wrong layout. An empty as-on date is
        // passed on as it is.
        p = buildPrint(session(), m_card,
                       {asOn->date(), chkFormat1->isChecked(), optEnglish->isChecked()});
    } catch (const std::exception& e) {
        session().msgbox(e.what());
        return;
    }
    // The destination is no argument of SENDPRN but goes into this global, 1 for preview and 2 for
    // print, so it has to be set before the call.
    session().setGlobal("towhere", preview ? 1 : 2);
    report::SENDPRN(session(), p.cursor, p.layout, std::nullopt, p.values);
}

}  // namespace vemora::loanledger
