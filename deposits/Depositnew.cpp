/*
 * Builds the deposit master window and steers the clerk's work in it: focus, edits, saving and the
 * dialogs opened from its buttons. Values live in the buffers of m_rec; a box writes to its
 * buffer, m_rules recalculates there, and redraw brings the results back to the boxes. The event
 * filter drives this cycle by asking the rules whether a terms box may be entered and calling
 * leave when it loses focus. Saving runs from clickAdd through the button bar to addorsave, which
 * can stop the save or ask for the interest schedule to be opened afterwards. Dialogs and screens
 * reached through callbacks are skipped while the callback is empty.
 */
#include "deposits/Depositnew.h"

#include "deposits/Certificate.h"
#include "deposits/DepositKinds.h"
#include "finders/SubList.h"
#include "joint/AddMembers.h"
#include "party/KAddress.h"
#include "party/Nominee.h"
#include "ui/ScreenRegistry.h"
#include "widgets/Scrolling.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace vemora::deposits {

namespace {

const char* const kRenewalsTip = "When renewal taken place for the same a/c";

// True for the box itself and for anything inside it, since events can arrive from an inner
// editor. An object that is not a widget gives false.
bool within(QWidget* box, QObject* watched)
{
    auto* w = qobject_cast<QWidget*>(watched);
    return w && (w == box || box->isAncestorOf(w));
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(widgets::caption(caption), parent);
    b->setObjectName(name);
    // In a dialog, Qt would let Enter press an auto-default button, while here Enter also moves
    // between the boxes.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// m_rec needs workspace() from the base, so it is constructed after AccountMaster. At the time the
// base constructor runs, the reference it receives may be stored but not used.
Depositnew::Depositnew(Session& s, const account::AccountOpening& opening, QWidget* parent)
    : AccountMaster(s, m_rec, parent), m_rec(workspace()), m_rules(m_rec)
{
    // The layout follows from the head, so start has to come before layout() is read here and in
    // buildDetailButtons.
    m_rec.start(opening.head);
    const TermsLayout& l = m_rec.layout();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 4, 6, 4);
    box->setSpacing(3);
    box->addWidget(buildHeader(this, "Photo ID (Deposit)"));

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* partyColumn = new QVBoxLayout;
    partyColumn->addWidget(buildParty(body, party::Master::Deposit));
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             party->mobile, party->email, party->age, party->mcastname, party->mgroupname})
        hidePartyBox(b);
    if (!l.groupCaption)
        for (auto* c : party->findChildren<QLabel*>())
            if (c->buddy() == party->mgroupid)
                c->hide();
    party->placeLast(party->mgroupid);  // the member group hands on to the terms
    partyColumn->addWidget(buildPictures(body, photos::Master::Deposit));
    pictures->setVisible(l.pictures);
    partyColumn->addStretch();
    columns->addLayout(partyColumn, 5);
    terms = new TermsArea(*this, m_rec, body);
    terms->apply(l);
    columns->addWidget(terms, 9);
    box->addWidget(widgets::scrolling(body, this), 1);

    box->addWidget(buildDetailButtons(this));
    box->addWidget(buildUsers(this));
    box->addWidget(buildToolbar(DepositRecord::toolbarConfig(), this));
    btns->cmdAdd->setDefault(false);
    // clickAdd calls btns->add() itself, with work before and after it. Left connected, the
    // button's own slot would run add a second time for each click.
    disconnect(btns->cmdAdd, &QPushButton::clicked, btns, &widgets::TxtBtns::add);
    connect(btns->cmdAdd, &QPushButton::clicked, this, &Depositnew::clickAdd);
    btns->printer = [this] { printCertificate(); };
    connect(party, &party::PartyBlock::sameNameCopied, this, &Depositnew::focusTerms);
    wireTerms();

    // The opening account is loaded last, when all controls exist and their signals are connected.
    startOn(opening);
    fitDesktop();
}

Depositnew::~Depositnew()
{
    // Hiding here lets focus and hide events run while the members and this class's eventFilter
    // still exist. Left to the base destructors, the hiding would come after m_rec and m_rules are
    // gone.
    hide();
}

QWidget* Depositnew::buildDetailButtons(QWidget* parent)
{
    const TermsLayout& l = m_rec.layout();
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    cmdAddMember = button("cmdAddMember", "Additiona\\<l Members", w);
    cmdNominee = button("cmdNominee", "Nom\\<inee ...", w);
    cmdKannada = button("cmdKannada", "\\<Kannada Address", w);
    cmdKannada->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    cmdRenewals = button("cmdRenewals", "Renewals...", w);
    cmdRenewals->setToolTip(kRenewalsTip);
    cmdRenewals->setVisible(l.renewalsButton);
    cmdIntshdl = button("cmdIntshdl", "Int. Sc\\<hedule", w);
    cmdIntshdl->setVisible(l.scheduleButton);
    cmdLedger = button("cmdLedger", "Ledger", w);
    cmdLedger->setFocusPolicy(Qt::ClickFocus);
    lblLien = new QLabel(" Leaned (Withdrawal is Restricted)", w);
    lblLien->setObjectName("lblLien");
    lblLien->setStyleSheet("color: #b00000; font-weight: bold");
    cmdLien = button("cmdLien", "....", w);
    cmdLien->setFocusPolicy(Qt::NoFocus);
    // Both stay hidden until navrefreshed finds a lien on the current account.
    lblLien->hide();
    cmdLien->hide();
    cmdPreview = button("cmdPreview", "Pr\\<eview", w);
    cmdPreview->setToolTip("The certificate in the preview, before it is printed");
    lblLayout = new QLabel(w);
    lblLayout->setObjectName("lblLayout");
    for (QWidget* b : std::initializer_list<QWidget*>{cmdAddMember, cmdNominee, cmdKannada,
                                                      cmdRenewals, cmdIntshdl, cmdLedger})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(lblLien);
    row->addWidget(cmdLien);
    row->addWidget(cmdPreview);
    row->addWidget(lblLayout);
    connect(cmdAddMember, &QPushButton::clicked, this, &Depositnew::jointMembers);
    connect(cmdNominee, &QPushButton::clicked, this, &Depositnew::nominees);
    connect(cmdKannada, &QPushButton::clicked, this, &Depositnew::kannadaAddress);
    connect(cmdRenewals, &QPushButton::clicked, this, &Depositnew::renewals);
    connect(cmdIntshdl, &QPushButton::clicked, this, &Depositnew::schedule);
    connect(cmdLedger, &QPushButton::clicked, this, &Depositnew::ledger);
    connect(cmdPreview, &QPushButton::clicked, this, &Depositnew::previewCertificate);
    // The callback is tested at the click, not at connect time, because it is assigned after the
    // constructor has finished.
    connect(cmdLien, &QPushButton::clicked, this, [this] {
        if (showLiens && m_rec.hasRow())
            showLiens(m_rec.eacmast().get("accode").toInt());
    });
    return w;
}

void Depositnew::wireTerms()
{
    auto rate = [this] {
        if (!editmode)
            return;
        // Both ticks go into the buffer before getintrate runs, since the rules work on m_rec and
        // not on the check boxes.
        terms->citizen->writeToBuffer();
        terms->staff->writeToBuffer();
        m_rules.getintrate();
        redraw();
    };
    connect(terms->citizen, &QCheckBox::clicked, this, rate);
    connect(terms->staff, &QCheckBox::clicked, this, rate);
    connect(terms->int2pr, &QCheckBox::clicked, this, [this] { screenRefresh(); });
    // The type decides whether sbgroupsex may be edited, so the controls are refreshed as well as
    // redrawn.
    connect(terms->sbtype, &controls::CodeCombo::valueChanged, this, [this] {
        if (!editmode)
            return;
        m_rules.shgTypeLeft();
        redraw();
        screenRefresh();
    });
    // Shared by both account boxes: a number that is not found opens the list of the head,
    // starting from what was typed.
    auto pick = [this](int64_t head, const std::string& typed, bool) {
        return finders::sublist(session(), head, typed, false, this);
    };
    terms->intacno->onNotFound = pick;
    terms->transacno->onNotFound = pick;
    connect(terms->intacno, &controls::SubNo::programmaticChange, this, [this] {
        // The redraw is made only when the rule returns true; outside edit mode the rule is not
        // run.
        if (editmode && m_rules.introducerAccountLeft())
            redraw();
    });
    connect(terms->transacno, &controls::SubNo::programmaticChange, this, [this] {
        if (editmode)
            m_rules.transferAccountLeft();
    });
    connect(party->name, &QLineEdit::editingFinished, this, [this] {
        if (!editmode)
            return;
        // Trimmed in the box first, so that the buffer receives the name without outer spaces.
        party->name->setText(party->name->text().trimmed());
        party->name->writeToBuffer();
    });
}

// Asks for 1340 by 760 but stays within the free desktop less a margin for the frame. A desktop of
// 1280 by 720 gives 1272 by 690. Without a screen the size is left alone.
void Depositnew::fitDesktop()
{
    if (QScreen* screen = this->screen()) {
        QRect room = screen->availableGeometry();
        // a working screen: as much of the desktop as it may take
        resize(QSize(1340, 760).boundedTo(room.size() - QSize(8, 30)));
        move(room.center() - rect().center());
    }
}

// Copies from the buffers to the boxes, so text not yet written to a buffer is lost; callers write
// the box first. Outside the terms, only boxes bound to the eacmast buffer are read again.
void Depositnew::redraw()
{
    terms->redraw();
    for (auto* b : boundControls())
        if (b->buffer() == &m_rec.eacmast())
            b->readFromBuffer();
}

void Depositnew::screenRefresh()
{
    AccountMaster::screenRefresh();
    // A refresh may come before the constructor has made the terms area.
    if (!terms)
        return;
    bool editing = bar().editmode(), adding = bar().addmode();
    bool row = m_rec.hasTerms();
    // The lock covers the dates, period, rate and maturity value together, because the rules
    // derive some of them from others.
    bool locked = m_rules.locked(editing, adding);
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
             terms->matdt, terms->matval, terms->prdy, terms->prdm, terms->prdd, terms->intdt,
             terms->intrate})
        b->setEditable(editing && !locked);
    terms->intrate->setEnabled(m_rec.layout().rateEnabled);
    terms->pnlint->setEditable(false);
    // Outside cash certificates the tick is editable only while the record already holds 1. A
    // recurring account with 0 cannot be given it here, but one with 1 can have it cleared.
    terms->int2pr->setEditable(editing && row
                               && (m_rec.term("int2pr").toInt() == 1
                                   || m_rec.kind() == kind::CashCertificate));
    terms->pfd->setEditable(editing && m_rec.kind() != kind::Permanent);
    terms->sbgroupsex->setEditable(editing && row
                                   && m_rec.term("sbtype").toInt() != item::OrdinaryAccount);
    terms->fldsprvsr->setEditable(editing && m_rec.fldsprvsr);
    // a hand-off whose dialog is not there yet: disabled, and the tip says so
    auto handOff = [](QPushButton* b, bool there, bool enabled, const char* what,
                      const QString& tip) {
        // Both conditions are needed: a callback that is set can still be disabled by the state of
        // the record, as the ledger is while an account is being added.
        b->setEnabled(there && enabled);
        b->setToolTip(there ? tip : ui::ScreenRegistry::notThereYet(what));
    };
    handOff(cmdRenewals, bool(openRenewals), true, "The renewal dialog", kRenewalsTip);
    handOff(cmdIntshdl, bool(openSchedule), true, "The interest payment schedule", {});
    handOff(cmdLedger, bool(openLedger), m_rec.layout().ledger && !adding, "The deposit ledger",
            {});
    handOff(cmdLien, bool(showLiens), true, "The list of the loans it secures", {});
    // The certificate is made from the record, so edits in progress rule out the preview.
    cmdPreview->setEnabled(!editing && m_rec.hasRow() && certificateKind(m_rec.kind()));
}

void Depositnew::navrefreshed()
{
    cmdbold();
    bool leaned = m_rec.lien() > 0;
    lblLien->setVisible(leaned);
    cmdLien->setVisible(leaned);
    if (lblClosed)
        lblClosed->setVisible(m_rec.closed());
}

// Marks in bold the detail buttons whose views hold rows. An empty name checks all four, otherwise
// just the matching one, ignoring case. When detailFilled has no answer, the button keeps its
// present weight.
void Depositnew::cmdbold(const std::string& view)
{
    struct Button {
        QPushButton* b;
        const char* view;
    };
    const Button buttons[] = {{cmdAddMember, "VADDMEMBER"},
                              {cmdNominee, "VNOMINEE"},
                              {cmdRenewals, "VDRENEWAL"},
                              {cmdIntshdl, "VINTSHDL"}};
    for (const auto& x : buttons) {
        if (!view.empty() && db::lower(view) != db::lower(x.view))
            continue;
        if (auto filled = m_rec.detailFilled(x.view))
            setBold(x.b, *filled);
    }
}

void Depositnew::jointMembers()
{
    // The second argument is the read-only flag: outside edit mode the members can be viewed but
    // not changed.
    joint::addmembers(workspace(), !bar().editmode(), this);
    // The dialog may have added or removed rows, so its button's weight is worked out again.
    cmdbold("VADDMEMBER");
    btns->setFocus();
    btns->cmdAdd->setFocus();
}

void Depositnew::nominees()
{
    party::nominee(workspace(), !bar().editmode(), this);
    cmdbold("VNOMINEE");
    btns->cmdAdd->setFocus();
}

void Depositnew::kannadaAddress()
{
    if (bar().editmode())
        party::kaddress(workspace(), m_rec.head().name, this);
}

// Without a callback nothing opens, but the bold mark and the focus are still brought up to date.
void Depositnew::renewals()
{
    if (openRenewals)
        openRenewals(workspace(), !bar().editmode(), m_rec.kind());
    cmdbold("VDRENEWAL");
    btns->cmdAdd->setFocus();
}

void Depositnew::schedule()
{
    if (!openSchedule || !m_rec.hasTerms())
        return;
    bool editing = bar().editmode();
    // When the record does not allow the schedule yet, the clerk is put on the maturity value
    // instead.
    if (!m_rec.scheduleMayOpen(editing)) {
        terms->matval->setFocus();
        return;
    }
    // This callback takes its read-only flag as a number, 0 while editing and 1 otherwise. The
    // false says that the schedule is not for a renewal.
    openSchedule(workspace(), editing ? 0 : 1, m_rec.term("isdltranid").toInt(), false,
                 m_rec.kind());
    cmdbold("VINTSHDL");
    focusNextChild();  // the Tab the button sends on
}

void Depositnew::printCertificate() { certificate(int(CertificateOutput::Printer)); }

void Depositnew::previewCertificate() { certificate(int(CertificateOutput::Preview)); }

// Common path of printing and preview. An empty layout name leaves the label showing the last one.
void Depositnew::certificate(int how)
{
    if (bar().editmode())
        return;
    // The namespace is needed because the member function of the same name hides the free one.
    std::string layout = deposits::printCertificate(m_rec, CertificateOutput(how));
    if (!layout.empty())
        lblLayout->setText(QString::fromStdString(layout));
}

// Goes to the rate, or to the opening date when the rate is hidden or disabled. The Tab reason
// matters: arrival() would class a plain setFocus as Other, and the filter would then skip the
// mayEnter check.
void Depositnew::focusTerms()
{
    if (terms->intrate->isVisible() && terms->intrate->isEnabled())
        terms->intrate->setFocus(Qt::TabFocusReason);
    else
        terms->acopndt->setFocus(Qt::TabFocusReason);
}

void Depositnew::groupLeft()
{
    // The filter swallows the key that leads here, so the choice is committed before the focus
    // moves.
    party->mgroupid->commit();
    if (m_rec.settings().focustokan)
        cmdKannada->setFocus(Qt::TabFocusReason);
    else
        focusTerms();
}

void Depositnew::ledger()
{
    if (openLedger && !bar().addmode() && m_rec.hasRow())
        openLedger(m_rec.eacmast().get("accode").toInt());
}

void Depositnew::clickAdd()
{
    // Taken before add(), which may move on to a new account; addorsave hands it to addStarted so
    // that the new account can use the collector of the one just shown.
    m_collector = m_rec.hasTerms() ? terms->pigclid->value().toInt() : 0;
    // addorsave sets this during add(). Clearing it first keeps a request from an earlier save
    // from opening the schedule again.
    m_scheduleAsked = false;
    btns->add();
    screenRefresh();
    if (bar().addmode())
        cmdbold();  // a new account's views start empty
    // Opened after add() has returned, and not from inside addorsave, so the dialog does not run
    // in the middle of the save.
    if (m_scheduleAsked) {
        cmdIntshdl->setFocus();
        schedule();
    }
}

// Runs before and after the bar's add or save. The same button does both, so the bar's mode tells
// which: edit mode in the first phase means a save, add mode in the second means that a new
// account has begun.
void Depositnew::addorsave(const std::string& phase)
{
    if (phase == "ADDORSAVEBEFORE") {
        if (!bar().editmode())
            return;  // Add: a new account follows
        std::string number = numberAnswer();
        SaveOutcome out = beforeSave(m_rec, {number});
        // beforeSave works on the record and may change it, so the boxes are redrawn even when the
        // save is refused.
        redraw();
        m_scheduleAsked = out.openSchedule;
        if (!out.go) {
            // Tells the bar not to carry on with its default action; the focus then goes to the
            // field that beforeSave named.
            bar().mdodefaultok = false;
            focusField(out.focus);
            return;
        }
        party->storePlaceNames();
        return;
    }
    if (phase != "ADDORSAVEAFTER")
        return;
    if (bar().addmode()) {
        m_rec.addStarted(m_collector);
        m_rec.fldsprvsr = false;
        redraw();
    } else if (!bar().editmode()) {
        // In neither add nor edit mode after the action, the save is complete.
        m_rec.saveEnded();
    }
}

bool Depositnew::mayDelete()
{
    std::string refusal = m_rec.deleteRefusal();
    if (refusal.empty())
        return true;
    session().msgbox(refusal, mb::IconExclamation, kSaveTitle);
    return false;
}

void Depositnew::editStarted()
{
    // The date of birth is read again only if editStarted reports true.
    if (m_rec.editStarted())
        party->dob->readFromBuffer();
}

// The two button names are not bound fields, so they are handled first. Then the terms are
// searched, and names not found there go to the base class.
void Depositnew::focusField(const std::string& field)
{
    if (field == kRenewalsButton) {
        cmdRenewals->setFocus();
        return;
    }
    if (field == kScheduleButton) {
        cmdIntshdl->setFocus();
        return;
    }
    if (terms)
        if (widgets::Bound* b = terms->control(field)) {
            b->widget()->setFocus();
            return;
        }
    AccountMaster::focusField(field);
}

// Finds the terms control that contains the widget, or null when the widget lies outside the
// terms.
widgets::Bound* Depositnew::termsBoxOf(QObject* watched) const
{
    if (!terms)
        return nullptr;
    for (widgets::Bound* b : terms->controls())
        if (within(b->widget(), watched))
            return b;
    return nullptr;
}

// Enter moves on with Qt's Tab reason, so the key noted by the filter is what tells the two apart.
// Focus set by code without a reason gives Other, which the filter lets through without asking the
// rules.
Arrival Depositnew::arrival(const QFocusEvent* e) const
{
    switch (e->reason()) {
    case Qt::TabFocusReason: return m_enterPressed ? Arrival::Enter : Arrival::Tab;
    case Qt::BacktabFocusReason: return Arrival::Backtab;
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason: return Arrival::Mouse;
    default: return Arrival::Other;
    }
}

void Depositnew::leave(widgets::Bound* box)
{
    if (!editmode || !m_rec.hasTerms())
        return;
    // The rules read the record, so the box is written before the rule for its field runs.
    box->writeToBuffer();
    const std::string f = box->field();
    auto* line = qobject_cast<QLineEdit*>(box->widget());
    // The period and maturity date are skipped when read-only; passing through a locked box would
    // otherwise recalculate the terms.
    bool readOnly = line && line->isReadOnly();
    if (f == "acopndt")
        m_rules.openDateLeft(addmode);
    else if (f == "intdt")
        m_rules.interestFromLeft();
    else if (f == "intrate")
        m_rules.rateLeft();
    else if (f == "prdd" && !readOnly)
        m_rules.periodLeft();
    else if (f == "matdt" && !readOnly)
        m_rules.maturityDateLeft();
    else if (f == "matval")
        m_rules.maturityValueLeft();
    else if (f == "intlamt")
        m_rules.initialAmountLeft();
    else if (f == "mntpay")
        m_rules.instalmentLeft();
    else if (f == "opintdt")
        m_rules.paidUptoLeft();
    else
        return;
    redraw();
}

bool Depositnew::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Events from other windows, such as the dialogs, and events before the terms exist go
    // straight to the base.
    if (!w || w->window() != this || !terms)
        return AccountMaster::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter)
            m_enterPressed = true;
        bool moving = enter || key->key() == Qt::Key_Tab;
        // A text box may take Tab as a character, so the key is caught here. The text is written
        // first and returning true stops the key.
        if (watched == terms->remarks && key->key() == Qt::Key_Tab) {
            terms->remarks->writeToBuffer();
            btns->cmdAdd->setFocus(Qt::TabFocusReason);
            return true;
        }
        bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier
                                           | Qt::AltModifier));
        if (moving && plain && within(party->mgroupid, watched)
            && !party->mgroupid->view()->isVisible()) {
            groupLeft();
            return true;
        }
        // The last choice in the terms hands on to the Add button, and is committed before the
        // focus goes.
        if (moving && within(terms->operate, watched)) {
            terms->operate->commit();
            btns->cmdAdd->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        auto* focus = static_cast<QFocusEvent*>(e);
        Arrival how = arrival(focus);
        // Cleared after arrival() has read it, so that a later Tab is not taken for Enter.
        m_enterPressed = false;
        widgets::Bound* b = termsBoxOf(watched);
        if (b && editmode && how != Arrival::Other
            && !m_rules.mayEnter(b->field(), how, editmode, addmode)) {
            // A refused box shows its buffer value again and the focus is passed on. Returning
            // false still lets the widget finish its own focus handling.
            b->readFromBuffer();
            passOn(focus);
            return false;
        }
        // Set at each entry because the head in the record may have changed since the last visit;
        // a stale prefix would search under the wrong head.
        if (b == terms->intacno)
            terms->intacno->searchprefix = m_rec.term("inthd").toInt();
        if (b == terms->transacno)
            terms->transacno->searchprefix = m_rec.term("transhead").toInt();
        break;
    }
    case QEvent::FocusOut:
        // Only the control's own widget counts here; focus leaving an inner child does not run the
        // rules.
        if (widgets::Bound* b = termsBoxOf(watched); b && watched == b->widget())
            leave(b);
        break;
    default: break;
    }
    return AccountMaster::eventFilter(watched, e);
}

// Returns null, after a message, when the code leads to no head or account, so callers have to
// test the result. The screen is handed over unshown.
Depositnew* openDepositnew(Session& s, const Value& code, QWidget* parent)
{
    auto opening = account::resolveAccountOpening(s, code);
    if (!opening) {
        s.msgbox(account::kHeadNotSelected);
        return nullptr;
    }
    return new Depositnew(s, *opening, parent);
}

}  // namespace vemora::deposits
