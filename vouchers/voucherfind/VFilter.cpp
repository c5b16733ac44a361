/*
 * Asks for a voucher by kind, bill type, number, dates and amount, and returns its `lp`, or 0. One
 * dialog serves three modes: the finder, cloning without an amount, and a bare choice of bill
 * type. Choosing a kind refills the bill types when the kind box loses focus; Ok gathers the
 * controls into one entry, checks it, tries for an exact voucher and otherwise opens the browse
 * list. The result travels in rtvalue, and the functions at the end differ only in mode and in the
 * kinds they offer.
 */
#include "voucherfind/VFilter.h"

#include "finders/UpperBox.h"
#include "voucherfind/FilForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace vemora::vouchers {

VFilter::VFilter(Session& s, Mode m, std::vector<Choice> kinds, int64_t preselect,
                 QWidget* parent)
    : OurForm(s, parent), mode(m), cmbKind(new QComboBox(this)),
      cmbBillType(new QComboBox(this)), txtNo(finders::upperCaseBox(this, "txtNo")),
      fromDate(new controls::DateControl(this)), toDate(new controls::DateControl(this)),
      txtAmount(new QLineEdit(this)),
      chkRange(new QCheckBox(widgets::caption("\\<Date Range between"), this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this))
{
    setObjectName(mode == Mode::Clone ? "vclone" : "vfilter");
    setWindowTitle(mode == Mode::Clone ? "Voucher Cloning" : "Fast Finder");
    cmbKind->setObjectName("cmbKind");
    cmbBillType->setObjectName("cmbBillType");
    txtAmount->setObjectName("txtAmount");
    cmdOk->setObjectName("cmdOk");
    cmdClose->setObjectName("cmdClose");
    for (const auto& k : kinds)
        cmbKind->addItem(QString::fromStdString(k.name), QVariant::fromValue<qlonglong>(k.code));
    // No preselected kind, or one that is not in the list, leaves the box without a choice; the
    // index is then -1 and is read as kind 0.
    cmbKind->setCurrentIndex(preselect ? cmbKind->findData(QVariant::fromValue<qlonglong>(
                                             preselect))
                                       : -1);
    cmbKind->setMinimumWidth(170);
    cmbBillType->setMinimumWidth(220);
    txtAmount->setText("0.00");
    txtAmount->setAlignment(Qt::AlignRight);
    // Takes up to 13 digits and two decimals, without a sign or grouping commas; an empty box is
    // allowed too.
    txtAmount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(R"(\d{0,13}(\.\d{0,2})?)"), txtAmount));
    fromDate->setDate(s.yearStart());
    toDate->setDate(s.yearEnd());
    chkRange->setChecked(true);
    connect(chkRange, &QCheckBox::toggled, this, [this](bool on) {
        fromDate->setEnabled(on);
        toDate->setEnabled(on);
    });

    auto* grid = new QGridLayout(this);
    auto* lblKind = widgets::label("Voucher \\<Type", cmbKind, this);
    auto* lblNo = widgets::label("Vch \\<No", txtNo, this);
    auto* lblFrom = new QLabel("From", this);
    auto* lblTo = new QLabel("To", this);
    auto* lblAmount = widgets::label("A\\<mount", txtAmount, this);
    grid->addWidget(lblKind, 0, 0);
    grid->addWidget(cmbKind, 0, 1);
    grid->addWidget(cmbBillType, 0, 2, 1, 2);
    grid->addWidget(lblNo, 1, 0);
    grid->addWidget(txtNo, 1, 1);
    grid->addWidget(chkRange, 2, 0, 1, 2);
    grid->addWidget(lblFrom, 3, 0);
    grid->addWidget(fromDate, 3, 1);
    grid->addWidget(lblTo, 3, 2);
    grid->addWidget(toDate, 3, 3);
    grid->addWidget(lblAmount, 4, 0);
    grid->addWidget(txtAmount, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 5, 0, 1, 4);
    cmdOk->setDefault(true);

    // Hidden only: the box still holds 0.00, and entry() reads it in finder mode alone.
    if (mode == Mode::Clone) {
        lblAmount->hide();
        txtAmount->hide();
    }
    if (mode == Mode::BillType) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblNo, txtNo, chkRange, lblFrom,
                                                          fromDate, lblTo, toDate, lblAmount,
                                                          txtAmount})
            w->hide();
    }
    setTabOrder(cmbKind, cmbBillType);
    setTabOrder(cmbBillType, txtNo);
    setTabOrder(txtNo, chkRange);
    // The tab order names the text box inside each date control, because that is what takes the
    // typing.
    setTabOrder(chkRange, fromDate->txtdt);
    setTabOrder(fromDate->txtdt, toDate->txtdt);
    setTabOrder(toDate->txtdt, txtAmount);
    setTabOrder(txtAmount, cmdOk);
    cmbKind->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, &VFilter::ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
    // Kept as a callable member, so the list that ok() opens can be replaced by another function
    // with the same filter and result.
    browse = [this](const VoucherFilter& f) { return filform(session(), f, false, this); };
    // Needs the kind selected above, and fills the bill types before the box is first left.
    rebuildBillTypes();
    adjustSize();
}

// Refills the box and m_billTypes together and in the same order, since entry() uses the box's
// index to look into the vector. The first type is selected each time, and the box is enabled only
// when there are at least two to choose from. With no kind both are empty.
void VFilter::rebuildBillTypes()
{
    int64_t kind = cmbKind->currentIndex() < 0 ? 0 : cmbKind->currentData().toLongLong();
    m_billTypes = kind ? billTypesOf(session(), kind) : std::vector<BillTypeChoice>{};
    cmbBillType->clear();
    for (const auto& b : m_billTypes)
        cmbBillType->addItem(QString::fromStdString(b.name),
                             QVariant::fromValue<qlonglong>(b.skid));
    cmbBillType->setCurrentIndex(m_billTypes.empty() ? -1 : 0);
    cmbBillType->setEnabled(m_billTypes.size() > 1);
}

// Reads the controls without checking them; the checks belong to ok(). An amount that cannot be
// parsed, such as an empty box, becomes 0.00.
FinderEntry VFilter::entry() const
{
    FinderEntry e;
    e.kind = cmbKind->currentIndex() < 0 ? 0 : cmbKind->currentData().toLongLong();
    int at = cmbBillType->currentIndex();
    if (at >= 0 && at < int(m_billTypes.size())) {
        e.billtype = m_billTypes[size_t(at)].skid;
        // A type without a noid of its own uses its skid: skid 7 with noid 0 gives 7, while skid 7
        // with noid 3 gives 3.
        e.noid = m_billTypes[size_t(at)].noid ? m_billTypes[size_t(at)].noid : e.billtype;
    }
    e.number = txtNo->text().toStdString();
    e.dateRange = chkRange->isChecked();
    e.from = fromDate->date();
    e.to = toDate->date();
    if (mode == Mode::Finder)
        e.amount = Decimal::parse(txtAmount->text().toStdString())
                       .value_or(Decimal::fromUnits(0, 2));
    return e;
}

void VFilter::ok()
{
    FinderEntry e = entry();
    // Only the bill type counts in this mode, so the checks on number and dates are passed over.
    // The answer is 0 when the kind has no types.
    if (mode == Mode::BillType) {
        rtvalue = Value(e.billtype);
        accept();
        return;
    }
    // A refusal keeps the dialog open with the entry as typed, and moves the focus only when the
    // end date is at fault.
    if (auto r = finderRefusal(e)) {
        session().msgbox(r->message, 0, "Message..");
        if (r->focus == "to")
            toDate->txtdt->setFocus();
        return;
    }
    // A voucher that the entry pins down exactly is returned at once, without the list.
    if (int64_t lp = exactVoucher(session(), e)) {
        rtvalue = Value(lp);
        accept();
        return;
    }
    int64_t lp = browse(filterOf(e, mode == Mode::Finder));
    rtvalue = Value(lp);
    // When the list was closed without a choice, the dialog stays open so that the entry can be
    // changed and tried again.
    if (lp != 0)
        accept();
}

bool VFilter::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cmbKind && e->type() == QEvent::FocusOut) {
        rebuildBillTypes();
        // Queued because focus is still on its way to the next control at this point; the call
        // runs afterwards, so the number box ends up with it and the bill type is skipped.
        if (mode == Mode::Clone)
            QMetaObject::invokeMethod(txtNo, "setFocus", Qt::QueuedConnection);
    }
    return OurForm::eventFilter(watched, e);
}

int64_t vfilter(Session& s, int64_t kind, QWidget* parent)
{
    VFilter f(s, VFilter::Mode::Finder, finderKinds(s), kind, parent);
    return f.runModal().toInt();
}

// Offers only the caller's kinds and selects none, so the bill types stay empty until a kind is
// chosen.
int64_t vfilterOf(Session& s, std::vector<Choice> kinds, QWidget* parent)
{
    VFilter f(s, VFilter::Mode::Finder, std::move(kinds), 0, parent);
    return f.runModal().toInt();
}

int64_t vfilterBillType(Session& s, int64_t kind, QWidget* parent)
{
    VFilter f(s, VFilter::Mode::BillType, finderKinds(s), kind, parent);
    return f.runModal().toInt();
}

// The list holds just the given kind, already selected, so a clone cannot be taken from a voucher
// of another kind.
int64_t vclone(Session& s, int64_t kind, QWidget* parent)
{
    VFilter f(s, VFilter::Mode::Clone, kindsOf(s, {kind}), kind, parent);
    return f.runModal().toInt();
}

}  // namespace vemora::vouchers
