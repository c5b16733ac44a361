/*
 * Opens the periodic dialogs over a voucher form, runs the chosen process and appends the lines it
 * prepares to that voucher. The two transfers share one path: dialog, run, then write, and they
 * differ only in caption, heads and the run handed in. The penalty dialog does its own run
 * instead, because a refused or stopped run leaves it open for another try. Every entry point sets
 * the session's `vouchdt` before its dialog is built, so the global stays set even when the clerk
 * cancels.
 */
#include "periodic/PeriodicDialogs.h"

#include "periodic/Accounts.h"
#include "periodic/DepositToLoan.h"
#include "periodic/DividendTransfer.h"
#include "periodic/MinBalPenalty.h"
#include "periodic/RunProgress.h"
#include "voucher/VoucherForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>

#include <functional>

namespace vemora::periodic {

namespace {

// The code is stored as qlonglong item data, which the readers of the combo box take back with
// toLongLong.
void fillHeads(QComboBox* box, const controls::Choices& heads)
{
    for (const auto& h : heads)
        box->addItem(QString::fromStdString(h.display), qlonglong(h.code.toInt()));
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* b : buttons)
        row->addWidget(b);
    return row;
}

QWidget* activeWindow() { return QApplication::activeWindow(); }

}  // namespace

Decimal typedAmount(const QLineEdit* box)
{
    // Grouping commas go first, so "1,000.00" is parsed as 1000.00. Since 0 also stands for
    // unreadable text, a caller cannot tell a typing error from a typed 0.
    std::string text = box->text().remove(',').trimmed().toStdString();
    if (text.empty())
        return zero();
    try {
        return Decimal::fromString(text).round2HalfAway();
    } catch (const std::exception&) {
        return zero();
    }
}

TransferDialog::TransferDialog(vouchers::VoucherForm& form, const QString& caption,
                               const controls::Choices& heads, QWidget* parent)
    : OurForm(form.workspace(), parent)
{
    setWindowTitle(caption);
    cboHead = new QComboBox(this);
    fillHeads(cboHead, heads);
    txtAsOn = new widgets::DateBox(this);
    cmdOk = new QPushButton(tr("Ok"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* grid = new QFormLayout;
    grid->addRow(tr("Account Head"), cboHead);
    grid->addRow(tr("Balance   As On Dt:"), txtAsOn);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttonRow({cmdOk, cmdCancel}));
    // transfer() goes on only for the result 1; any other leaves the voucher's lines untouched.
    connect(cmdOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { done(0); });
}

int64_t TransferDialog::head() const
{
    // With no heads in the list the index is -1 and the head is 0. Otherwise the first head is
    // already selected when the dialog opens.
    return cboHead->currentIndex() < 0 ? 0 : cboHead->currentData().toLongLong();
}

namespace {

// A transfer's dialog, then its run with a progress dialog, then its lines.
using TransferRun = std::function<Prepared(Session& s, const Date& asOn, int64_t head,
                                           int64_t plp, int64_t pvctype, const Progress& p)>;

void transfer(vouchers::VoucherForm& form, const Date& voucherDate, const QString& caption,
              const controls::Choices& heads, const QString& what, const TransferRun& run)
{
    Session& s = form.session();
    s.setGlobal("vouchdt", voucherDate);
    TransferDialog d(form, caption, heads, activeWindow());
    if (d.exec() != 1)
        return;
    // The active window is asked for again because the transfer dialog has closed by now.
    // `progress` must outlive the run, as its callback points back into it.
    RunProgress progress(what, activeWindow());
    auto prepared = run(s, d.asOn(), d.head(), form.ebillmast().get("lp").toInt(),
                        form.ebillmast().get("vctype").toInt(), progress.callback());
    if (!prepared.cancelled)
        writeLines(form, prepared.lines, false);
}

}  // namespace

void divitransfer(vouchers::VoucherForm& form, const Date& voucherDate)
{
    // The heads are looked up while the arguments are evaluated, so before transfer() sets
    // `vouchdt`.
    transfer(form, voucherDate, "Divident Transfer", oneHead(form.session(), kDividendHead),
             "Dividend transfer",
             [&](Session& s, const Date& asOn, int64_t head, int64_t plp, int64_t pvctype,
                 const Progress& p) {
                 DividendRun run;
                 run.asOn = asOn;
                 run.dividendHead = head;
                 run.voucherDate = voucherDate;
                 run.plp = plp;
                 run.pvctype = pvctype;
                 return dividendTransfer(s, run, p);
             });
}

void lastoloan(vouchers::VoucherForm& form, const Date& voucherDate)
{
    transfer(form, voucherDate, "LAS to LoanTransfer", subAccountHeads(form.session(), 50),
             "Deposit to loan transfer",
             [&](Session& s, const Date& asOn, int64_t head, int64_t plp, int64_t pvctype,
                 const Progress& p) {
                 // The values go in by position, two dates and three integers, so this line
                 // depends on the field order of DepositToLoanRun.
                 DepositToLoanRun run{asOn, head, voucherDate, plp, pvctype};
                 return depositToLoan(s, run, p);
             });
}

PenaltyDialog::PenaltyDialog(vouchers::VoucherForm& form, QWidget* parent)
    : OurForm(form.workspace(), parent), m_form(form)
{
    setWindowTitle("Sb Minimum Balance Penal");
    cboHead = new QComboBox(this);
    fillHeads(cboHead, subAccountHeads(session(), 0, {51}));
    // Adding items to an empty combo box selects the first one. Clearing it makes the clerk
    // choose, as process() turns -1 into head 0, which is refused.
    cboHead->setCurrentIndex(-1);
    txtFrom = new widgets::DateBox(this);
    txtTo = new widgets::DateBox(this);
    txtMinimum = new QLineEdit("0", this);
    txtPenal = new QLineEdit("0", this);
    cmdProcess = new QPushButton(tr("Process"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(txtFrom);
    dates->addWidget(txtTo);
    auto* grid = new QFormLayout;
    grid->addRow(tr("Account Head"), cboHead);
    grid->addRow(tr("Balance Date Between"), dates);
    grid->addRow(tr("Minimum Balance"), txtMinimum);
    grid->addRow(tr("Penal Rs"), txtPenal);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttonRow({cmdProcess, cmdCancel}));
    connect(cmdProcess, &QPushButton::clicked, this, &PenaltyDialog::process);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void PenaltyDialog::process()
{
    PenaltyRun run;
    run.head = cboHead->currentIndex() < 0 ? 0 : cboHead->currentData().toLongLong();
    run.minimum = typedAmount(txtMinimum);
    run.penalty = typedAmount(txtPenal);
    run.from = txtFrom->value().toDate();
    run.to = txtTo->value().toDate();
    // A refusal shows its message and returns with the dialog open and the typed values kept.
    if (auto refusal = penaltyRefusal(run)) {
        session().msgbox(*refusal);
        return;
    }
    RunProgress progress("Minimum balance penalty", this);
    auto prepared = penalforsbminbal(session(), run, progress.callback());
    // After a stop nothing is written and the dialog stays, so the clerk can change the values and
    // press Process again.
    if (prepared.cancelled)
        return;
    writeLines(m_form, prepared.lines, false);
    done(1);
}

void sbminbalpenal(vouchers::VoucherForm& form, const Date& voucherDate)
{
    form.session().setGlobal("vouchdt", voucherDate);
    PenaltyDialog d(form, activeWindow());
    // The result is not needed, since process() has written the lines before it closes the dialog.
    d.exec();
}

}  // namespace vemora::periodic
