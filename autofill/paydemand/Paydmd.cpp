/*
 * Lays out the demand screen and passes what is typed to its PayDemandRecord. The upper controls
 * are bound to the demand buffer, while the grid shows the deduction buffer and sends its member,
 * head and account columns through callbacks, so that the record can look codes up before storing
 * them. Button presses and moves between demands end in refreshScreen, which brings the unbound
 * parts into line with the buffers. addorsave ties the record's check and the dating of a new
 * demand to the buttons.
 */
#include "paydemand/Paydmd.h"

#include "controls/AccountCells.h"
#include "controls/ChoiceCells.h"
#include "controls/HeadAccount.h"
#include "widgets/RecordScreen.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vemora::paydemand {

// The base form is constructed before m_rec, so its workspace is there when the record opens its
// buffers in it.
Paydmd::Paydmd(Session& s, QWidget* parent) : OurForm(s, parent), m_rec(workspace())
{
    setWindowTitle("Salary Deduction Demands");
    auto& d = m_rec.demand();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    lblNumber = new QLabel(this);
    lblNumber->setObjectName("paydmdid");
    txtDate = new widgets::DateBox(this);
    txtDate->setObjectName("dt");
    txtDate->bind(&d, "dt");
    addBound(txtDate);
    cboCompany = new controls::CodeCombo(s, this);
    cboCompany->setObjectName("paycmpid");
    cboCompany->rowsource = PayDemandRecord::companies;
    cboCompany->llimittolist = true;
    cboCompany->Init();
    cboCompany->bind(&d, "paycmpid");
    addBound(cboCompany);
    cboOffice = new controls::CodeCombo(s, this);
    cboOffice->setObjectName("paydspid");
    // The company is read from the buffer whenever the list is filled, not once here, so the
    // offices follow the demand on screen.
    cboOffice->rowsource = [this](Session& ses) {
        return PayDemandRecord::offices(ses, m_rec.demand().get("paycmpid").toInt());
    };
    cboOffice->llimittolist = true;
    cboOffice->Init();
    cboOffice->bind(&d, "paydspid");
    addBound(cboOffice);
    // The offices listed belong to the former company, so a change of company fills the list
    // again.
    connect(cboCompany, &controls::CodeCombo::valueChanged, this, [this] { cboOffice->Init(); });
    txtRemarks = new widgets::TextBox(this);
    txtRemarks->setObjectName("remarks");
    txtRemarks->bind(&d, "remarks");
    addBound(txtRemarks);
    cboMemberHead = new controls::CodeCombo(s, this);  // where member numbers are looked up
    cboMemberHead->setObjectName("memberhead");
    cboMemberHead->rowsource = PayDemandRecord::memberHeads;
    cboMemberHead->llimittolist = true;
    cboMemberHead->allowblank = false;
    cboMemberHead->Init();
    // This combo is not bound to the demand: its value only steers the lookup, and setMember
    // stores it in the row as memhead. The first head is preselected so that numbers can be typed
    // at once; the check is needed because front() on an empty list is undefined.
    if (!cboMemberHead->rows().empty())
        cboMemberHead->setValue(cboMemberHead->rows().front().code);

    form->addWidget(new QLabel("Demand No.", this), 0, 0);
    form->addWidget(lblNumber, 0, 1);
    form->addWidget(widgets::label("Demand \\<Date", txtDate, this), 0, 2);
    form->addWidget(txtDate, 0, 3);
    form->addWidget(widgets::label("Paying \\<Company", cboCompany, this), 1, 0);
    form->addWidget(cboCompany, 1, 1);
    form->addWidget(widgets::label("\\<Office", cboOffice, this), 1, 2);
    form->addWidget(cboOffice, 1, 3);
    form->addWidget(widgets::label("Re\\<marks", txtRemarks, this), 2, 0);
    form->addWidget(txtRemarks, 2, 1, 1, 3);
    form->addWidget(widgets::label("Member \\<Head", cboMemberHead, this), 3, 0);
    form->addWidget(cboMemberHead, 3, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    grid = new controls::GridEntry(this);
    grid->setObjectName("rows");
    grid->setColumns({{"mno", "Member No."},
                      {"accode", "Head"},
                      {"acno", "A/c No."},
                      {"dr", "Amount"}});
    grid->setRecordSource(&m_rec.rows());
    grid->allowAdding = true;
    grid->requiredcolumnindex = 1;
    grid->setItemDelegateForColumn(
        0, new controls::AccountCells(
               s, [this](int row, const QString& t) { memberTyped(row, t); }, this));
    // The cells and the callback each hold a copy of this one list, so a position means the same
    // head in both: position 2 is heads[2].
    controls::Choices heads = PayDemandRecord::heads(s);
    grid->setItemDelegateForColumn(
        1, new controls::ChoiceCells(
               heads,
               [this, heads](int row, int at) {
                   // A negative position would turn into a huge index in the cast to size_t, and
                   // the row must already exist in the buffer.
                   if (at >= 0 && row < m_rec.rows().rowCount())
                       m_rec.setHead(row, heads[size_t(at)].code.toInt());
               },
               true, this));
    grid->setItemDelegateForColumn(
        2, new controls::AccountCells(
               s, [this](int row, const QString& t) { accountTyped(row, t); }, this));
    layout->addWidget(grid, 1);

    m_btns = new widgets::TxtBtns(*this, PayDemandRecord::toolbarConfig(), this);
    m_btns->setfocusnumberorname = "dt";
    layout->addWidget(m_btns);
    widgets::refreshAfterButtons(*m_btns, this, [this] { refreshScreen(); });
    widgets::openAt(*m_btns, forms::Direction::Last);
    refreshScreen();
    resize(860, 560);
}

void Paydmd::refreshScreen()
{
    auto& d = m_rec.demand();
    // An empty buffer has no row to read; its id counts as 0, which shows as a blank number.
    const int64_t id = d.empty() ? 0 : d.get("paydmdid").toInt();
    lblNumber->setText(id == 0 ? QString() : QString::number(id));
    // The demand now shown may have another company, so its offices are fetched anew.
    cboOffice->Init();
    grid->setReadOnly(!bar().editmode());
    grid->model().reload();
    grid->refresh();
}

void Paydmd::memberTyped(int row, const QString& typed)
{
    // Text is taken only in edit mode and for a row the buffer holds. Blank text is ignored, so
    // passing through an empty cell brings no message.
    if (!bar().editmode() || row < 0 || row >= m_rec.rows().rowCount() || typed.trimmed().isEmpty())
        return;
    if (!m_rec.setMember(row, cboMemberHead->value().toInt(), typed.trimmed().toStdString()))
        session().msgbox(controls::kNoAccountUnderHead, mb::IconExclamation);
}

void Paydmd::accountTyped(int row, const QString& typed)
{
    if (!bar().editmode() || row < 0 || row >= m_rec.rows().rowCount() || typed.trimmed().isEmpty())
        return;
    // A head that is its own account needs no number, and setAccount would return false for it and
    // so bring up the message below. A head of 0 does go on to setAccount, is refused there, and
    // the clerk is told.
    const int64_t head = m_rec.rows().get(row, "accode").toInt();
    if (head != 0 && !m_rec.keepsAccounts(head))
        return;  // the head is its own account
    if (!m_rec.setAccount(row, typed.trimmed().toStdString()))
        session().msgbox(controls::kNoAccountUnderHead, mb::IconExclamation);
}

void Paydmd::addorsave(const std::string& phase)
{
    widgets::addorsave(
        *this, phase, [this](std::string& focus) { return m_rec.checkBeforeSave(focus); },
        [this] {
            m_rec.addStarted();
            // addStarted writes to the buffer, not to the box, so the box has to read the date
            // back to show it.
            txtDate->readFromBuffer();
        });
}

}  // namespace vemora::paydemand
