/*
 * Puts the auto-fill, the party ledger and the cheque fields on top of the common voucher screen.
 * Buttons, F2 and F6, and the leaving of an account cell end in slots that settle the cell being
 * edited where its value matters, take the grid's current row (or the line buffer's when the grid
 * has none) and pass it to the widget-free functions of ReceiptRules. Those work on the form,
 * which the grid, the bound text boxes and the handoffs share, so a slot that changes lines
 * refreshes the screen afterwards.
 */
#include "receipt/Receipt.h"

#include "codelists/Cnar.h"
#include "finders/SubList.h"
#include "receipt/ReceiptRules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QStyle>
#include <QTimer>

namespace vemora::vouchers {

namespace {

constexpr int64_t kTemplateList = 1809;

}  // namespace

// Builds the widgets through the protected constructor with no child tables, sets the form's
// source and entry mode, and opens the voucher last.
Receipt::Receipt(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
                 controls::Transliterate transliterate, const Value& lp, const Value& kind,
                 QWidget* parent)
    : Receipt(s, screens, std::move(handoffs), std::move(transliterate), {}, parent)
{
    setObjectName("receipt");
    setWindowTitle("RCPT/PAY/ADJ.  VOUCHER ENTRY SCREEN");
    form().source = kReceiptSource;
    form().speedentry = true;
    open(lp, kind);
}

// Leaves the form unopened, so a derived constructor must still call open. The registry is kept by
// reference and has to outlive the screen; transliterate is passed on unmoved because
// chooseTemplate captures it below.
Receipt::Receipt(Session& s, const ui::ScreenRegistry& screens, VoucherHandoffs handoffs,
                 controls::Transliterate transliterate, std::vector<forms::ChildSpec> children,
                 QWidget* parent)
    : VoucherScreen(s, std::move(handoffs), transliterate, std::move(children), parent),
      m_screens(screens)
{
    // fillCall looks the autofill cursor up by name, so it has to exist before a fill can start.
    createFillCursors(workspace());

    // A child of the viewport, because visualRect gives cell positions in viewport coordinates.
    Command1 = new QToolButton(grdVvoucher->viewport());
    Command1->setObjectName("Command1");
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command1->setToolTip("Auto-fill the dues of the line's account (F2)");
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->hide();
    _commandbutton1 = new QPushButton(widgets::caption("Party \\<Ledger"), this);
    _commandbutton1->setObjectName("_commandbutton1");
    _commandbutton2 = new QPushButton("Autofill  Remarks", this);
    _commandbutton2->setObjectName("_commandbutton2");
    for (auto* b : {_commandbutton1, _commandbutton2}) {
        // ClickFocus keeps these buttons out of the Tab order, and without autoDefault Enter does
        // not press them in a dialog.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
        actionRow->addWidget(b);
    }
    buildChequeRow();
    connect(Command1, &QToolButton::clicked, this, &Receipt::fill);
    connect(_commandbutton1, &QPushButton::clicked, this, &Receipt::partyLedger);
    connect(_commandbutton2, &QPushButton::clicked, this, &Receipt::autofillRemarks);
    // The AUTOFILL mark lasts only until the current cell changes.
    connect(grdVvoucher, &LinesGrid::cellChanged, this, [this] {
        form().tag.clear();
        placeFillButton();
    });
    connect(&linesModel(), &LinesModel::linesChanged, this, &Receipt::placeFillButton);
    // The line just left is tested at once, but the fill waits for the event loop, so the grid
    // finishes its move first; the timer dies with the screen.
    connect(grdVvoucher, &LinesGrid::accountCellLeft, this, [this](int row) {
        if (fillOpensByItself(row))  // as if F2 were pressed next
            QTimer::singleShot(0, this, &Receipt::fill);
    });
    linesModel().pickAccount = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, false, this);
    };
    chooseTemplate = [this, transliterate] {
        // A result that is not an integer, as when nothing is picked, counts as template 0.
        Value id = codelists::cnar(session(), Value(kTemplateList), false, transliterate, this);
        return id.kind() == Value::Kind::Int ? id.toInt() : int64_t(0);
    };
}

void Receipt::buildChequeRow()
{
    auto& h = form().ebillmast();
    auto* row = new QHBoxLayout;
    txtPartybill = new widgets::TextBox(this);
    txtPartybill->setObjectName("txtPartybill");
    txtPartybill->bind(&h, "partybill");
    // The limit comes from the column's width, so no longer text can be typed than the table
    // declares.
    txtPartybill->setMaxLength(h.table().field("partybill")->width);
    txtPartybill->setMaximumWidth(160);
    Pbilldt = new controls::DateControl(this);
    Pbilldt->setObjectName("Pbilldt");
    Pbilldt->txtdt->bind(&h, "pbilldt");
    Pbilldt->setMaximumWidth(120);
    txtBank = new widgets::TextBox(this);
    txtBank->setObjectName("txtBank");
    txtBank->bind(&form().ebilladd(), "pname");
    txtBank->setMaxLength(form().ebilladd().table().field("pname")->width);
    for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{txtPartybill, Pbilldt->txtdt,
                                                                   txtBank})
        addBound(b);
    row->addWidget(widgets::label("Che\\<que No.", txtPartybill, this));
    row->addWidget(txtPartybill);
    row->addWidget(new QLabel("Cheque Date", this));  // reached by Tab from the number
    row->addWidget(Pbilldt);
    row->addWidget(new QLabel("Bank Name", this));
    row->addWidget(txtBank, 1);
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertLayout(1, row);  // below the header, above the lines
    // typed after the narration, before Save: most vouchers have no cheque
    setTabOrder(kannada->modienglish, txtPartybill);
    // Each call hooks the second widget behind the first, so the pairs must follow the order of
    // the chain.
    setTabOrder(txtPartybill, Pbilldt->txtdt);
    setTabOrder(Pbilldt->txtdt, txtBank);
    setTabOrder(txtBank, Txtbtns1->cmdAdd);
}

void Receipt::open(const Value& lp, const Value& kind)
{
    auto& f = form();
    f.Init(lp, kind);
    // A kind given by the caller wins, then the one the form has after Init, then 1: kind 2 gives
    // 2, while kind 0 with para2 0 gives 1.
    f.para2 = kind.toInt() != 0 ? kind.toInt() : f.para2 != 0 ? f.para2 : 1;
    if (f.ebillmast().empty())
        f.VMASTERGRP = 0;
    f.supergrp = 0;
    f.autoloadautofill = f.settings.autoloadautofill;
    screenRefresh();
}

bool Receipt::fillOpensByItself(int row)
{
    return opensByItself(form(), row);
}

std::optional<LedgerTarget> Receipt::ledgerFor(int row)
{
    // Qualified because the slot of the same name hides the free function here; no start date is
    // passed, so the ledger has no lower bound.
    return vouchers::partyLedger(form(), row);
}

void Receipt::screenRefresh()
{
    VoucherScreen::screenRefresh();
    // Placed after the base refresh, since both the row and its rectangle may have changed.
    placeFillButton();
}

void Receipt::placeFillButton()
{
    QModelIndex at = grdVvoucher->currentIndex();
    int row = at.isValid() ? at.row() : form().vvoucher().current();
    if (!fillButtonShown(form(), row)) {
        Command1->hide();
        return;
    }
    QRect cell = grdVvoucher->visualRect(linesModel().index(row, LinesModel::Name));
    int size = cell.height();
    // A square at the cell's right edge: with right 299 and height 20 it starts at 279 and is 20
    // wide.
    Command1->setGeometry(cell.right() - size, cell.top(), size, size);
    Command1->show();
    Command1->raise();
}

void Receipt::fill()
{
    if (!grdVvoucher->finishEditing())  // an amount still being typed counts
        return;
    QModelIndex at = grdVvoucher->currentIndex();
    int row = at.isValid() ? at.row() : form().vvoucher().current();
    FillOutcome out = fillAction(form(), row);
    if (!out.message.empty()) {
        session().msgbox(out.message, mb::IconInformation);
        return;
    }
    // The line does not qualify for a fill, which is passed over without a message.
    if (!out.ran)
        return;
    screenRefresh();
    if (out.currentRow == 0)
        grdVvoucher->scrollToTop();
    else
        grdVvoucher->scrollToBottom();
    grdVvoucher->setFocus();
    // The cursor goes to the last line even when the view shows the top, as it does below 8 lines.
    grdVvoucher->setCurrentIndex(linesModel().index(out.lines - 1, LinesModel::Side));
    // Set again after fillAction did so, because moving the current cell clears the tag.
    form().tag = "AUTOFILL";
}

void Receipt::partyLedger()
{
    QModelIndex at = grdVvoucher->currentIndex();
    int row = at.isValid() ? at.row() : form().vvoucher().current();
    auto target = ledgerFor(row);
    if (!target)
        return;
    if (!m_screens.has(target->screen)) {
        session().msgbox(notAvailable(target->title + " (" + target->screen + ")"),
                         mb::IconInformation);
        return;
    }
    QWidget* w = m_screens.open(target->screen, session(), this, target->args);
    if (!w)
        return;
    // A modal dialog is run here and then released; another window is only shown, so it deletes
    // itself on closing.
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isModal()) {
        dialog->exec();
        dialog->deleteLater();
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void Receipt::autofillRemarks()
{
    const auto& h = form().handoffs();
    if (!h.vouchremark)
        session().msgbox(notAvailable("The auto-fill remarks"), mb::IconInformation);
    else
        h.vouchremark(session(), form().ebillmast().get("lp").toInt());
    Txtbtns1->cmdAdd->setFocus();
}

void Receipt::chequeCheck()
{
    if (!grdVvoucher->finishEditing())  // the account or cheque still being typed counts
        return;
    QModelIndex at = grdVvoucher->currentIndex();
    int row = at.isValid() ? at.row() : form().vvoucher().current();
    auto& lines = form().vvoucher();
    if (!form().editmode() || row < 0 || row >= lines.rowCount()
        || lines.get(row, "acno").toInt() == 0)
        return;
    const auto& h = form().handoffs();
    if (!h.chequeCheck) {
        session().msgbox(notAvailable("The cheque-number check"), mb::IconInformation);
        return;
    }
    // The handoff receives only the form, so the line to check has to be made its current one.
    lines.setCurrent(row);
    h.chequeCheck(form());
    screenRefresh();
    grdVvoucher->setFocus();
}

bool Receipt::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(e)->key();
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys pressed in another window, such as a dialog opened from here, pass through. Handled
        // keys stop here, so the grid does not also take F2 as its edit key.
        if ((key == Qt::Key_F2 || key == Qt::Key_F6) && w && w->window() == this) {
            if (key == Qt::Key_F2)
                fill();
            else
                chequeCheck();
            return true;
        }
    }
    return VoucherScreen::eventFilter(watched, e);
}

void registerReceiptScreen(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                           controls::Transliterate transliterate)
{
    // The registry and handoffs are captured by reference and must live as long as screens can be
    // opened; each screen copies the handoffs as they stand at its opening.
    r.add("receipt", [&r, &handoffs, transliterate](Session& s, QWidget* p,
                                                    const std::vector<Value>& args) -> QWidget* {
        Value lp = args.empty() ? Value() : args[0];
        Value kind = args.size() > 1 ? args[1] : Value();
        return new Receipt(s, r, handoffs, transliterate, lp, kind, p);
    });
    r.addMenuEntry({"&vouchers", "&Receipt, Payment and Adjustment", "receipt"});
}

}  // namespace vemora::vouchers
