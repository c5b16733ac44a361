/*
 * Builds the voucher entry screen and keeps it in step with the voucher form, which holds the data
 * and does the work. The click methods let the form act and then call screenRefresh(), which loads
 * the header, grid and totals again from the form. While it runs, m_refreshing keeps the combo and
 * check box handlers from taking the refill for the clerk's input. Where typed text matters to the
 * action, writeBoxes() first brings the boxes into the buffers. The save, delete and navigation
 * hooks pass on to the form.
 */
#include "voucherscreen/VoucherScreen.h"

#include "controls/RowSources.h"
#include "voucher/Accounts.h"

#include <QGridLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vemora::vouchers {

namespace {

QLineEdit* shownOnly(QWidget* parent, const char* name, int width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Tab and the mouse pass the box by, so the clerk's path through the screen has only input
    // controls.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(width);
    return box;
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Turns a field name of the line buffer into its grid column. An unknown name gives Head, so
// focusField() always has a cell to go to.
int columnOf(const std::string& field)
{
    if (field == "accode")
        return LinesModel::Head;
    if (field == "achead")
        return LinesModel::SubHead;
    if (field == "acno")
        return LinesModel::Account;
    if (field == "dr")
        return LinesModel::Debit;
    if (field == "cr")
        return LinesModel::Credit;
    if (field == "prefix")
        return LinesModel::Side;
    return LinesModel::Head;
}

}  // namespace

VoucherScreen::VoucherScreen(Session& s, VoucherHandoffs handoffs,
                             controls::Transliterate transliterate,
                             std::vector<forms::ChildSpec> children, QWidget* parent)
    : OurForm(s, parent), m_form(workspace(), std::move(handoffs))
{
    setObjectName("voucher");
    // Must be complete before TxtBtns is built on this config further down.
    for (auto& c : children)
        m_form.config.children.push_back(std::move(c));
    // Comes before the grid, whose constructor takes a reference to the model.
    m_lines = std::make_unique<LinesModel>(m_form);

    auto* box = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    buildHeader(this, header);
    box->addLayout(header);

    grdVvoucher = new LinesGrid(*m_lines, this);
    grdVvoucher->setObjectName("grdVvoucher");
    box->addWidget(grdVvoucher, 1);

    auto* totals = new QHBoxLayout;
    actionRow = new QHBoxLayout;
    cmdTemplate = new QPushButton(widgets::caption("\\<Template"), this);
    cmdTemplate->setObjectName("template");
    cmdTemplate->setAutoDefault(false);
    // Reached by click or shortcut only, so Tab does not stop here on the way through the entry
    // fields.
    cmdTemplate->setFocusPolicy(Qt::ClickFocus);
    actionRow->addWidget(cmdTemplate);
    cmdClone = new QPushButton(widgets::caption("Cop\\<y"), this);
    cmdClone->setObjectName("clone");
    cmdClone->setAutoDefault(false);
    cmdClone->setFocusPolicy(Qt::ClickFocus);
    actionRow->addWidget(cmdClone);
    totals->addLayout(actionRow);
    totals->addStretch();
    _textbox1 = shownOnly(this, "_textbox1", 120);
    _textbox2 = shownOnly(this, "_textbox2", 120);
    txtDifference = shownOnly(this, "txtDifference", 120);
    totals->addWidget(new QLabel("Debit", this));
    totals->addWidget(_textbox1);
    totals->addWidget(new QLabel("Credit", this));
    totals->addWidget(_textbox2);
    totals->addWidget(new QLabel("Difference", this));
    totals->addWidget(txtDifference);
    box->addLayout(totals);

    auto* narration = new QGridLayout;
    Jeditbox1 = new widgets::EditBox(this);
    Jeditbox1->setObjectName("Jeditbox1");
    Jeditbox1->bind(&m_form.enar(), "naration");
    Jeditbox1->setFixedHeight(fontMetrics().height() * 2 + 12);
    // Puts the box among the bound controls that writeBoxes() goes through; a box left out would
    // not be written there.
    addBound(Jeditbox1);
    narration->addWidget(widgets::label("Narrat\\<ion", Jeditbox1, this), 0, 0);
    narration->addWidget(Jeditbox1, 0, 1);
    kannada = new controls::KannadaPair(s, std::move(transliterate), this);
    kannada->setObjectName("kannada");
    kannada->bind(&m_form.enar(), "enaration", "knaration");
    addBound(kannada->modienglish);
    addBound(kannada->trnskannada);
    narration->addWidget(widgets::label("\\<Kannada", kannada->modienglish, this), 1, 0);
    narration->addWidget(kannada, 1, 1);
    box->addLayout(narration);

    Txtbtns1 = new widgets::TxtBtns(*this, m_form.config, this);
    Txtbtns1->setObjectName("Txtbtns1");
    m_form.attach(Txtbtns1->bar());
    // TxtBtns' own slots for these three buttons are taken off first; otherwise one click would
    // run both its action and the screen's.
    disconnect(Txtbtns1->cmdAdd, &QPushButton::clicked, Txtbtns1, &widgets::TxtBtns::add);
    disconnect(Txtbtns1->cmdEdit, &QPushButton::clicked, Txtbtns1, &widgets::TxtBtns::edit);
    disconnect(Txtbtns1->cmdDelete, &QPushButton::clicked, Txtbtns1,
               &widgets::TxtBtns::remove);
    connect(Txtbtns1->cmdAdd, &QPushButton::clicked, this, &VoucherScreen::clickAdd);
    connect(Txtbtns1->cmdEdit, &QPushButton::clicked, this, &VoucherScreen::clickEdit);
    connect(Txtbtns1->cmdDelete, &QPushButton::clicked, this, &VoucherScreen::clickDelete);
    // These keep their own slots. Qt calls slots in the order they were connected, so the refresh
    // runs after the move and shows the voucher moved to.
    for (auto* b : {Txtbtns1->cmdFind, Txtbtns1->cmdFirst, Txtbtns1->cmdPrevious,
                    Txtbtns1->cmdNext, Txtbtns1->cmdLast})
        connect(b, &QPushButton::clicked, this, &VoucherScreen::screenRefresh);
    Txtbtns1->cmdAdd->setAutoDefault(true);  // Enter on Add/Save presses it
    Txtbtns1->printer = [this] { m_form.print(); };
    // Decided once, here: the finder must already be among the handoffs given to the constructor.
    // The cloner and the template list are looked up at each click instead.
    if (m_form.handoffs().finder)
        Txtbtns1->finder = [this] { return Value(m_form.handoffs().finder(m_form)); };
    else
        Txtbtns1->finder = [this] {
            session().msgbox(notAvailable("The voucher finder"), mb::IconInformation);
            return Value(0);
        };
    box->addWidget(Txtbtns1);

    // moving through the vouchers from the keyboard while none is edited
    const std::pair<QKeySequence, QPushButton*> moves[] = {
        {Qt::Key_PageUp, Txtbtns1->cmdPrevious},
        {Qt::Key_PageDown, Txtbtns1->cmdNext},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), Txtbtns1->cmdFirst},
        {QKeySequence(Qt::CTRL | Qt::Key_End), Txtbtns1->cmdLast}};
    for (const auto& [keys, button] : moves) {
        auto* shortcut = new QShortcut(keys, this);
        // Goes through click(), which does nothing on a disabled button, so a key cannot make a
        // move that its button does not allow.
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        // Kept so that screenRefresh() can switch them off while editing, when the grid and the
        // boxes need these keys themselves.
        m_moves.push_back(shortcut);
    }
    connect(cmdTemplate, &QPushButton::clicked, this, &VoucherScreen::clickTemplate);
    connect(cmdClone, &QPushButton::clicked, this, &VoucherScreen::clickClone);
    connect(m_lines.get(), &LinesModel::linesChanged, this, &VoucherScreen::showTotals);
    connect(grdVvoucher, &LinesGrid::leftGrid, this, [this] { Jeditbox1->setFocus(); });
    // The form knows only field names; focusField() finds the control that belongs to one.
    m_form.onFocus = [this](const std::string& f) { focusField(f); };

    // Each call puts its second widget right after its first, so the pairs must follow one another
    // as a chain, from the voucher kind to the Add button.
    setTabOrder(Allmastcombo1, Allmastcombo2);
    setTabOrder(Allmastcombo2, Datecontrol1->txtdt);
    setTabOrder(Datecontrol1->txtdt, Branch);
    setTabOrder(Branch, grdVvoucher);
    setTabOrder(grdVvoucher, Jeditbox1);
    setTabOrder(Jeditbox1, kannada->modienglish);
    setTabOrder(kannada->modienglish, Txtbtns1->cmdAdd);
    resize(1280, 660);
}

VoucherScreen::~VoucherScreen()
{
    // Done in the destructor's body because m_form is destroyed right after it, before QWidget
    // deletes the child boxes.
    hide();  // a box that leaves the focus still finds its buffer
}

void VoucherScreen::buildHeader(QWidget* parent, QGridLayout* grid)
{
    Session& s = session();
    auto& h = m_form.ebillmast();
    Allmastcombo1 = new QComboBox(parent);
    Allmastcombo1->setObjectName("Allmastcombo1");
    Allmastcombo1->setMinimumWidth(150);
    Allmastcombo2 = new QComboBox(parent);
    Allmastcombo2->setObjectName("Allmastcombo2");
    Allmastcombo2->setMinimumWidth(200);
    SLNO1 = new QLineEdit(parent);
    SLNO1->setObjectName("SLNO1");
    SLNO1->setFocusPolicy(Qt::ClickFocus);
    SLNO1->setPlaceholderText("next");
    SLNO1->setMaxLength(45);
    SLNO1->setMaximumWidth(140);
    // textEdited comes only from typing, not from setText(), so neither the upper-casing here nor
    // the fill in screenRefresh() triggers it again.
    connect(SLNO1, &QLineEdit::textEdited, this, [this](const QString& t) {
        SLNO1->setText(t.toUpper());
        m_form.number = t.toUpper().toStdString();
    });
    Datecontrol1 = new controls::DateControl(parent);
    Datecontrol1->setObjectName("Datecontrol1");
    Datecontrol1->txtdt->bind(&h, "dt");
    Datecontrol1->setMaximumWidth(120);
    addBound(Datecontrol1->txtdt);
    Branch = new controls::CodeCombo(s, parent);
    Branch->setObjectName("Branch");
    Branch->rowsource = [](Session& ss) { return controls::skmastItems(ss, 150); };
    Branch->llimittolist = true;
    Branch->bind(&h, "subbranch");
    Branch->Init();
    Branch->setMinimumWidth(160);
    addBound(Branch);
    LOCA = new QLabel(parent);
    LOCA->setObjectName("LOCA");
    txtNoid = shownOnly(parent, "txtNoid", 60);
    txtNoid->setMaximumWidth(80);
    chkhold = new QCheckBox(widgets::caption("Hold Do\\<wn"), parent);
    chkhold->setObjectName("chkhold");
    chkhold->setFocusPolicy(Qt::ClickFocus);

    lblBillType = widgets::label("\\<Bill Type", Allmastcombo2, parent);
    for (QWidget* w : std::initializer_list<QWidget*>{Allmastcombo2, lblBillType}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);  // the header does not move when it hides
        w->setSizePolicy(keep);
    }
    grid->addWidget(widgets::label("Vou\\<cher", Allmastcombo1, parent), 0, 0);
    grid->addWidget(Allmastcombo1, 0, 1);
    grid->addWidget(lblBillType, 0, 2);
    grid->addWidget(Allmastcombo2, 0, 3);
    grid->addWidget(widgets::label("\\<No.", SLNO1, parent), 0, 4);
    grid->addWidget(SLNO1, 0, 5);
    grid->addWidget(new QLabel("Date", parent), 0, 6);
    grid->addWidget(Datecontrol1, 0, 7);
    grid->addWidget(widgets::label("Branc\\<h", Branch, parent), 1, 0);
    grid->addWidget(Branch, 1, 1);
    grid->addWidget(new QLabel("Location", parent), 1, 2);
    grid->addWidget(LOCA, 1, 3);
    grid->addWidget(new QLabel("Series", parent), 1, 4);
    grid->addWidget(txtNoid, 1, 5);
    grid->addWidget(chkhold, 1, 7);
    grid->setColumnStretch(8, 1);

    connect(Allmastcombo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Refilling the combo also changes its index, and clearing it gives -1; only a choice by
        // the clerk during editing may reach the form.
        if (m_refreshing || i < 0 || !m_form.editmode())
            return;
        // The item's data holds the kind's code; the position in the list means nothing to the
        // form.
        m_form.chooseKind(Allmastcombo1->itemData(i).toLongLong());
        // The refresh also rebuilds the bill types and shows or hides them.
        screenRefresh();
    });
    connect(Allmastcombo2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_refreshing || i < 0 || !m_form.editmode())
            return;
        m_form.chooseBillType(Allmastcombo2->itemData(i).toLongLong());
        screenRefresh();
    });
    connect(chkhold, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing && m_form.editmode())
            m_form.hold = on;
    });
}

// Clearing and refilling moves the combo's index several times, so this must run with m_refreshing
// set. fillBillTypes() has the same need.
void VoucherScreen::fillKinds()
{
    Allmastcombo1->clear();
    for (const auto& [code, name] : m_form.kinds())
        Allmastcombo1->addItem(q(name), QVariant::fromValue<qlonglong>(code));
    int at = Allmastcombo1->findData(
        QVariant::fromValue<qlonglong>(m_form.ebillmast().get("vctype").toInt()));
    // A kind that is not in the list gives -1 from findData(), which leaves the combo blank
    // instead of showing a wrong kind.
    Allmastcombo1->setCurrentIndex(at);
}

void VoucherScreen::fillBillTypes()
{
    Allmastcombo2->clear();
    for (const auto& b : m_form.billTypes())
        Allmastcombo2->addItem(q(b.name), QVariant::fromValue<qlonglong>(b.skid));
    Allmastcombo2->setCurrentIndex(Allmastcombo2->findData(
        QVariant::fromValue<qlonglong>(m_form.ebillmast().get("billtype").toInt())));
    // With no voucher loaded the bill type is hidden, whatever the form says about showing it.
    bool shown = m_form.billTypeShown() && !m_form.ebillmast().empty();
    Allmastcombo2->setVisible(shown);
    lblBillType->setVisible(shown);
}

// Brings the whole screen in line with the form. Typed text that has not reached a buffer or the
// form can be lost here, so methods that need it call writeBoxes() first.
void VoucherScreen::screenRefresh()
{
    m_refreshing = true;
    Txtbtns1->Refresh();
    auto& h = m_form.ebillmast();
    bool editing = m_form.editmode();
    fillKinds();
    fillBillTypes();
    Allmastcombo1->setEnabled(m_form.kindEnabled());
    Allmastcombo2->setEnabled(editing);
    SLNO1->setText(q(m_form.number));
    SLNO1->setReadOnly(!m_form.numberEditable());
    std::string location;
    // The name is looked up only for a voucher with a location; otherwise the label is emptied, so
    // that the last voucher's location does not stay.
    if (!h.empty() && h.get("location").toInt() != 0)
        location = session()
                       .year()
                       .scalar("SELECT name FROM skmast WHERE skid = ?", {h.get("location")})
                       .toText();
    LOCA->setText(q(location));
    txtNoid->setText(h.empty() ? QString() : QString::number(h.get("noid").toInt()));
    chkhold->setChecked(m_form.hold);
    chkhold->setEnabled(editing);
    // Templates and copies fill a new voucher, so both buttons are off while an existing one is
    // viewed or edited.
    cmdTemplate->setEnabled(m_form.addmode());
    cmdClone->setEnabled(m_form.addmode());
    for (QShortcut* m : m_moves)
        m->setEnabled(!editing);
    // Saved before the reload, which resets the model and with it the grid's current cell.
    // restoreCurrent() keeps the row within the new lines: row 5 in a voucher of three lines
    // becomes row 2.
    QModelIndex at = grdVvoucher->currentIndex();
    m_lines->reload();
    if (at.isValid())
        grdVvoucher->restoreCurrent(at.row(), at.column());
    showTotals();
    // Cleared last, as the setters above can fire the handlers that test it.
    m_refreshing = false;
}

// Runs on each linesChanged as well as on a refresh, so the totals follow the lines while they are
// typed. Debits of 1000 and credits of 750 show a difference of 250, and so do the reverse, as the
// sign is dropped.
void VoucherScreen::showTotals()
{
    Totals t = m_form.totals();
    _textbox1->setText(q(t.dr.toIndian(2)));
    _textbox2->setText(q(t.cr.toIndian(2)));
    txtDifference->setText(q(t.difference().abs().toIndian(2)));
    QPalette p = txtDifference->palette();
    // a difference is a fault only where debits must equal credits
    bool fine = t.balanced() || m_form.validatedrcr;
    // The normal colour comes from the screen's palette, not the box's own, which may still be red
    // from the last call.
    p.setColor(QPalette::Text, fine ? palette().color(QPalette::Text) : QColor(180, 0, 0));
    txtDifference->setPalette(p);
}

void VoucherScreen::focusField(const std::string& field)
{
    if (field == "dt") {
        Datecontrol1->txtdt->setFocus();
        return;
    }
    if (field == "billtype") {
        Allmastcombo2->setFocus();
        return;
    }
    // Line fields come as "vvoucher:row:field", with the row counted from 0. In "vvoucher:2:dr"
    // the colons are at 8 and 10, which gives row 2 and the Debit column. Without a field, as in
    // "vvoucher:2", the column falls back to Head. The row must be a number, as std::stoi throws
    // on other text.
    if (field.rfind("vvoucher:", 0) == 0) {
        size_t a = field.find(':'), b = field.find(':', a + 1);
        int row = std::stoi(field.substr(a + 1, b - a - 1));
        int column = columnOf(field.substr(b + 1));
        grdVvoucher->setFocus();
        grdVvoucher->setCurrentIndex(m_lines->index(row, column));
        return;
    }
    OurForm::focusField(field);
}

void VoucherScreen::writeBoxes()
{
    // A box that still has the focus may hold text its buffer has not received, for example when
    // an action is started by a shortcut.
    for (widgets::Bound* b : boundControls())
        b->writeToBuffer();
    // The number box is not bound to a buffer, so it is copied by hand, in capitals as its typing
    // handler does.
    m_form.number = SLNO1->text().toUpper().toStdString();
}

// One button both starts a voucher and saves it, depending on the mode at the time of the click.
// The mode is read first because the form's clickAdd() can change it.
void VoucherScreen::clickAdd()
{
    bool wasEditing = m_form.editmode();
    if (wasEditing)
        writeBoxes();
    bool done = m_form.clickAdd();
    // Also runs when the form turned the action down, so the screen shows the state it left
    // behind.
    screenRefresh();
    if (!done)
        return;
    if (wasEditing) {
        dirty = true;  // a voucher saved: the ledger that opened it rebuilds when it closes
        Txtbtns1->cmdAdd->setFocus();  // Enter starts the next voucher, Alt+P prints
    } else {
        Allmastcombo1->setFocus();
        // The grid gets its first cell now, though the focus goes to the voucher kind; otherwise
        // focusInEvent() would choose a cell later.
        grdVvoucher->setCurrentIndex(m_lines->index(0, LinesModel::Side));
    }
}

void VoucherScreen::clickEdit()
{
    bool wasEditing = m_form.editmode();
    // The form's clickEdit() runs in both modes, but only the step from viewing into editing takes
    // the clerk to the first line. A click made while already editing, or one turned down, just
    // refreshes.
    if (m_form.clickEdit() && !wasEditing) {
        screenRefresh();
        grdVvoucher->setFocus();
        grdVvoucher->setCurrentIndex(m_lines->index(0, LinesModel::Side));
        return;
    }
    screenRefresh();
}

void VoucherScreen::clickDelete()
{
    // Set only after a delete that went through, so a refused one does not mark the screen as
    // changed.
    if (m_form.clickDelete())
        dirty = true;
    screenRefresh();
}

void VoucherScreen::clickTemplate()
{
    // Checked here too, not just through the button's enabled state, so the slot does nothing
    // outside add mode however it is called.
    if (!m_form.addmode())
        return;
    if (!chooseTemplate) {
        session().msgbox(notAvailable("The template list"), mb::IconInformation);
        return;
    }
    int64_t id = chooseTemplate();
    if (id == 0)
        return;
    // After the choice, so cancelling touches nothing, but before the template runs, so that it
    // meets the header and narration as typed.
    writeBoxes();
    m_form.runTemplate(id);
    screenRefresh();
}

void VoucherScreen::clickClone()
{
    if (!m_form.addmode())
        return;
    if (!m_form.handoffs().cloner) {
        session().msgbox(notAvailable("Voucher cloning"), mb::IconInformation);
        return;
    }
    // Earlier than in clickTemplate(): the cloner is handed the form itself and should find the
    // typed values in it.
    writeBoxes();
    int64_t lp = m_form.handoffs().cloner(m_form);
    // Ends without a refresh when nothing was chosen or the copy failed, leaving the screen as it
    // was.
    if (lp == 0 || !m_form.cloneFrom(lp))
        return;
    // The reset drops the current cell, so screenRefresh() has no old position to restore and the
    // clerk starts on the first line of the copy.
    m_lines->reload();
    screenRefresh();
    grdVvoucher->setFocus();
    grdVvoucher->setCurrentIndex(m_lines->index(0, LinesModel::Side));
}

void VoucherScreen::addorsave(const std::string& phase)
{
    m_form.addorsave(phase);
}

void VoucherScreen::insave(db::Connection& conn)
{
    m_form.insave(conn);
}

void VoucherScreen::updateit(db::Connection& conn)
{
    m_form.updateit(conn);
    // Follows the form's own update on the same connection, so what screenWrites() does can build
    // on the rows the form has written.
    screenWrites(conn);
}

void VoucherScreen::indelete(db::Connection& conn)
{
    m_form.indelete(conn);
}

void VoucherScreen::saveFailed()
{
    m_form.saveFailed();
}

void VoucherScreen::navrefreshed()
{
    m_form.navrefreshed();
}

void VoucherScreen::showEvent(QShowEvent* e)
{
    OurForm::showEvent(e);
    // Runs at each showing, not just the first, so the screen also catches up with changes made to
    // the form while it was hidden.
    screenRefresh();
    // With no voucher being edited the focus waits on Add, where Enter starts one; during editing
    // it stays where it was.
    if (!m_form.editmode())
        Txtbtns1->cmdAdd->setFocus();
}

}  // namespace vemora::vouchers
