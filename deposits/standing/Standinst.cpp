/*
 * One form edits the standing instructions of two registers: the layout of the chosen register
 * names the buffer and field behind each box, so the same widgets serve both. The constructor
 * opens the buffers, binds the boxes, builds the toolbar and then seeks the wanted record. A
 * toolbar save passes through addorsave, which can stop it, and insave completes the header on the
 * connection of the save. The account label is bound to no field, so it is set by hand wherever
 * the account or the mode changes.
 */
#include "deposits/standing/Standinst.h"

#include "controls/RowSources.h"
#include "finders/SubList.h"
#include "pickers/StandFind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::standing {

// The order matters: the buffers are opened before the boxes bind to them, and m_btns exists
// before refreshScreen asks it for the mode.
Standinst::Standinst(Session& s, Register r, const Value& key, QWidget* parent)
    : OurForm(s, parent), m_reg(r)
{
    setWindowTitle("Standing Instructions");
    openBuffers(workspace(), r);
    const Layout& l = layoutOf(r);
    auto& ws = workspace();
    // Looks the buffer up by alias for each box, because a register may keep its fields in more
    // than one buffer.
    auto bindTo = [&ws](widgets::Bound* b, const Place& p) {
        b->bind(&ws.buffer(p.alias), p.field);
    };

    cboHead = new controls::CodeCombo(s, this);
    cboHead->setObjectName("achead");
    // The list shows the name of a head while the bound field receives its accode.
    cboHead->rowsource = [](Session& ses) {
        controls::Choices out;
        for (const Head& h : instructionHeads(ses))
            out.push_back({h.name, Value(h.accode), {}});
        return out;
    };
    cboHead->llimittolist = true;
    cboHead->Init();
    cboHead->setMinimumContentsLength(30);
    bindTo(cboHead, l.achead);
    txtAcno = new controls::SubNo(s, this);
    txtAcno->setObjectName("acno");
    bindTo(txtAcno, l.acno);
    // A typed number that matches no account opens the list of accounts under that head, and the
    // choice goes back to the box. The last argument is ignored.
    txtAcno->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    lblName = new QLabel(kNameAndAddress, this);
    txtText = new widgets::EditBox(this);
    txtText->setObjectName("text");
    txtText->allowenter = true;
    bindTo(txtText, l.text);
    txtFrom = new widgets::DateBox(this);
    txtFrom->setObjectName("fromdt");
    bindTo(txtFrom, l.fromdt);
    txtTo = new widgets::DateBox(this);
    txtTo->setObjectName("todt");
    bindTo(txtTo, l.todt);
    txtCount = new widgets::TextBox(this);
    txtCount->setObjectName("count");
    // Room for five digits and 16 pixels of margin.
    txtCount->setMaximumWidth(txtCount->fontMetrics().horizontalAdvance("99999") + 16);
    bindTo(txtCount, l.count);
    cboUnit = new controls::CodeCombo(s, this);
    cboUnit->setObjectName("unit");
    cboUnit->rowsource = [](Session& ses) { return controls::allmastItems(ses, kUnitList); };
    cboUnit->allowblank = false;
    cboUnit->llimittolist = true;
    cboUnit->defaultitem = Value(kMonth);
    cboUnit->Init();
    bindTo(cboUnit, l.unit);
    chkPause = new widgets::CheckBox("Pause  Execution of this standing instractions", this);
    chkPause->setObjectName("pause");
    bindTo(chkPause, l.pause);
    chkEndOfMonth = new widgets::CheckBox("Execute on end of month", this);
    chkEndOfMonth->setObjectName("endofmonth");
    bindTo(chkEndOfMonth, l.endOfMonth);
    // navrefreshed and addorsave walk this list, so a new bound box must be added here or it keeps
    // showing old contents.
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             cboHead, txtAcno, txtText, txtFrom, txtTo, txtCount, cboUnit, chkPause,
             chkEndOfMonth})
        addBound(b);

    auto* form = new QGridLayout;
    form->addWidget(widgets::label("Account \\<Head", cboHead, this), 0, 0);
    form->addWidget(cboHead, 0, 1, 1, 3);
    form->addWidget(widgets::label("Account N\\<umber", txtAcno, this), 1, 0);
    form->addWidget(txtAcno, 1, 1);
    form->addWidget(lblName, 1, 2, 1, 2);
    form->addWidget(widgets::label("\\<Instructions", txtText, this), 2, 0, Qt::AlignTop);
    form->addWidget(txtText, 2, 1, 1, 3);
    form->addWidget(widgets::label("S\\<tarts On :", txtFrom, this), 3, 0);
    form->addWidget(txtFrom, 3, 1);
    form->addWidget(widgets::label("E\\<nds On :", txtTo, this), 3, 2, Qt::AlignRight);
    form->addWidget(txtTo, 3, 3);
    auto* interval = new QHBoxLayout;
    interval->addWidget(txtCount);
    interval->addWidget(cboUnit);
    interval->addStretch();
    form->addWidget(widgets::label("Inter\\<val", txtCount, this), 4, 0);
    form->addLayout(interval, 4, 1, 1, 3);
    form->addWidget(chkPause, 5, 1, 1, 3);
    form->addWidget(chkEndOfMonth, 6, 1, 1, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    m_btns = new widgets::TxtBtns(*this, toolbarConfig(r), this);
    m_btns->setfocusnumberorname = l.achead.field;
    m_btns->finder = [this] {
        // The newer register hands the finder 3 and the older one a null value, so one dialog
        // serves both.
        pickers::StandFind find(session(), m_reg == Register::New ? Value(3) : Value(), this);
        return find.runModal();
    };
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addStretch();
    box->addWidget(m_btns);
    // Each call links one pair, so a box put in the middle needs both of its neighbours linked
    // again.
    setTabOrder(cboHead, txtAcno);
    setTabOrder(txtAcno, txtText);
    setTabOrder(txtText, txtFrom);
    setTabOrder(txtFrom, txtTo);
    setTabOrder(txtTo, txtCount);
    setTabOrder(txtCount, cboUnit);
    setTabOrder(cboUnit, chkPause);
    setTabOrder(chkPause, chkEndOfMonth);

    // Keeps the number search within the chosen head while the clerk is still typing;
    // refreshScreen sets the same prefix after a toolbar click.
    connect(cboHead, &controls::CodeCombo::valueChanged, this,
            [this](const Value& v) { txtAcno->searchprefix = v.toInt(); });
    connect(txtAcno, &controls::SubNo::programmaticChange, this, [this] {
        lblName->setText(QString::fromStdString(accountLabel(session(), txtAcno->rcode)));
    });
    for (QPushButton* b : {m_btns->cmdAdd, m_btns->cmdEdit, m_btns->cmdDelete, m_btns->cmdFind,
                           m_btns->cmdFirst, m_btns->cmdPrevious, m_btns->cmdNext,
                           m_btns->cmdLast})
        connect(b, &QPushButton::clicked, this, [this] { refreshScreen(); });
    // Qt runs slots in the order they were connected, so the focus moves after refreshScreen has
    // run for the same click.
    connect(m_btns->cmdFind, &QPushButton::clicked, this, [this] {
        if (!bar().master().empty())
            cboHead->setFocus();  // after a find as after Add and Edit
    });

    m_btns->Init();
    // A null or zero key skips the seek; openBeside opens the form this way.
    if (!key.isNull() && key.toInt() != 0)
        bar().seek(key);
    m_btns->Refresh();
    refreshScreen();
    resize(720, 420);
}

// Viewing and editing both count as not adding, so the account box is locked in both.
void Standinst::refreshScreen()
{
    // the account of a saved instruction stays as it is
    const bool adding = bar().addmode();
    txtAcno->setEditable(adding);
    // A read-only box would still take the focus; NoFocus makes Tab and the mouse pass it by.
    txtAcno->setFocusPolicy(adding ? Qt::StrongFocus : Qt::NoFocus);
    txtAcno->searchprefix = cboHead->value().toInt();
    if (!adding)  // while adding the label follows the account box
        lblName->setText(QString::fromStdString(accountLabel(session(), txtAcno->rcode)));
}

void Standinst::navrefreshed()
{
    for (widgets::Bound* b : boundControls())
        b->readFromBuffer();
}

void Standinst::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE") {
        // Outside edit mode the click begins a record, so there is nothing to check yet.
        if (!bar().editmode())
            return;
        if (auto refusal = checkSave(workspace(), m_reg)) {
            session().msgbox(refusal->message, 0, "Message..");
            focusField(refusal->field);
            // Tells the toolbar not to go on with the save; the form stays in its mode with what
            // was typed.
            bar().mdodefaultok = false;
        }
        return;
    }
    // Edit mode is off after a finished save, so being in it here means that a new record was just
    // begun.
    if (phase == "ADDORSAVEAFTER" && bar().editmode()) {
        newDefaults(workspace(), m_reg);
        for (widgets::Bound* b : boundControls())
            b->readFromBuffer();
        lblName->setText(QString(kNameAndAddress) + " ");
    }
}

void Standinst::insave(db::Connection& conn)
{
    completeHeader(workspace(), m_reg, conn, bar().addmode());
}

Standinst* openStanding(Session& s, Register r, const Value& key, QWidget* parent)
{
    if (auto refusal = openRefusal(s, r)) {
        s.msgbox(*refusal);
        return nullptr;
    }
    // With a parent, Qt deletes the form along with it; without one, the caller owns it.
    return new Standinst(s, r, key, parent);
}

void openBeside(Register r, QWidget* caller)
{
    auto* form = qobject_cast<widgets::OurForm*>(caller);
    if (!form)
        return;
    Standinst* w = openStanding(form->session(), r, Value(), caller);
    if (!w)
        return;
    // No pointer is handed back, so the window must free itself on closing rather than linger
    // until the caller goes.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void registerStandingScreens(ui::ScreenRegistry& r)
{
    // The lambda copies reg, since it runs long after the loop has ended.
    for (Register reg : {Register::Old, Register::New})
        r.add(layoutOf(reg).screen,
              [reg](Session& s, QWidget* p, const std::vector<Value>& args) -> QWidget* {
                  return openStanding(s, reg, args.empty() ? Value() : args[0], p);
              });
}

}  // namespace vemora::standing
