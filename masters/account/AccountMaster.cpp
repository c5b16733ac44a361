/*
 * Carries what account master forms share: the header with the account number and member link, the
 * party block, pictures, user names and toolbar. The boxes are bound to the record's `eacmast`
 * buffer, so rules change the buffer first and the boxes are then read again from it. A form calls
 * the builders before `startOn`, which sets the head, places the first row and refreshes the
 * screen. On saving, `insave` settles the account number in the buffer and `updateit` reads its
 * parts from there.
 */
#include "account/AccountMaster.h"

#include "controls/Lookups.h"
#include "finders/MastFind.h"
#include "finders/SubList.h"
#include "party/UpperCase.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

namespace vemora::account {

namespace {

constexpr int64_t kMembersHead = 8;  // the number box looks under it until a head is chosen

// Without a focus policy the box is passed by Tab and cannot be clicked into; it only displays.
QLineEdit* readOnlyBox(const char* name, QWidget* parent)
{
    auto* w = new QLineEdit(parent);
    w->setObjectName(name);
    w->setReadOnly(true);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

}  // namespace

AccountMaster::AccountMaster(Session& s, AccountRecord& record, QWidget* parent)
    : OurForm(s, parent), m_rec(record)
{
    // A form may replace this function or empty it; the number box calls whatever is set at that
    // moment and takes 0 when nothing is.
    pickMember = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, true, this);
    };
}

AccountMaster::~AccountMaster()
{
    hide();  // a box that leaves the focus still finds its buffer
}

// Builds the boxes, binds them and hooks up the rules for the member link. `screenRefresh` uses
// these boxes without checking them, so the header must exist before the first refresh.
QWidget* AccountMaster::buildHeader(QWidget* parent, const QString& photoCaption)
{
    Session& s = session();
    auto& e = m_rec.eacmast();
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);

    txtaccount = new controls::Slno(s, NumberedTable::Accounts, w);
    txtaccount->setObjectName("account");
    txtaccount->setValidator(new party::UpperCase(txtaccount));
    txtaccount->bind(&e, "account");
    addBound(txtaccount);
    txtaccount->installEventFilter(this);
    caccode = new widgets::TextBox(w);
    caccode->setObjectName("caccode");
    caccode->setMaxLength(30);
    caccode->setValidator(new party::UpperCase(caccode));
    caccode->bind(&e, "caccode");
    addBound(caccode);

    cboMemHead = new controls::CodeCombo(s, w);
    cboMemHead->setObjectName("memhead");
    // The source of the rows is set before `Init`, and the box is bound after it, so the list is
    // ready when the buffer's value has to be shown.
    cboMemHead->rowsource = [](Session& ss) { return memberHeads(ss); };
    cboMemHead->llimittolist = true;
    cboMemHead->Init();
    cboMemHead->bind(&e, "memhead");
    addBound(cboMemHead);
    txtmno = new controls::TextBound(s, w);
    txtmno->setObjectName("mno");
    txtmno->actor->setValidator(new party::UpperCase(txtmno->actor));
    txtmno->bind(&e, "mno");
    addBound(txtmno->actor);
    txtmno->actor->installEventFilter(this);
    // Called for a number that is not under the head. When the record takes the entry as a wish to
    // remove the link, the flag is set and no picker opens; `memberNumberLeft` then does the
    // clearing. Returning 0 means that no account was chosen.
    txtmno->actor->onNotFound = [this](int64_t head, const std::string& typed, bool) {
        if (m_rec.clearsLink(head, typed)) {
            m_clearLink = true;
            return int64_t(0);
        }
        return pickMember ? pickMember(head, typed) : int64_t(0);
    };
    txtmno->actor->usermethod = [this] { memberNumberLeft(); };
    cmdMember = new QPushButton("...", w);
    cmdMember->setObjectName("cmdMember");
    cmdMember->setToolTip("Member Master");
    cmdMember->setAutoDefault(false);
    // Click focus keeps the button out of the Tab order, so Tab goes from the number box to the
    // next field.
    cmdMember->setFocusPolicy(Qt::ClickFocus);
    txtaccode = readOnlyBox("txtaccode", w);
    txtmemcode = readOnlyBox("txtmemcode", w);

    row->addWidget(widgets::label("A/c \\<No.", txtaccount, w));
    row->addWidget(txtaccount, 2);
    row->addWidget(widgets::label("LF", caccode, w));
    row->addWidget(caccode, 1);
    row->addWidget(widgets::label("\\<Member", cboMemHead, w));
    row->addWidget(cboMemHead, 2);
    row->addWidget(txtmno, 1);
    row->addWidget(cmdMember);
    row->addWidget(new QLabel(photoCaption, w));
    row->addWidget(txtaccode, 1);
    row->addWidget(new QLabel("For Mem.", w));
    row->addWidget(txtmemcode, 1);

    connect(cboMemHead, &controls::CodeCombo::valueChanged, this, [this] { memberHeadLeft(); });
    connect(cmdMember, &QPushButton::clicked, this, &AccountMaster::memberButton);
    return w;
}

party::PartyBlock* AccountMaster::buildParty(QWidget* parent, party::Master master)
{
    party = new party::PartyBlock(*this, m_rec.eacmast(), master, parent);
    party->offerSameName = true;
    // The cast is unchecked, so the party block must keep a grid as its layout.
    static_cast<QGridLayout*>(party->layout())->setVerticalSpacing(2);
    // A change in the party block can alter the member link in the buffer behind these two boxes,
    // so they are read again.
    connect(party, &party::PartyBlock::partyChanged, this, [this] {
        cboMemHead->readFromBuffer();
        txtmno->actor->readFromBuffer();
    });
    return party;
}

photos::PictureButtons* AccountMaster::buildPictures(QWidget* parent, photos::Master master)
{
    pictures = new photos::PictureButtons(session(), master, parent);
    // Runs when the pictures need the party, not now. It takes the texts from the boxes, so an
    // entry that has not yet reached the buffer counts too.
    pictures->party = [this] {
        return m_rec.pictureParty(cboMemHead->currentText().toStdString(),
                                  txtmno->actor->text().toStdString(),
                                  txtaccount->text().toStdString());
    };
    return pictures;
}

QWidget* AccountMaster::buildUsers(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    enteredBy = readOnlyBox("userid", w);
    verifiedBy = readOnlyBox("vuserid", w);
    lblClosed = new QLabel(" A/c Closed", w);
    lblClosed->setObjectName("lblClosed");
    lblClosed->setStyleSheet("color: #b00000; font-weight: bold");
    lblClosed->hide();
    row->addWidget(new QLabel("Entered By:", w));
    row->addWidget(enteredBy);
    row->addWidget(new QLabel("Verified By:", w));
    row->addWidget(verifiedBy);
    row->addWidget(lblClosed);
    return w;
}

widgets::TxtBtns* AccountMaster::buildToolbar(forms::ToolbarConfig config, QWidget* parent)
{
    btns = new widgets::TxtBtns(*this, std::move(config), parent);
    btns->setfocusnumberorname = "account";
    // The toolbar's own connection is removed because `clickEdit` asks for a refusal first and
    // then calls `edit` itself. With both connected, one click would run `edit` twice, and the
    // first run would skip the check.
    disconnect(btns->cmdEdit, &QPushButton::clicked, btns, &widgets::TxtBtns::edit);
    connect(btns->cmdEdit, &QPushButton::clicked, this, &AccountMaster::clickEdit);
    // Qt calls slots in the order they were connected, so the refresh runs after whatever the
    // toolbar hooked to these buttons when it was built, and sees the new row.
    for (auto* b : {btns->cmdDelete, btns->cmdFind, btns->cmdFirst, btns->cmdPrevious,
                    btns->cmdNext, btns->cmdLast})
        connect(b, &QPushButton::clicked, this, &AccountMaster::screenRefresh);
    // The head is read from the record at each search, so the toolbar can be built before
    // `startOn` has set one.
    btns->finder = [this] {
        return Value(finders::mastfind(session(), m_rec.head().accode, m_rec.head().supergrp,
                                       this));
    };
    return btns;
}

// The caption is found through its buddy, the widget a label's shortcut leads to. A label without
// this box as its buddy stays visible.
void AccountMaster::hidePartyBox(widgets::Bound* box)
{
    QWidget* w = box->widget();
    w->hide();
    for (auto* l : party->findChildren<QLabel*>())
        if (l->buddy() == w)
            l->hide();
}

// The head has to be known everywhere before a row is looked for: in the record, in the number box
// and in the toolbar's terms. The terms limit browsing to accounts of type 3 under this head, so
// they are set before `btns->Init`.
void AccountMaster::startOn(const AccountOpening& opening)
{
    const AccountHead& h = opening.head;
    m_rec.setHead(h);
    achead = h.accode;
    noid = h.noid;
    mastergrp = h.mastergrp;
    supergrp = h.supergrp;
    para1 = Value(h.name);
    txtaccount->jnoid = h.noid;
    txtaccount->jhead = h.accode;
    setWindowTitle(QString::fromStdString("Master entry for :" + h.name));
    bar().config().masterTerms = {{"groupcode", Value(h.accode)}, {"type", Value(3)}};
    btns->Init();
    bool placed = false;
    // A remembered account is tried first. If there is none, or it is not found among the head's
    // accounts, the last one is shown.
    if (opening.account)
        placed = bar().seek(Value(opening.account));
    if (!placed)
        bar().navigate(forms::Direction::Last);
    btns->Refresh();
    screenRefresh();
}

// Brings what is not bound to the buffer into line with the current row. Without a row the codes
// and names are blank and the member button is off. The user boxes, closed label and pictures are
// skipped when the form has not built them.
void AccountMaster::screenRefresh()
{
    bool row = m_rec.hasRow();
    auto& e = m_rec.eacmast();
    applyOwnAddress();
    int64_t code = row ? e.get("accode").toInt() : 0;
    txtaccode->setText(code ? QString::number(code) : QString());
    int64_t mno = row ? e.get("mno").toInt() : 0;
    txtmemcode->setText(mno ? QString::number(mno) : QString());
    txtmno->actor->setEditable(editmode);
    cmdMember->setEnabled(row);
    if (enteredBy) {
        enteredBy->setText(
            QString::fromStdString(row ? userName(session(), e.get("userid").toInt()) : ""));
        verifiedBy->setText(
            QString::fromStdString(row ? userName(session(), e.get("vuserid").toInt()) : ""));
    }
    if (lblClosed)
        lblClosed->setVisible(row && e.get("cllp").toInt() != 0);
    if (pictures)
        pictures->setBrowsing(!bar().editmode() && row);
}

void AccountMaster::applyOwnAddress()
{
    if (party)
        party->applyLinkRule();
}

// Choosing a head only tells the number box where to look. Emptying it removes the whole link: the
// record is cleared first, because the number box is then read back from that buffer. Outside
// editing nothing happens, so a combo that changes while browsing cannot touch the row.
void AccountMaster::memberHeadLeft()
{
    if (!editmode || !m_rec.hasRow())
        return;
    int64_t head = cboMemHead->value().toInt();
    if (head != 0) {
        txtmno->setSearchprefix(head);
        return;
    }
    m_rec.clearMemberLink();
    txtmno->actor->clearAccount();
    txtmno->actor->readFromBuffer();
    applyOwnAddress();
    screenRefresh();
}

// Has two outcomes. If the entry asked for the link to be removed, the flag is taken back and the
// link cleared. Otherwise the record takes over the member's details and the boxes are filled
// again. Both end by refreshing the screen and moving the focus on.
void AccountMaster::memberNumberLeft()
{
    if (!editmode || !m_rec.hasRow())
        return;
    auto& e = m_rec.eacmast();
    if (m_clearLink) {
        // Reset at once, or the next number entered would clear the link again.
        m_clearLink = false;
        m_rec.clearMemberLink();
        txtmno->actor->clearAccount();
        cboMemHead->readFromBuffer();
        applyOwnAddress();
        screenRefresh();
        focusAfterMemberNumber();
        return;
    }
    para2 = Value(m_rec.memberKind(e.get("memhead").toInt()));
    if (e.get("mno").toInt() == 0)
        txtmno->actor->clear();  // nothing chosen: the box is cleared
    auto copied = m_rec.memberNumberTaken();
    // Remembered until the number box is next entered, where its text is then selected for
    // overtyping.
    m_selectMno = copied.inJointMembers;
    // Only boxes on the account's own buffer are read again; those bound to another buffer keep
    // what they show.
    for (auto* b : boundControls())
        if (b->buffer() == &e)
            b->readFromBuffer();
    screenRefresh();
    focusAfterMemberNumber();
}

// A user who moved backwards is left where he went.
void AccountMaster::focusAfterMemberNumber()
{
    // after the focus change that left the box has run its course
    if (!wentBack())
        QTimer::singleShot(0, this, [this] {
            // Asked again because editing may have ended before the timer fires. The timer is tied
            // to this form, so it does not fire once the form is gone.
            if (editmode)
                memberNumberFocus();
        });
}

// Opens the member in browsing as well as in editing, but copies details back only while editing
// and only when `expand` is not 1. The copy is made as soon as `openMember` returns, so it picks
// up what has been saved on the member by then.
void AccountMaster::memberButton()
{
    if (!m_rec.memberOpenable() || !openMember)
        return;
    openMember(m_rec.eacmast().get("mno").toInt());
    if (editmode && m_rec.eacmast().get("expand").toInt() != 1) {
        m_rec.memberNumberTaken();  // what was changed on the member reaches the account
        for (auto* b : boundControls())
            if (b->buffer() == &m_rec.eacmast())
                b->readFromBuffer();
        screenRefresh();
    }
}

// The refusal is asked for only when editing is about to begin. During editing the same button
// goes straight on to `edit`, so a record that could not be opened again can still be finished.
void AccountMaster::clickEdit()
{
    if (!bar().editmode()) {
        std::string refusal = m_rec.editRefusal();
        if (!refusal.empty()) {
            session().msgbox(refusal, mb::Ok, kEditTitle);
            return;
        }
    }
    btns->edit();
    // `edit` may have ended editing or not started it, so the form is told only if the mode is
    // really on.
    if (bar().editmode())
        editStarted();
    screenRefresh();
}

// Keeps the direction of travel. If Shift+Tab were sent forward as well, the user would land on
// the box he had just left and could not get past this one backwards.
void AccountMaster::passOn(const QFocusEvent* e)
{
    if (e->reason() == Qt::BacktabFocusReason)
        focusPreviousChild();
    else
        focusNextChild();
}

QPushButton* AccountMaster::detailButton(const char* name, const QString& caption,
                                         QWidget* parent)
{
    auto* b = new QPushButton(widgets::caption(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void AccountMaster::setBold(QPushButton* b, bool bold)
{
    // The font is a copy, so it has to be set back on the button to take effect.
    QFont f = b->font();
    f.setBold(bold);
    b->setFont(f);
}

// A combo or compound box may receive its events in an inner widget such as its line edit, so a
// box also matches when it is an ancestor of the watched widget.
widgets::Bound* AccountMaster::boxHolding(const std::vector<widgets::Bound*>& boxes,
                                          QObject* watched)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return nullptr;
    for (widgets::Bound* b : boxes)
        if (w == b->widget() || b->widget()->isAncestorOf(w))
            return b;
    return nullptr;
}

std::string AccountMaster::numberAnswer()
{
    return editmode ? txtaccount->lostFocusStep() : std::string();
}

// Settles the number and writes its parts and its text together, so the two forms cannot disagree.
// A new row passes no code and no stored number; an existing one passes the number as it was
// loaded, so that it can be told from what has been typed since. The box is then set to the
// result, which may differ from the entry.
void AccountMaster::insave(db::Connection&)
{
    auto& e = m_rec.eacmast();
    if (!m_rec.hasRow())
        return;
    const schema::Field* f = e.table().field("account");
    const bool added = e.isNew(e.current());
    Value own = added ? Value() : e.get("accode");
    std::string stored = added ? std::string() : e.original(e.current()).get("account").toText();
    NumberParts p = takeAccountNumber(session(), txtaccount->text().toStdString(),
                                      m_rec.head().accode, m_rec.head().noid, f ? f->width : 0,
                                      own, stored);
    e.set("pfix", p.pfix);
    e.set("vcno", p.vcno);
    e.set("sfix", p.sfix);
    e.set("account", p.text());
    txtaccount->setText(QString::fromStdString(p.text()));
}

// Uses the parts that `insave` wrote into the buffer, so it has to come after it in the same save.
void AccountMaster::updateit(db::Connection&)
{
    auto& e = m_rec.eacmast();
    if (m_rec.hasRow())
        UPDATENOID(session(), m_rec.head().noid, e.get("pfix").toText(), e.get("vcno").toInt(),
                   e.get("sfix").toText());
}

// The account and member numbers are handled here because they need more than plain focus: one
// gets its text selected and the other passes the focus to its inner box. Other names are tried in
// the party block, then left to the base form.
void AccountMaster::focusField(const std::string& field)
{
    if (field.empty())
        return;
    if (field == "account") {
        txtaccount->setFocus();
        txtaccount->setSelection(0, 10);
        return;
    }
    if (field == "mno") {
        txtmno->actor->setFocus();
        return;
    }
    if (party)
        if (widgets::Bound* b = party->control(field)) {
            b->widget()->setFocus();
            return;
        }
    OurForm::focusField(field);
}

bool AccountMaster::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && editmode && m_rec.hasRow()
        && boxHolding({cboMemHead}, watched)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            // Typed text is taken as the value before the rule reads it; otherwise the key would
            // act on the head chosen earlier.
            cboMemHead->takeTyped();
            memberHeadLeft();
            // When `memberHeadFocus` reports that it has placed the focus, the key is swallowed,
            // so that Tab does not move one box further.
            if (memberHeadFocus(cboMemHead->value().toInt() != 0))
                return true;
        }
    }
    if (watched == txtaccount && e->type() == QEvent::FocusIn)
        txtaccount->setSelection(0, 10);
    else if (txtmno && watched == txtmno->actor && e->type() == QEvent::FocusIn) {
        auto* focus = static_cast<QFocusEvent*>(e);
        int64_t head = m_rec.hasRow() ? m_rec.eacmast().get("memhead").toInt() : 0;
        // The prefix is set on each entry because the current row may have changed since the last
        // one. A row with head 9031 searches there, and one without a head searches under 8.
        txtmno->setSearchprefix(head ? head : kMembersHead);
        // Focus that returns from a popup or from another window is left alone; the user did not
        // step into the box, so he is not pushed out of it.
        if (editmode && head == 0 && focus->reason() != Qt::PopupFocusReason
            && focus->reason() != Qt::ActiveWindowFocusReason) {
            passOn(focus);  // no member head chosen: the number box is passed by
            return false;
        }
        if (m_selectMno) {
            // Cleared on use, so the text is selected for one entry only.
            m_selectMno = false;
            txtmno->actor->selectAll();
        }
    }
    return OurForm::eventFilter(watched, e);
}

}  // namespace vemora::account
