/*
 * Runs the modal filler dialog from building its widgets to handing back the answers. The
 * constructor creates the whole set of widgets whatever the template, and the set-up for the id
 * then decides which are visible, prefilled or locked. While the dialog is open, moreConditions()
 * stores the extra conditions and their table in members. fill() copies these and the widget
 * values into m_answers, while cancel() only marks the answers as cancelled. Both release the
 * condition builder, hide the form and end the modal loop, after which askFiller() copies the
 * answers out.
 */
#include "templates/ClubAuto.h"

#include "periodic/Accounts.h"
#include "periodic/PeriodicDialogs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>

namespace vemora::templates {

namespace {

// Appends without clearing, so it can also add one missing head to a box already filled. The code
// is stored as qlonglong, the type choose() searches for.
void fillBox(QComboBox* box, const controls::Choices& rows)
{
    for (const auto& r : rows)
        box->addItem(QString::fromStdString(r.display), qlonglong(r.code.toInt()));
}

// Gives 0 when nothing is selected; acNameChosen() relies on that to mean no head.
int64_t chosen(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toLongLong();
}

// A code that is not in the box clears the selection, because findData() then returns -1.
void choose(QComboBox* box, int64_t code)
{
    box->setCurrentIndex(box->findData(qlonglong(code)));
}

}  // namespace

ClubAuto::ClubAuto(Session& s, const Date& voucherDate, int64_t id, QWidget* parent)
    : OurForm(s, parent), m_id(id), m_setup(fillerSetup(id))
{
    setWindowTitle("Filler");
    cboAcName = new QComboBox(this);
    cboAcHead = new QComboBox(this);
    fillBox(cboAcName, nameHeads(s));
    fillBox(cboAcHead, subHeads(s, m_setup));
    cboAcName->setCurrentIndex(-1);
    // One head is preselected and locked, as there is nothing to choose. Several start unselected
    // and enabled; none leaves the box empty and disabled.
    cboAcHead->setCurrentIndex(cboAcHead->count() == 1 ? 0 : -1);
    cboAcHead->setEnabled(cboAcHead->count() > 1);
    lblDate = new QLabel(QString::fromStdString(m_setup.dateCaption), this);
    txtDate = new widgets::DateBox(this);
    txtDate->setValue(Value(voucherDate));
    lblAmount = new QLabel(QString::fromStdString(m_setup.amountCaption), this);
    cboSide = new QComboBox(this);
    // The item data, not the text, is what fill() stores in crdrprefix.
    cboSide->addItem("Dr", 211);
    cboSide->addItem("Cr", 212);
    txtAmount = new QLineEdit("0", this);
    txtAmount->setAlignment(Qt::AlignRight);
    chkFillBalance = new QCheckBox(tr("Fill Balance"), this);
    optBalance = new QRadioButton(tr("Balance"), this);
    optFixed = new QRadioButton(tr("Fixed"), this);
    optBalance->setChecked(true);
    auto* options = new QButtonGroup(this);
    options->addButton(optBalance);
    options->addButton(optFixed);
    chkFill2Od = new QCheckBox(tr("Fill interest to OverDue Loans"), this);
    chkFill2ZeroBal = new QCheckBox(tr("Fill Interest to Zero Balance Loans"), this);
    chkFill2ZeroBal->setChecked(true);
    lblPeriod = new QLabel(QString::fromStdString(m_setup.periodCaption), this);
    txtFrom = new widgets::DateBox(this);
    lblTo = new QLabel(tr("To"), this);
    txtTo = new widgets::DateBox(this);
    lblFdt = new QLabel(tr("(Fdt is Optional)"), this);
    lblFdt->setToolTip("if fdt is given then only shedule exists during the period fdt to tdt  "
                       "accounts  are get processed ");
    chkInclude = new QCheckBox(tr("IncludePeriodically int Transfr Ref. blank in master"), this);
    chkIgnoreFraction = new QCheckBox(
        tr("Ignore Fraction Int.(eg. int from last shedule date to above int ToDate)"), this);
    chkIgnoreFraction->setChecked(true);
    chkRound = new QCheckBox(tr("Round To Nearest Integer"), this);
    cmdFill = new QPushButton(tr("Fill"), this);
    cmdMore = new QPushButton(tr("More conditions"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(tr("A/c Name:"), this), row, 0);
    grid->addWidget(cboAcName, row++, 1, 1, 4);
    grid->addWidget(new QLabel(tr("A/C head"), this), row, 0);
    grid->addWidget(cboAcHead, row++, 1, 1, 4);
    grid->addWidget(lblDate, row, 0);
    grid->addWidget(txtDate, row++, 1);
    grid->addWidget(lblPeriod, row, 0);
    grid->addWidget(txtFrom, row, 1);
    grid->addWidget(lblTo, row, 2);
    grid->addWidget(txtTo, row, 3);
    grid->addWidget(lblFdt, row++, 4);
    grid->addWidget(lblAmount, row, 0);
    grid->addWidget(cboSide, row, 1);
    grid->addWidget(txtAmount, row++, 2, 1, 2);
    grid->addWidget(chkFillBalance, row, 0);
    grid->addWidget(optBalance, row, 1);
    grid->addWidget(optFixed, row++, 2);
    for (auto* c : {chkFill2Od, chkFill2ZeroBal, chkInclude, chkIgnoreFraction, chkRound})
        grid->addWidget(c, row++, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFill);
    buttons->addWidget(cmdMore);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);

    // the set-up of the template
    hideAll({cboSide, lblAmount}, m_setup.side);
    // The amount box follows amountEntry rather than side: in the default set-up the Dr/Cr box is
    // visible while the amount waits until Fixed is chosen.
    txtAmount->setVisible(m_setup.amountEntry);
    hideAll({chkFillBalance}, m_setup.fillBalance);
    // The pair stays hidden whatever the set-up, until fillBalanceClicked() reveals it.
    hideAll({optBalance, optFixed}, false);
    hideAll({cmdMore}, m_setup.moreConditions);
    hideAll({chkFill2Od, chkFill2ZeroBal}, m_setup.loanOptions);
    hideAll({lblPeriod, txtFrom, lblTo, txtTo}, m_setup.period);
    hideAll({lblFdt, chkIgnoreFraction, chkRound}, m_setup.scheduleOptions);
    hideAll({chkInclude}, m_setup.includeNonTransfer);
    hideAll({lblDate, txtDate}, m_setup.date);
    // Both ends start at today, so the period is a single day until the user widens it. An empty
    // From date removes the lower limit in scheduled().
    if (m_setup.scheduleOptions) {
        txtFrom->setValue(Value(s.today()));
        txtTo->setValue(Value(s.today()));
    }
    if (m_setup.fixedHead != 0) {
        // nameHeads() lists only link heads and heads with sub-accounts, so the fixed head may be
        // absent; it is added first, or choose() would leave the box unselected.
        if (cboAcName->findData(qlonglong(m_setup.fixedHead)) < 0)
            fillBox(cboAcName, periodic::oneHead(s, m_setup.fixedHead));
        choose(cboAcName, m_setup.fixedHead);
        cboAcName->setEnabled(false);
    }

    // activated is sent for a user's choice only, so setting the fixed head above does not run
    // acNameChosen().
    connect(cboAcName, qOverload<int>(&QComboBox::activated), this, &ClubAuto::acNameChosen);
    connect(chkFillBalance, &QCheckBox::clicked, this, &ClubAuto::fillBalanceClicked);
    // Leaving Fixed hides the amount again, except in a template where the amount is always typed.
    connect(optFixed, &QRadioButton::toggled, this,
            [this](bool on) { txtAmount->setVisible(on || m_setup.amountEntry); });
    connect(cmdFill, &QPushButton::clicked, this, &ClubAuto::fill);
    connect(cmdCancel, &QPushButton::clicked, this, &ClubAuto::cancel);
    connect(cmdMore, &QPushButton::clicked, this, &ClubAuto::moreConditions);
}

// Despite the name, it shows the widgets when `shown` is true, which lets the constructor pass
// set-up flags straight in.
void ClubAuto::hideAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (auto* w : widgets)
        w->setVisible(shown);
}

// A name with sub-accounts is its own "A/C head": it is selected there, added if missing, and
// locked. Choosing another kind of name unlocks the box if it has several heads, and leaves its
// selection as it was.
void ClubAuto::acNameChosen()
{
    int64_t head = chosen(cboAcName);
    if (head != 0 && hasSubAccounts(session(), head)) {
        if (cboAcHead->findData(qlonglong(head)) < 0)
            fillBox(cboAcHead, periodic::oneHead(session(), head));
        choose(cboAcHead, head);
        cboAcHead->setEnabled(false);
    } else {
        cboAcHead->setEnabled(cboAcHead->count() > 1);
    }
}

void ClubAuto::fillBalanceClicked()
{
    bool on = chkFillBalance->isChecked();
    optBalance->setVisible(on);
    optFixed->setVisible(on);
}

// The table is looked up at each opening, since the head may have changed. The builder is created
// once and reused until the dialog ends, so later openings only hand it the new table.
void ClubAuto::moreConditions()
{
    m_table = conditionTable(session(), chosen(cboAcHead));
    if (!m_builder)
        m_builder = new condition::BCondi(session(), m_table, this);
    else
        m_builder->conditable = m_table;
    m_builder->exec();
    // Copied out now because fill() reads the conditions from m_conditions. The braces fill by
    // position, so their order has to match the members of Conditions.
    m_conditions = {m_builder->acmastcondi(), m_builder->deplncondi(), m_builder->balcondi()};
}

// Clearing the pointer makes a repeated call harmless and lets moreConditions() create a new
// builder.
void ClubAuto::releaseBuilder()
{
    delete m_builder;
    m_builder = nullptr;
}

void ClubAuto::fill()
{
    FillerAnswers& a = m_answers;
    // 1 needs both Fill Balance and Fixed. If Fixed is chosen and Fill Balance is then unticked,
    // the hidden radio button stays on but the answer is 2.
    a.rtvalue = chkFillBalance->isChecked() && optFixed->isChecked() ? 1 : 2;
    a.accode = chosen(cboAcName);
    a.achead = chosen(cboAcHead);
    a.crdrprefix = cboSide->currentData().toLongLong();
    a.amount = periodic::typedAmount(txtAmount);
    a.intdt = txtDate->value().toDate();
    a.fill2od = chkFill2Od->isChecked();
    a.fill2zerobal = chkFill2ZeroBal->isChecked();
    a.intshedulefdt = txtFrom->value().toDate();
    a.intsheduletdt = txtTo->value().toDate();
    a.includenoninttrans = chkInclude->isChecked();
    a.ignorefractionsheduleint = chkIgnoreFraction->isChecked();
    a.RoundNearestInt = chkRound->isChecked();
    a.xtraacmastcondi = m_conditions.acmast;
    a.xtradeplncondi = m_conditions.depln;
    a.xbalcondi = m_conditions.bal;
    a.tblname = m_table;
    // The date is also left in the session's globals, on Fill only; Cancel does not touch it.
    session().setGlobal("mfdt", a.intdt);
    rtvalue = Value(a.rtvalue);
    releaseBuilder();
    hide();
    QDialog::done(a.rtvalue);
}

// Only rtvalue is reset; the other answers are not collected from the widgets, so a caller has to
// test rtvalue before reading them.
void ClubAuto::cancel()
{
    m_answers.rtvalue = 0;
    rtvalue = Value(0);
    releaseBuilder();
    hide();
    // done() is called directly because reject() leads back here and would recurse.
    QDialog::done(0);
}

// Sends Esc the same way as the Cancel button, so the builder is released and rtvalue becomes 0.
void ClubAuto::reject()
{
    cancel();
}

// The answers are returned by value, as the dialog that holds them is destroyed on return.
FillerAnswers askFiller(Session& s, const Date& voucherDate, int64_t id, QWidget* parent)
{
    ClubAuto d(s, voucherDate, id, parent);
    d.exec();
    return d.answers();
}

}  // namespace vemora::templates
