/*
 * Builds the member entry screen and steers it. The English, Kannada and list pages work on the
 * buffers of one workspace, with the "eacmast" row as master. Until a head is chosen only the head
 * list shows; chooseHead then limits the toolbar to that head's members and places it on a record.
 * A save is checked and completed in addorsave, numbered in insave and followed up in updateit.
 * screenRefresh brings buttons and captions in line after a change of page, row or mode.
 */
#include "member/Sharemast.h"

#include "controls/RowSources.h"
#include "land/Land.h"
#include "library/NumberSeries.h"
#include "party/KAddress.h"
#include "party/Nominee.h"
#include "widgets/Desktop.h"
#include "widgets/Scrolling.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vemora::member {

namespace {

// The query must give the shown text first and the whole-number code second, as the columns are
// taken by position.
controls::Choices listOf(Session& s, const char* sql, const db::Params& params = {})
{
    controls::Choices rows;
    auto c = s.year().query(sql, params);
    for (int r = 0; r < c.rowCount(); ++r)
        rows.push_back({c.at(r, 0).toText(), Value(c.at(r, 1).toInt()), {}});
    return rows;
}

bool isEnterOrTab(QEvent* e, bool& upArrow)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    int key = static_cast<QKeyEvent*>(e)->key();
    upArrow = key == Qt::Key_Up;
    // Qt reports Shift+Tab as Key_Backtab, so it does not match here and the jumps in eventFilter
    // leave it alone.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

bool within(QWidget* box, QObject* watched)
{
    // The key may arrive at a child of the control, such as the edit line inside a list box, so
    // children count too. An object that is no widget gives null and false.
    auto* w = qobject_cast<QWidget*>(watched);
    return w && (w == box || box->isAncestorOf(w));
}

}  // namespace

// An empty transliterate argument falls back to the program's own. The order of work matters:
// buffers first, then the controls bound to them, then the toolbar, and only at the end the choice
// of the head.
Sharemast::Sharemast(Session& s, const Value& code, bool returnFlag,
                     controls::Transliterate transliterate, QWidget* parent)
    : OurForm(s, parent), m_rec(workspace()), m_set(MemberSettings::read(s)),
      m_open(resolveOpening(s, code, returnFlag)),
      m_t(transliterate ? std::move(transliterate) : party::programTransliterator())
{
    // nomineeDetails and landDetails call through these members; the flag tells the dialog to open
    // read-only.
    openNominee = [this](forms::Workspace& ws, bool ro) { party::nominee(ws, ro, this); };
    openLand = [this](forms::Workspace& ws, bool ro) { land::land(ws, ro, this); };
    openLand1 = [this](forms::Workspace& ws, bool ro) { land::land1(ws, ro, this); };
    setModal(m_open.modal);
    para1 = m_open.head ? Value(m_open.head) : Value();
    para2 = Value(returnFlag);
    acno = m_open.acno;
    supergrp = 2;
    // The controls built below bind to these buffers, so they must be open by now.
    openBuffers();

    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblNumber = new QLabel(QString::fromStdString(numberCaption(true)), this);
    txtaccount = new controls::Slno(s, NumberedTable::Accounts, this);
    txtaccount->setObjectName("txtaccount");
    txtaccount->bind(&m_rec.eacmast(), "account");
    addBound(txtaccount);
    lblNonMno = new QLabel("/NonMno :", this);
    lblHead = new QLabel("A/C Group :", this);
    cboHead = new controls::TsifCombo(s, this);
    cboHead->setObjectName("cboHead");
    cboHead->rowsource = [](Session& ses) {
        return controls::acmastHeads(ses, {.supergrp = party::kMembers});
    };
    cboHead->Init();
    lblOfGroup = new QLabel("OF GROUP", this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumber, txtaccount, lblNonMno, lblHead,
                                                      lblOfGroup, cboHead})
        top->addWidget(w);
    box->addLayout(top);
    // Qt sends activated only for a choice made by the user, so the setValue inside chooseHead
    // does not come back here.
    connect(cboHead, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0 && i < int(cboHead->rows().size()))
            chooseHead(cboHead->rows()[i].code.toInt());
    });

    m_body = new QWidget(this);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QHBoxLayout;
    cmdEnglish = controls::pageButton("\\<English", m_body);
    cmdKannada = controls::pageButton("\\<Kannada", m_body);
    cmdList = controls::pageButton("L\\<ist", m_body);
    cmdPhoto = controls::pageButton("P\\<hoto", m_body);
    for (auto* b : {cmdEnglish, cmdKannada, cmdList, cmdPhoto})
        pages->addWidget(b);
    cmdEnglish->setObjectName("cmdEnglish");
    cmdKannada->setObjectName("cmdKannada");
    cmdList->setObjectName("cmdList");
    cmdPhoto->setObjectName("cmdPhoto");
    body->addLayout(pages);

    pf = new controls::PageFrame(m_body);
    pf->addPage("English", buildEnglishPage());
    kannada = new KannadaPage(*this, m_rec.ekacmast(), m_rec.eacmast(), m_set, m_t, pf);
    pf->addPage("Kannada", kannada);
    auto* listPage = new QWidget(pf);
    auto* listBox = new QVBoxLayout(listPage);
    listBox->addWidget(new QLabel("DATA LIST", listPage));
    listGrid = new controls::GridEntry(listPage);
    listGrid->setObjectName("listGrid");
    listGrid->setColumns({{"account", "MNO"},
                          {"name", "Name"},
                          {"pname", "Prnt/Guar Name"},
                          {"add", "Address"},
                          {"add1", "Address"},
                          {"add2", "Village"},
                          {"add3", "Panchayath"},
                          {"add4", "Taluk"},
                          {"add5", " "}});
    listGrid->setReadOnly(true);
    listBox->addWidget(listGrid);
    pf->addPage("List", listPage);
    // The pages scroll on a small desktop; the page buttons and the toolbar stay in view.
    body->addWidget(widgets::scrolling(pf, m_body), 1);

    forms::ToolbarConfig c;
    c.masterAlias = "eacmast";
    c.keyField = "accode";
    // Head 0 is a placeholder until chooseHead puts the chosen head's code in these terms.
    c.masterTerms = {{"groupcode", Value(0)}, {"type", Value(3)}};
    c.children = {{"ekacmast", false, "", ""},     {"eparntadd", false, "", ""},
                  {"vnominee", true, "name", ""},  {"ephotos", false, "accode", ""},
                  {"esharemast", false, "", ""},   {"vland", true, "sarveno", ""}};
    btns = new widgets::TxtBtns(*this, c, m_body);
    btns->setfocusnumberorname = "account";
    btns->cmdAdd->setDefault(false);
    // The toolbar's own connections are cut so that Add and Edit run once, from inside clickAdd
    // and clickEdit. Left in place, each click would run them twice and Edit would get round the
    // verifier check.
    disconnect(btns->cmdAdd, &QPushButton::clicked, btns, &widgets::TxtBtns::add);
    disconnect(btns->cmdEdit, &QPushButton::clicked, btns, &widgets::TxtBtns::edit);
    connect(btns->cmdAdd, &QPushButton::clicked, this, &Sharemast::clickAdd);
    connect(btns->cmdEdit, &QPushButton::clicked, this, &Sharemast::clickEdit);
    // These buttons keep the toolbar's own action. Qt calls slots in the order they were
    // connected, so the refresh comes after an action connected earlier.
    for (auto* b : {btns->cmdDelete, btns->cmdFind, btns->cmdFirst, btns->cmdPrevious,
                    btns->cmdNext, btns->cmdLast})
        connect(b, &QPushButton::clicked, this, &Sharemast::screenRefresh);
    body->addWidget(btns);
    actionRow = new QHBoxLayout;
    cmdLedger = new QPushButton(widgets::caption("\\<Ledger"), m_body);
    cmdLedger->setObjectName("cmdLedger");
    cmdLedger->setFocusPolicy(Qt::ClickFocus);
    cmdLedger->setAutoDefault(false);
    yieldAccessKey(cmdLedger);  // "Land Details" holds the L
    actionRow->addWidget(cmdLedger);
    actionRow->addStretch();
    body->addLayout(actionRow);
    box->addWidget(m_body);

    connect(cmdEnglish, &QPushButton::clicked, this, &Sharemast::showEnglish);
    connect(cmdKannada, &QPushButton::clicked, this, &Sharemast::showKannada);
    connect(cmdList, &QPushButton::clicked, this, &Sharemast::showList);
    connect(cmdPhoto, &QPushButton::clicked, this, [this] {
        // The photo sheet needs a stored member, so it stays shut during an edit and on an empty
        // master.
        if (photo && !bar().editmode() && !m_rec.eacmast().empty())
            photo(m_rec.eacmast().get("accode").toInt());
    });
    connect(cmdLedger, &QPushButton::clicked, this, [this] {
        // Only add mode blocks the ledger; it can be opened while an existing member is being
        // edited.
        if (ledger && !bar().addmode() && !m_rec.eacmast().empty())
            ledger(m_rec.eacmast().get("groupcode").toInt(),
                   m_rec.eacmast().get("accode").toInt());
    });

    btns->Init();
    // A known head is taken at once, and with the return flag a new member is started as well.
    // Without a head the screen opens with just the head list.
    if (m_open.head) {
        chooseHead(m_open.head);
        if (m_open.returnFlag)
            clickAdd();
    } else {
        setCompact(true);
    }
    screenRefresh();
}

Sharemast::~Sharemast()
{
    hide();  // a box that leaves the focus still finds its buffer
}

// "eacmast" and "elist" are two buffers on the same table, so loading the list leaves the member
// on screen untouched.
void Sharemast::openBuffers()
{
    auto& ws = workspace();
    ws.open("eacmast", "acmast");
    ws.open("ekacmast", "kacmast");
    ws.open("esharemast", "sharemast");
    ws.open("eparntadd", "parntadd");
    ws.open("ephotos", "photos");
    ws.open("vnominee", "nominee");
    ws.open("vland", "lndmast");
    ws.open("elist", "acmast");
}

QWidget* Sharemast::buildEnglishPage()
{
    Session& s = session();
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto& e = m_rec.eacmast();
    auto& share = m_rec.esharemast();
    int row = 0;
    // Places a label and its control side by side in the current row, names the control after its
    // field and binds it to the buffer. With col 2 the label goes to column 2 and the control to
    // column 3.
    auto put = [&](const QString& label, QWidget* w, widgets::Bound* b, forms::EditBuffer& buf,
                   const char* field, int col = 0) {
        if (!label.isEmpty())
            grid->addWidget(widgets::label(label, w, page), row, col);
        grid->addWidget(w, row, col + 1);
        w->setObjectName(field);
        b->bind(&buf, field);
        addBound(b);
    };
    txtaccode = new widgets::TextBox(page);
    put("Photo file Ref.", txtaccode, txtaccode, e, "accode");
    txtaccode->setFocusPolicy(Qt::NoFocus);
    caccode = new widgets::TextBox(page);
    put("LF", caccode, caccode, e, "caccode", 2);
    caccode->setMaxLength(30);
    ++row;
    // The address label needs party->add, which exists only once the block is built, so its row is
    // set aside first.
    int addressRow = row++;
    party = new party::PartyBlock(*this, e, party::Master::Member, page);
    grid->addWidget(widgets::label("PRESENT ADD\\<RESS ", party->add, page), addressRow, 0);
    party->expand->hide();
    grid->addWidget(party, row++, 0, 1, 4);

    bmrno = new widgets::TextBox(page);
    put("BMR No.", bmrno, bmrno, e, "bmrno");
    bmrno->setMaxLength(15);
    bmrdate = new widgets::DateBox(page);
    put("BMR/\\<Join Dt.", bmrdate, bmrdate, e, "bmrdate", 2);
    ++row;
    clscode = new controls::AllMastCombo(s, kRemarkList, page);
    clscode->defaultitem = Value(kNormalRemark);
    clscode->Init();
    put("\\<1. Remark", clscode, clscode, e, "clscode");
    location = new controls::CodeCombo(s, page);
    location->rowsource = controls::branchItems;
    location->llimittolist = true;
    location->defaultitem = Value(kHeadOffice);
    location->setFocusPolicy(Qt::ClickFocus);
    location->Init();
    put("Location", location, location, e, "location", 2);
    ++row;
    ocupadd = new widgets::EditBox(page);
    ocupadd->allowenter = true;
    put("\\<Ocupation Address", ocupadd, ocupadd, share, "ocupadd");
    ocupadd->setVisible(m_set.ocupaddShown);
    // put does not hand back the label, so it is fetched from its cell; this must happen before
    // row moves on.
    grid->itemAtPosition(row, 0)->widget()->setVisible(m_set.ocupaddShown);
    remarks = new widgets::EditBox(page);
    remarks->allowenter = true;
    put("Remarks De\\<tails", remarks, remarks, share, "remarks", 2);
    ++row;
    Date books = s.date("dbookbfrm");
    QString opCaption = books.isEmpty()
                            ? QString("Op.\\<Bal.  ")
                            : QString("Op.\\<Bal.  on ") + QString::fromStdString(books.toDmy());
    opcr = new widgets::TextBox(page);
    put(opCaption, opcr, opcr, share, "opcr");
    // The label is fetched from the grid here too, while row still points at its line.
    lblOpBal = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
    opdiv = new widgets::TextBox(page);
    put("\\<Div. Paybl.:", opdiv, opdiv, share, "opdiv", 2);
    ++row;
    paycmpid = new controls::CodeCombo(s, page);
    paycmpid->rowsource = [](Session& ses) {
        return listOf(ses, "SELECT name, paycmpid FROM paycmp ORDER BY name, paycmpid");
    };
    paycmpid->Init();
    put("PayDmdTo", paycmpid, paycmpid, e, "paycmpid");
    paydispid = new controls::CodeCombo(s, page);
    // The list is filtered by the row's paycmpid at the moment it is filled, so it has to be
    // filled again whenever that code changes.
    paydispid->rowsource = [this](Session& ses) {
        return listOf(ses,
                      "SELECT name, paydspid FROM paydisp WHERE paycmpid = ? "
                      "ORDER BY name, paydspid",
                      {m_rec.eacmast().get("paycmpid").toInt()});
    };
    paydispid->Init();
    put({}, paydispid, paydispid, e, "paydispid", 2);
    // The second list was given no label, so the one in column 0 is the only one to show or hide.
    for (QWidget* w : {static_cast<QWidget*>(paycmpid), static_cast<QWidget*>(paydispid),
                       grid->itemAtPosition(row, 0)->widget()})
        w->setVisible(m_set.payShown);
    ++row;
    shrdmdamt = new widgets::TextBox(page);
    put("Share Monthly Dmd Amt. :", shrdmdamt, shrdmdamt, share, "shrdmdamt");
    shrdmdamt->setVisible(m_set.payShown);
    grid->itemAtPosition(row, 0)->widget()->setVisible(m_set.payShown);
    ++row;
    enteredBy = new QLineEdit(page);
    verifiedBy = new QLineEdit(page);
    for (auto* w : {enteredBy, verifiedBy}) {
        w->setReadOnly(true);
        w->setFocusPolicy(Qt::NoFocus);
    }
    enteredBy->setObjectName("userid");
    verifiedBy->setObjectName("vuserid");
    grid->addWidget(new QLabel("Enetered By:", page), row, 0);
    grid->addWidget(enteredBy, row, 1);
    grid->addWidget(verifiedBy, row++, 3);
    cmdNominee = new QPushButton(widgets::caption("\\<Nominee Details"), page);
    cmdLand = new QPushButton(widgets::caption("\\<Land Details"), page);
    cmdNominee->setObjectName("cmdNominee");
    cmdLand->setObjectName("cmdLand");
    cmdLand->setFocusPolicy(Qt::ClickFocus);
    for (auto* b : {cmdNominee, cmdLand})
        b->setAutoDefault(false);
    grid->addWidget(cmdNominee, row, 1);
    grid->addWidget(cmdLand, row, 3);
    // Tab visits the board's number, the join date, the remarks and the nominees before the
    // occupation, whose leaving jumps on to the opening figures, "Kannada" or Save
    QWidget::setTabOrder(party->mgroupname, bmrno);
    QWidget::setTabOrder(bmrno, bmrdate);
    QWidget::setTabOrder(bmrdate, clscode);
    QWidget::setTabOrder(clscode, remarks);
    QWidget::setTabOrder(cmdNominee, party->ocuptionid);
    QWidget::setTabOrder(party->ocuptionid, ocupadd);
    lblClosed = new QLabel(" A/c Closed", page);
    lblClosed->hide();
    grid->addWidget(lblClosed, ++row, 1);

    connect(cmdNominee, &QPushButton::clicked, this, &Sharemast::nomineeDetails);
    connect(cmdLand, &QPushButton::clicked, this, &Sharemast::landDetails);
    connect(party->dob, &QLineEdit::editingFinished, this, [this] { dobLeft(); });
    // Trimming is for edits only. Text set by code does not make Qt send editingFinished, so the
    // trimmed name is written to the buffer by an explicit call.
    connect(party->name, &QLineEdit::editingFinished, this, [this] {
        if (editmode)
            party->name->setText(party->name->text().trimmed());
        party->name->writeToBuffer();
    });
    // Copies the text of a chosen code into the name box beside it. Outside an edit nothing is
    // copied, so browsing leaves the name stored in the row as it is.
    auto copyName = [this](controls::CodeCombo* list, widgets::TextBox* name) {
        connect(list, &controls::CodeCombo::valueChanged, this, [this, list, name] {
            if (!editmode)
                return;
            name->setText(list->displayvalue());
            name->writeToBuffer();
        });
    };
    copyName(party->mcastid, party->mcastname);
    copyName(party->mgroupid, party->mgroupname);
    // For a member head, leaving the join date during an edit puts the same date into appldt,
    // replacing what was there.
    connect(bmrdate, &QLineEdit::editingFinished, this, [this] {
        if (editmode && ismember() && m_rec.eacmast().current() >= 0)
            m_rec.eacmast().set("appldt", m_rec.eacmast().get("bmrdate"));
    });
    connect(paycmpid, &controls::CodeCombo::valueChanged, this, [this] {
        m_rec.eacmast().set("paydispid", 0);
        paydispid->Init();
        paydispid->readFromBuffer();
    });
    return page;
}

// Compact shows only the head list and its label; the full form hides that label and shows the
// number box and the pages.
void Sharemast::setCompact(bool compact)
{
    m_compact = compact;
    m_body->setVisible(!compact);
    for (QWidget* w : {static_cast<QWidget*>(lblNumber), static_cast<QWidget*>(txtaccount),
                       static_cast<QWidget*>(lblNonMno), static_cast<QWidget*>(lblOfGroup)})
        w->setVisible(!compact);
    lblHead->setVisible(compact);
    if (compact) {
        cboHead->setFocus();
        return;
    }
    // as tall as the English page wants, as far as the desktop allows
    adjustSize();
    // The pages sit in a scroll area, whose own size hint does not ask for their full height, so
    // it is added here and then cut back to the desktop.
    resize(width(), height() + pf->sizeHint().height());
    widgets::fitToDesktop(this);
}

void Sharemast::showEvent(QShowEvent* e)
{
    OurForm::showEvent(e);
    // The list drops down by itself on the first show only; the flag stops it from opening again
    // when the window is hidden and shown.
    if (m_compact && !m_popupShown) {
        m_popupShown = true;
        cboHead->showPopup();
    }
}

// Takes a head and moves the whole screen to it: number box, captions, toolbar terms and record. A
// refused code returns false with the focus on the head list, but the screen has by then left its
// compact form.
bool Sharemast::chooseHead(int64_t code)
{
    if (m_compact) {
        setCompact(false);
        lblNumber->setText(" M. NO.:");
        activateWindow();  // the head list's popup is gone: the keyboard stays on the screen
    }
    std::string refusal = m_rec.chooseHead(code);
    if (!refusal.empty()) {
        session().note(refusal);
        cboHead->setFocus();
        return false;
    }
    // An empty refusal means that m_rec has stored a head, so it can be read without a test.
    const Head& h = *m_rec.head();
    cboHead->setValue(Value(h.accode));
    cboHead->noid = h.noid;
    txtaccount->jnoid = h.noid;
    txtaccount->jhead = h.accode;
    noid = h.noid;
    achead = h.accode;
    mastergrp = h.mastergrp;
    lblNumber->setText(QString::fromStdString(numberCaption(h.ismember())));
    // The terms change before Init, so the toolbar starts again with the members of this head
    // alone.
    bar().config().masterTerms = {{"groupcode", Value(h.accode)}, {"type", Value(3)}};
    btns->Init();
    bool placed = false;
    // When the screen was opened for one account, that member is sought; find mode is on just for
    // the search. If he is not found, or no account was given, the last record is shown.
    if (m_open.acno) {
        bar().setFindMode(true);
        placed = bar().seek(Value(m_open.acno));
        bar().setFindMode(false);
    }
    if (!placed)
        bar().navigate(forms::Direction::Last);
    btns->Refresh();
    cboHead->setEnabled(false);
    screenRefresh();
    return true;
}

// Sets titles, buttons and boxes from three things: the edit mode, the front page and whether a
// member is present. It changes no record, so it can be called as often as needed.
void Sharemast::screenRefresh()
{
    bool editing = bar().editmode();
    bool row = !m_rec.eacmast().empty();
    setWindowTitle(QString::fromStdString(windowCaption(ismember())));
    QString front = pf->activePageName();
    // The button of the page in front is disabled. List is also closed during an edit, because
    // moving in the list would move the record.
    cmdEnglish->setEnabled(front != "English");
    cmdKannada->setEnabled(front != "Kannada");
    cmdList->setEnabled(front != "List" && !editing);
    cmdPhoto->setEnabled(!editing);
    // Once a head is chosen it stays for the life of the screen.
    cboHead->setEnabled(!m_rec.head());
    // The board's number and the join date belong to member heads; under a non-member head they
    // are disabled altogether.
    bmrno->setEditable(editing && ismember());
    bmrdate->setEditable(editing && ismember());
    bmrno->setEnabled(ismember());
    bmrdate->setEnabled(ismember());
    // Setting 1511 decides whether the opening figures can be entered at all.
    opcr->setEnabled(m_set.focustoop);
    opdiv->setEnabled(m_set.focustoop);
    txtaccode->setEditable(false);
    // User names come from the application database, not from the year's books; code 0 shows as
    // blank.
    auto userName = [this](const Value& id) {
        if (id.toInt() == 0)
            return QString();
        return QString::fromStdString(
            session().app().scalar("SELECT username FROM \"user\" WHERE userid = ?", {id})
                .toText());
    };
    enteredBy->setText(row ? userName(m_rec.eacmast().get("userid")) : QString());
    verifiedBy->setText(row ? userName(m_rec.eacmast().get("vuserid")) : QString());
    // Runs last, so that a hook finds the screen already up to date.
    if (refreshed)
        refreshed();
}

void Sharemast::navrefreshed()
{
    cmdbold();
    // The closed mark shows for any cllp other than 0.
    lblClosed->setVisible(!m_rec.eacmast().empty() && m_rec.eacmast().get("cllp").toInt() != 0);
}

// A bold button tells the clerk that there are entries behind it. Rows with a blank key field do
// not count: of two nominee rows with one name filled in, one counts and the button is bold. An
// empty child marks both buttons, and capitals in the alias do not matter.
void Sharemast::cmdbold(const std::string& child)
{
    auto mark = [this](QPushButton* b, const char* alias, const char* field) {
        auto& rows = workspace().buffer(alias);
        int counted = 0;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (!QString::fromStdString(rows.get(r, field).toText()).trimmed().isEmpty())
                ++counted;
        QFont f = b->font();
        f.setBold(counted > 0);
        b->setFont(f);
    };
    if (child.empty() || db::lower(child) == "vnominee")
        mark(cmdNominee, "vnominee", "name");
    if (child.empty() || db::lower(child) == "vland")
        mark(cmdLand, "vland", "sarveno");
}

void Sharemast::showEnglish()
{
    pf->setActivePage("English");
    screenRefresh();
}

void Sharemast::showKannada()
{
    pf->setActivePage("Kannada");
    // The place names are filled into the twin first, so that the refresh of the controls picks
    // them up.
    m_rec.kanvpt();
    refreshControls(bar().editmode());
    screenRefresh();
    kannada->pairs.front()->modienglish->setFocus();
}

void Sharemast::showList()
{
    // Picking a row in the list seeks another record, which must not happen under an open edit.
    if (bar().editmode())
        return;
    loadList();
    pf->setActivePage("List");
    screenRefresh();
    listGrid->setFocus();
}

// Fills the list with the chosen head's members in code order and puts the grid on the member now
// on screen. Without a head it asks for head 0.
void Sharemast::loadList()
{
    auto& rows = workspace().buffer("elist");
    int64_t head = m_rec.head() ? m_rec.head()->accode : 0;
    // While this is set listRowChanged does nothing; otherwise placing the grid's row by code
    // would move the record behind it.
    m_listMoving = true;
    rows.load(workspace().year(), {{"groupcode", Value(head)}, {"type", Value(3)}}, {"accode"});
    listGrid->setRecordSource(&rows);
    Value key = m_rec.eacmast().empty() ? Value() : m_rec.eacmast().get("accode");
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.get(r, "accode") == key)
            listGrid->setCurrentIndex(listGrid->model().index(r, 0));
    m_listMoving = false;
    // The list is loaded each time its page is opened; the unique connection keeps the slot from
    // being attached twice to the same selection model.
    connect(listGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Sharemast::listRowChanged, Qt::UniqueConnection);
}

void Sharemast::listRowChanged()
{
    if (m_listMoving || bar().editmode())
        return;
    int r = listGrid->currentIndex().row();
    auto& rows = workspace().buffer("elist");
    // The grid may have no current row, which Qt reports as -1.
    if (r < 0 || r >= rows.rowCount())
        return;
    // The record is sought by its code, since a row number in the list says nothing about the
    // toolbar's position.
    bar().seek(rows.get(r, "accode"));
    btns->Refresh();
    screenRefresh();
}

void Sharemast::nomineeDetails()
{
    // Outside an edit the dialog is opened read-only.
    if (openNominee)
        openNominee(workspace(), !bar().editmode());
    cmdbold("VNOMINEE");
    // The focus goes on to the Add button, which also saves, unless the clerk left with the Up
    // key.
    if (lastKey() != Qt::Key_Up)
        btns->cmdAdd->setFocus();
}

void Sharemast::landDetails()
{
    // Land layout 1 opens the boundary form, any other the plain one; the rest works as for the
    // nominees.
    auto& open = m_set.landformat == 1 ? openLand1 : openLand;
    if (open)
        open(workspace(), !bar().editmode());
    cmdbold("VLAND");
    if (lastKey() != Qt::Key_Up)
        btns->cmdAdd->setFocus();
}

// Returns false when the date is refused, with the focus back in the box and its text selected for
// retyping. Outside an edit there is nothing to check.
bool Sharemast::dobLeft()
{
    if (!editmode || m_rec.eacmast().current() < 0)
        return true;
    // The check below reads the row, so the typed date has to be in the buffer first.
    party->dob->writeToBuffer();
    Date dob = m_rec.eacmast().get("dob").toDate();
    if (!dobAccepted(dob, session().today())) {
        session().msgbox(kInvalidDate, mb::IconQuestion, "MESSAGE..");
        party->dob->setFocus();
        party->dob->selectAll();
        return false;
    }
    // An age already in the row is kept; only 0 is replaced. A birth 7300 days before the working
    // date gives 20.
    if (!dob.isEmpty() && m_rec.eacmast().get("age").toInt() == 0) {
        m_rec.eacmast().set("age", ageOn(session().today(), dob));
        party->age->readFromBuffer();
    }
    return true;
}

// One button both starts a new member and saves. An edit that was on before add and is off after
// it means that the save went through, and a screen opened to return a member then closes. A
// refused save leaves the edit on and the screen open.
void Sharemast::clickAdd()
{
    bool wasEditing = bar().editmode();
    showEnglish();
    btns->add();
    screenRefresh();
    if (wasEditing && !bar().editmode() && m_open.returnFlag)
        accept();
}

void Sharemast::clickEdit()
{
    // The verifier check applies when an edit is about to begin; a press during an edit goes
    // straight to the toolbar.
    if (!bar().editmode()) {
        std::string refusal = m_rec.editRefusal();
        if (!refusal.empty()) {
            session().msgbox(refusal, mb::Ok, "Message...");
            return;
        }
    }
    btns->edit();
    screenRefresh();
}

// The "before" phase comes for both uses of the Add button, and the edit mode tells them apart:
// off means a new member is starting, on means a save. The "after" phase gives a row in add mode
// its starting values.
void Sharemast::addorsave(const std::string& phase)
{
    auto& e = m_rec.eacmast();
    if (phase == "ADDORSAVEBEFORE") {
        if (!bar().editmode()) {  // Add pressed
            pf->setActivePage("English");
            cboHead->setEnabled(false);
            // The join date of the member on screen is remembered before the new row replaces it;
            // the "after" phase proposes it again.
            m_bmrdate = e.empty() ? Date() : e.get("bmrdate").toDate();
            return;
        }
        // The number box's own check runs here, so that its message takes its place among the save
        // checks.
        std::string number = txtaccount->lostFocusStep();
        m_rec.copyHeadClass();
        if (auto refusal = m_rec.saveRefusal(number)) {
            // The refusal is passed to the toolbar through this flag, and the early return keeps
            // the derived fields from being written.
            bar().mdodefaultok = false;
            focusField(refusal->focus);
            return;
        }
        party->storePlaceNames();
        m_rec.completeDerived();
        // The linked accounts are looked at only for an existing member, not for a new one.
        if (!bar().addmode() && addressupdate)
            addressupdate();
        return;
    }
    if (phase == "ADDORSAVEAFTER" && bar().addmode()) {
        m_rec.copyHeadClass();
        if (m_rec.head())
            e.set("noid", m_rec.head()->noid);
        e.set("type", 3);
        // With no remembered date the field is left as the new row has it.
        if (!m_bmrdate.isEmpty())
            e.set("bmrdate", m_bmrdate);
    }
}

// The member's number is given here, under the series' lock of the save's transaction; the
// box keeps what was typed, so a refused save gives the number again when it is retried.
void Sharemast::insave(db::Connection&)
{
    auto& e = m_rec.eacmast();
    if (!m_rec.head() || e.current() < 0)
        return;
    const schema::Field* f = e.table().field("account");
    const bool added = e.isNew(e.current());
    // A new row has no code or earlier number to pass on. For an existing one the number comes
    // from the row's original values, because the buffer may already hold a newly typed one.
    Value own = added ? Value() : e.get("accode");
    std::string stored = added ? std::string() : e.original(e.current()).get("account").toText();
    NumberParts p = takeAccountNumber(session(), txtaccount->text().toStdString(),
                                      m_rec.head()->accode, m_rec.head()->noid,
                                      f ? f->width : 0, own, stored);
    // The three parts and the full text come from the same result, so they agree in the row.
    e.set("pfix", p.pfix);
    e.set("vcno", p.vcno);
    e.set("sfix", p.sfix);
    e.set("account", p.text());
}

// Reads the number parts that insave put in the row, so it must come after it. The linked accounts
// are written on the connection handed in.
void Sharemast::updateit(db::Connection& conn)
{
    auto& e = m_rec.eacmast();
    if (m_rec.head())
        UPDATENOID(session(), m_rec.head()->noid, e.get("pfix").toText(),
                   e.get("vcno").toInt(), e.get("sfix").toText());
    if (writeLinked)
        writeLinked(conn);
}

bool Sharemast::mayDelete()
{
    // The message names what still holds the member; an empty one lets the delete go on.
    std::string refusal = m_rec.deleteRefusal();
    if (refusal.empty())
        return true;
    session().msgbox(refusal, mb::IconExclamation, kMessageTitle);
    return false;
}

// Finds the control for a field named by a refusal. An empty name leaves the focus where it is.
void Sharemast::focusField(const std::string& field)
{
    if (field.empty())
        return;
    // The head list stands above the pages, so no page has to be brought forward for it.
    if (field == "groupcode") {
        cboHead->setFocus();
        return;
    }
    // The other fields are looked for on the English page, and a control on a hidden page cannot
    // take the focus.
    pf->setActivePage("English");
    if (field == "account") {
        txtaccount->setFocus();
        return;
    }
    // The name and address block is asked first; a field it does not know goes to the base form.
    if (widgets::Bound* b = party->control(field)) {
        b->widget()->setFocus();
        return;
    }
    OurForm::focusField(field);
}

// Focus is given with the Tab reason, so that a line edit selects its text as if the clerk had
// tabbed into it. Next does nothing and leaves the key to the normal order.
void Sharemast::goTo(Stop stop)
{
    switch (stop) {
    case Stop::Next: break;
    case Stop::OccupationAddress: ocupadd->setFocus(Qt::TabFocusReason); break;
    case Stop::OpeningShares: opcr->setFocus(Qt::TabFocusReason); break;
    case Stop::KannadaButton: cmdKannada->setFocus(Qt::TabFocusReason); break;
    case Stop::SaveButton: btns->cmdAdd->setFocus(Qt::TabFocusReason); break;
    }
}

// Watches focus and keys to redirect the entry order at a few fields. Returning true swallows the
// key; without that the normal Tab step would follow and carry the focus one field too far.
bool Sharemast::eventFilter(QObject* watched, QEvent* e)
{
    bool up = false;
    // Up to the first ten characters are selected, so typing replaces them.
    if (e->type() == QEvent::FocusIn && watched == txtaccount)
        txtaccount->setSelection(0, 10);
    if (e->type() == QEvent::FocusIn && watched == bmrdate)
        bmrdate->selectAll();
    if (isEnterOrTab(e, up)) {
        Stop stop = Stop::Next;
        // In the occupation address only Tab jumps on, because Enter is allowed as part of its
        // text. The last Kannada line leads to the Save button.
        if (within(party->ocuptionid, watched)) {
            // The focus is still in the list at this point, so a typed choice is committed before
            // its value is read.
            party->ocuptionid->commit();
            stop = afterOccupation(m_set, party->ocuptionid->value().toInt() != 0, up);
        }
        else if (watched == ocupadd && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab)
            stop = afterOccupationAddress(m_set);
        else if (watched == opdiv)
            stop = afterDividend(m_set, up);
        else if (watched == kannada->pair("add5")->modienglish)
            stop = Stop::SaveButton;
        else if (watched == listGrid && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Tab) {
            // Enter on a list row returns to the English page with that member, as listRowChanged
            // has already moved the record.
            showEnglish();
            return true;
        }
        if (stop != Stop::Next) {
            goTo(stop);
            return true;
        }
    }
    return OurForm::eventFilter(watched, e);
}

void Sharemast::done(int r)
{
    // The result is set before the base class closes the window, so runModal can hand it back; 0
    // means that there was no row.
    rtvalue = m_rec.eacmast().empty() ? Value(0) : Value(m_rec.eacmast().get("accode").toInt());
    OurForm::done(r);
}

// Opens the screen on the head with a new member already started, and returns the code of the row
// current at closing, or 0 without one.
int64_t sharemastNew(Session& s, int64_t head, QWidget* parent)
{
    Sharemast screen(s, Value(head), true, {}, parent);
    return screen.runModal().toInt();
}

// Passes the member's own code; resolveOpening turns it into his head and the account to show. No
// new member is started and the result is dropped.
void sharemastShow(Session& s, int64_t member, QWidget* parent)
{
    Sharemast screen(s, Value(member), false, {}, parent);
    screen.runModal();
}

}  // namespace vemora::member
