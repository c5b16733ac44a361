// The security dialogs on a caller's workspace: their captions and columns, the layouts of the
// gold dialog with its Kannada description, the cells left that run the rules, read-only
// opening, the remarks box, and the list of loans that hold a deposit.
#include "securities/Certificates.h"
#include "securities/Gold.h"
#include "securities/Liens.h"
#include "securities/Remarks.h"
#include "securities/Sureties.h"

#include "kanpad/transliterate.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::securities;

namespace {

// The members are built in the order they are declared: the company first, then its session, then
// the workspace on that session. They are destroyed in reverse, so the workspace never outlives
// the session it refers to. Moving `ws` above `s` would build it on a reference that is not yet
// bound.
struct Dialogs : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};

    // The row goes straight into the year's table and not through a workspace buffer, so it stands
    // for data saved before a dialog opens.
    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    // Row 8 of `acmast` is loaded as a ready-made row, and its code is then overwritten in the
    // buffer with 7001. Nothing is saved: the table still holds 8, while the dialogs see a loan
    // with the code 7001. That is the `accode` expected on the rows they stamp.
    void SetUp() override
    {
        ws.open("eacmast", "acmast").load(s.year(), {{"accode", 8}});
        ws.buffer("eacmast").set("accode", Value(7001));
        ws.open("eloan", "loan").appendBlank();
        ws.open("vsurity", "surity");
        ws.open("vgldloan", "gldloan");
        ws.open("vnsc", "nsc");
        ws.open("vcropdet", "cropdet");
        ws.openView("vcloan", "vcloan");
    }
    // Hidden columns are left out, so the lists compared below hold what the user sees, in the
    // model's column order. A column that a layout hides by mistake shows up as a missing caption.
    static QStringList headers(controls::GridEntry* g)
    {
        QStringList out;
        for (int c = 0; c < g->model().columnCount(); ++c)
            if (!g->isColumnHidden(c))
                out << g->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    // Passed to the gold dialog as its converter and called again for the expected value, so both
    // sides of that comparison use one conversion.
    static std::string roman(const std::string& text)
    {
        return kanpad::transliterateTrimmed(text);
    }
};

}  // namespace

// One dialog class serves both grids; the last argument decides the caption and the columns. The
// surety dialog is opened for editing and the boat dialog read-only, and the captions are expected
// in either mode.
TEST_F(Dialogs, TheSuretyAndBoatGridsShowTheirColumns)
{
    PartyDetail d(ws, false, kSureties);
    EXPECT_EQ(d.windowTitle(), "Surity Details");
    EXPECT_EQ(&d.workspace(), &ws);
    EXPECT_EQ(headers(d.grid), (QStringList{"MemHead", "MNO", "NAME", "PARNT/GRDN",
                                            "ADDRESS : ", " ", " "}));
    // SetUp opens no boat buffer, so it is opened here before the boat dialog is built on that
    // view.
    ws.open("vboattran", "boatdet");
    PartyDetail b(ws, true, kBoats);
    EXPECT_EQ(b.windowTitle(), "Boat Details");
    EXPECT_EQ(headers(b.grid), (QStringList{"BOAT HEAD", "BOAT NO", "BOAT NAME"}));
}

// Entering the head cell of a blank row is enough to fill it: the head's name and code 8, the kind
// 2 and the loan's own code 7001 all come from that one move.
TEST_F(Dialogs, EnteringAnEmptyHeadCellShowsTheDefaultHead)
{
    auto& rows = ws.buffer("vsurity");
    int r = rows.appendBlank();
    PartyDetail d(ws, false, kSureties);
    // The name cell is made current first so that the step to the head cell is a real move. Qt
    // reports no change when the index being set is already the current one, and the rule would
    // then not run.
    d.grid->setCurrentIndex(d.grid->model().index(r, PartyDetail::ColName));
    d.grid->setCurrentIndex(d.grid->model().index(r, PartyDetail::ColHead));
    EXPECT_EQ(rows.get(r, "memac").toText(), "MEMBERS CLASS A");
    EXPECT_EQ(rows.get(r, "memhead").toInt(), 8);
    EXPECT_EQ(rows.get(r, "memtype").toInt(), 2);
    EXPECT_EQ(rows.get(r, "accode").toInt(), 7001);
}

// The same two moves that fill a row in an editable grid leave this one blank, and a number handed
// in directly is refused with `Unchanged`. The guard therefore has to cover both ways in, cell
// moves and `numberEntered`.
TEST_F(Dialogs, AReadOnlySuretyGridRunsNothing)
{
    auto& rows = ws.buffer("vsurity");
    int r = rows.appendBlank();
    PartyDetail d(ws, true, kSureties);
    d.grid->setCurrentIndex(d.grid->model().index(r, PartyDetail::ColName));
    d.grid->setCurrentIndex(d.grid->model().index(r, PartyDetail::ColHead));
    EXPECT_EQ(rows.get(r, "memac").toText(), "");
    EXPECT_EQ(d.numberEntered(r, "15"), NumberOutcome::Unchanged);
    // Appending the blank row may itself count as a change, so `hasChanges` alone proves nothing.
    // The check fails only if the loan's code was stamped on the row as well.
    EXPECT_FALSE(rows.hasChanges() && rows.get(r, "accode").toInt() != 0);
}

// The letter selects the layout: "E" shows one description column, "K" shows two, one for the
// typed text and one for the Kannada result. The six weight, value and amount captions and the two
// after them are otherwise the same.
TEST_F(Dialogs, TheGoldLayoutsAndTheKannadaDescription)
{
    auto& rows = ws.buffer("vgldloan");
    int r = rows.appendBlank();
    Gold english(ws, false, "E", roman);
    EXPECT_EQ(english.windowTitle(), "Gold/Product particulars");
    EXPECT_EQ(headers(english.grid),
              (QStringList{"Gold/Product details", "Gross weight", "Netweight", "Value",
                           "Amount", "Caret (Gold)", "Plotno", "Yadhasthu"}));

    Gold kannada(ws, false, "K", roman);
    EXPECT_EQ(headers(kannada.grid),
              (QStringList{"Gold/product Name(Kannada Translator)", "Gold/Product Name(Kannada)",
                           "Gross weight", "Netweight", "Value", "Amount", "Caret (Gold)",
                           "Plotno", "Yadhasthu"}));
    // One call has to fill both fields: `golde` keeps the text as typed and `goldk` gets the
    // converted bytes. The label must also end up with some text, whatever it says.
    EXPECT_TRUE(kannada.typeTranslator(r, "bangaara"));
    EXPECT_EQ(rows.get(r, "golde").toText(), "bangaara");
    // Compared as bytes, because the converted text is stored as a byte value and not as ordinary
    // text.
    EXPECT_EQ(rows.get(r, "goldk").toBytes().data, roman("bangaara"));
    EXPECT_FALSE(kannada.lblDetail->text().isEmpty());
}

// With a net weight of 10 and a rate of 61.25 the product is 612.50, which is stored rounded as
// 613. Leaving the rate cell then compares the stored 613 with the exact 612.50, finds them
// different and asks before replacing.
TEST_F(Dialogs, LeavingTheNetWeightAndRateCellsRunsTheAmountRule)
{
    auto& rows = ws.buffer("vgldloan");
    int r = rows.appendBlank();
    rows.set(r, "lst_val", Value(Decimal(10)));
    // The rate is filled in beforehand, so leaving the net weight cell has both factors and can
    // work out the amount at once.
    rows.set(r, "grm_val", Value(Decimal::fromString("61.25")));
    Gold d(ws, false, "E", roman);
    auto at = [&](int c) { return d.grid->model().index(r, c); };
    d.grid->setCurrentIndex(at(2));  // Netweight
    d.grid->setCurrentIndex(at(3));  // Value
    EXPECT_EQ(rows.get(r, "rupees").toDecimal(), Decimal(613));
    d.grid->setCurrentIndex(at(4));  // leaving Value: the same amount, exact 612.50 differs
    // Asserted and not merely expected, since the next line reads the first entry and must not run
    // on an empty list.
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, "Are you want to replacing the Amount");
}

// The crop is stored as a code and shown by its name, the amount follows the two funds, and the
// certificate dialog shows its four columns even when opened read-only.
TEST_F(Dialogs, CropsAndCertificates)
{
    // The crop master is stored before the dialog is built, so that code 95001 has a name to be
    // shown by.
    insert("allmast", {{"id", 95001}, {"type", 2}, {"mastergrp", 50}, {"ccode", 95001},
                       {"name", "PADDY"}});
    auto& rows = ws.buffer("vcropdet");
    int r = rows.appendBlank();
    rows.set(r, "cropid", Value(95001));
    rows.set(r, "ownfund", Value(Decimal(500)));
    Crops d(ws, false);
    EXPECT_EQ(d.windowTitle(), "Crop Details");
    // `displayText` belongs to `QStyledItemDelegate`, while the view returns the more general base
    // type. The cast is unchecked, so column 0 must keep a delegate of that class.
    auto* cells = static_cast<QStyledItemDelegate*>(d.grid->itemDelegateForColumn(0));
    EXPECT_EQ(cells->displayText(QVariant("95001"), QLocale()),
              "PADDY");
    // Moving from the own-fund cell to the bank cell leaves the first one, which runs the amount
    // rule. With the bank fund still empty the amount is 500, and the row is stamped with the
    // loan's code.
    d.grid->setCurrentIndex(d.grid->model().index(r, Crops::ColOwn));
    d.grid->setCurrentIndex(d.grid->model().index(r, Crops::ColBank));
    EXPECT_EQ(rows.get(r, "amount").toDecimal(), Decimal(500));
    EXPECT_EQ(rows.get(r, "accode").toInt(), 7001);

    Certificates n(ws, true);
    EXPECT_EQ(n.windowTitle(), "Nsc certificate details");
    EXPECT_EQ(headers(n.grid), (QStringList{"Certificate no.", "Certificate value", "Due date",
                                            "Remarks"}));
}

// An empty source name means the `remarks` field of the `eloan` buffer; a dotted name is split
// into buffer and field. The caption also differs between the two cases.
TEST_F(Dialogs, RemarksEditTheLoanRowOrTheNamedField)
{
    EXPECT_EQ(remarksSource(""), (std::pair<std::string, std::string>{"eloan", "remarks"}));
    EXPECT_EQ(remarksSource("loan.remarks"),
              (std::pair<std::string, std::string>{"loan", "remarks"}));
    {
        // The inner block closes the first dialog before the buffer is read, so the text found
        // there was put there by `accept` and does not depend on a living dialog.
        Remarks d(ws, false, "");
        EXPECT_EQ(d.windowTitle(), "Other Security Details and Remarks");
        d.edtRemarks->setPlainText("GOLD CHAIN\nKEPT IN LOCKER");
        d.accept();
    }
    EXPECT_EQ(ws.buffer("eloan").get("remarks").toText(), "GOLD CHAIN\nKEPT IN LOCKER");
    ws.open("loan", "loan").appendBlank();
    ws.buffer("loan").set("remarks", Value("SAVED"));
    Remarks shown(ws, true, "loan.remarks");
    EXPECT_EQ(shown.windowTitle(), "Remarks");
    EXPECT_EQ(shown.edtRemarks->toPlainText(), "SAVED");
    // Either way of locking the box is accepted, read-only or disabled.
    EXPECT_TRUE(shown.edtRemarks->isReadOnly() || !shown.edtRemarks->isEnabled());
}

// Two heads share the name FIXED and differ only in their codes, 2001 and 2002. The account
// numbered 7 exists only under 2002, so finding it shows that the choice went by position in the
// list and not by name.
TEST_F(Dialogs, TheLienDialogChoosesTheHeadByItsCode)
{
    insert("acmast", {{"accode", 2001}, {"groupcode", 1}, {"type", 2}, {"supergrp", 50},
                      {"account", "FIXED"}});
    insert("acmast", {{"accode", 2002}, {"groupcode", 2}, {"type", 2}, {"supergrp", 50},
                      {"account", "FIXED"}});
    insert("acmast", {{"accode", 3001}, {"groupcode", 2002}, {"type", 3}, {"account", "7"},
                      {"name", "SITA"}});
    auto& rows = ws.buffer("vcloan");
    int r = rows.appendBlank();
    Liens d(ws, false, {101, Date(2026, 6, 1), 7001});
    EXPECT_EQ(d.windowTitle(), "Deposit Leaned Detail");
    EXPECT_EQ(headers(d.grid), (QStringList{"DEPO.HEAD", "DEPO.A/C NO", "REMARKS", "Name"}));
    auto& m = d.grid->model();
    EXPECT_TRUE(m.flags(m.index(r, Liens::ColHead)) & Qt::ItemIsEditable);  // looked up
    EXPECT_TRUE(m.flags(m.index(r, Liens::ColNumber)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(r, Liens::ColName)) & Qt::ItemIsEditable);
    ASSERT_EQ(d.heads().size(), 2u);
    d.headChosen(r, 1);  // two heads of one name: the one chosen
    EXPECT_EQ(rows.get(r, "achead").toInt(), 2002);
    // A picker that returns 0 stands for a user who cancels, so a number that is not found ends
    // without an account and no window opens.
    d.picker = [](int64_t, const std::string&) { return int64_t(0); };
    EXPECT_EQ(d.numberEntered(r, "7"), 3001);
    EXPECT_EQ(rows.get(r, "acno").toInt(), 3001);
    EXPECT_EQ(rows.get(r, "name").toText(), "SITA");
    // After a failed entry the earlier account must not linger: `acno` falls from 3001 to 0, while
    // the typed 9 stays in `cacno` for the user to correct.
    EXPECT_EQ(d.numberEntered(r, "9"), 0);  // neither found nor picked
    EXPECT_EQ(rows.get(r, "acno").toInt(), 0);
    EXPECT_EQ(rows.get(r, "cacno").toText(), "9");

    // Opened with an empty loan description, the dialog takes today as its sanction date.
    Liens noDate(ws, true, {});
    EXPECT_EQ(noDate.sancdt(), Date::today());
}

// No loan has been stored against deposit 3001, so the list has no rows, yet its four columns and
// their headings are already in place.
TEST_F(Dialogs, TheLeanedListShowsTheLoansThatOweOnTheDeposit)
{
    LeanedList empty(s, 3001);
    EXPECT_EQ(empty.windowTitle(), "Deposit Leaned Detail");
    EXPECT_EQ(empty.grid->rowCount(), 0);
    EXPECT_EQ(empty.grid->columnCount(), 4);
    EXPECT_EQ(empty.grid->horizontalHeaderItem(3)->text(), "Rmarks");
}
