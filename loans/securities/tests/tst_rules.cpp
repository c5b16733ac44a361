// The security rules on a loan's buffered rows: sureties and boats chosen by head and number
// (found, picked, not found, no head, no number, the borrower's own account), the gold amount
// and default rate, and the crop amount.
#include "securities/SecurityRules.h"

#include "library/NumberSeries.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::securities;

namespace {

// The number ranges are kept apart so that a mix-up of head, loan and borrower shows in a failed
// comparison. `kMembers` is a head the fixture's company already has; the boat head and the
// borrower are inserted in SetUp.
constexpr int64_t kMembers = 8, kBoatHead = 9031, kLoan = 7001, kBorrower = 20001;

// Runs the rules on buffers alone, without a dialog. The picker is replaced by one that notes each
// call as head and typed text, such as "8:9", and returns `pickAnswer`. Its default of 0 means the
// user cancelled, so a case that wants a pick has to set the answer first.
struct Rules : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    std::vector<std::string> picked;
    int64_t pickAnswer = 0;
    Picker picker = [this](int64_t head, const std::string& typed) {
        picked.push_back(std::to_string(head) + ":" + typed);
        return pickAnswer;
    };

    void insert(const char* t, const schema::Row& r)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table(t), r);
    }
    // Stores an account under a head, with its number written both as text in `account` and as the
    // plain `vcno`. Number 15 without prefix or suffix becomes the text "15". The name differs
    // from party to party while the address is the same, so a copied row is recognised by its
    // name.
    void party(int64_t code, int64_t head, int64_t vcno, const char* name)
    {
        insert("acmast", {{"accode", code}, {"groupcode", head}, {"type", 3},
                          {"account", NumberParts{"", vcno, ""}.text()}, {"vcno", vcno},
                          {"name", name}, {"pname", "GOPAL"}, {"add", "MAIN ROAD"},
                          {"add1", "NEAR TEMPLE"}, {"add2", "KOTA"}, {"add4", "UDUPI"}});
    }
    // The tables are filled before the buffers are opened. The loan's row is head 8 loaded and
    // given the code 7001 in the buffer only, and its `mno` points to the borrower, which is what
    // the own-surety check compares with.
    void SetUp() override
    {
        // A head with an empty name, there to prove that it is not offered.
        insert("acmast", {{"accode", 9002}, {"type", 2}, {"supergrp", 2}, {"account", ""}});
        insert("acmast", {{"accode", kBoatHead}, {"type", 2}, {"supergrp", 40},
                          {"mastergrp", 31}, {"account", "BOATS"}});
        party(kBorrower, kMembers, 15, "RAMA");
        party(20002, kMembers, 16, "SITA");
        party(30001, kBoatHead, 5, "SEA QUEEN");
        ws.open("eacmast", "acmast").load(s.year(), {{"accode", kMembers}});
        ws.buffer("eacmast").set("accode", Value(kLoan));
        ws.buffer("eacmast").set("mno", Value(kBorrower));
        ws.open("vsurity", "surity");
        ws.open("vboattran", "boatdet");
    }
    // Each grid description names its own view, so the same helpers serve sureties and boats.
    forms::EditBuffer& rows(const PartyGrid& g) { return ws.buffer(g.view); }
    // Passing 0 as the head leaves the row without one, which is the starting point of the no-head
    // case.
    int newRow(const PartyGrid& g, int64_t head, const char* name)
    {
        int r = rows(g).appendBlank();
        if (head)
            chooseHead(rows(g), r, head, name);
        return r;
    }
};

}  // namespace

// The offered list is searched by code, and `findCode` gives an empty result for a code that is
// not in it. The boat head must be missing from the surety list and be the single entry of the
// boat list.
TEST_F(Rules, TheHeadsOfferedHaveANameAndBelongToTheGrid)
{
    auto members = partyHeads(s, kSureties);
    auto at = controls::findCode(members, Value(kMembers));
    // The position is used as an index on the next line, so a missing head has to stop the test
    // here.
    ASSERT_TRUE(at);
    EXPECT_EQ(members[*at].display, "MEMBERS CLASS A");
    EXPECT_FALSE(controls::findCode(members, Value(9002)));  // no name
    EXPECT_FALSE(controls::findCode(members, Value(kBoatHead)));
    auto boats = partyHeads(s, kBoats);
    ASSERT_EQ(boats.size(), 1u);
    EXPECT_EQ(boats[0].code.toInt(), kBoatHead);
}

// Spaces around the input are dropped: the head name "MEMBERS " is stored as "MEMBERS" and the
// number " 16 " finds account 16. The picker must stay unused when the number is found directly.
TEST_F(Rules, ASuretyFoundUnderTheHeadFillsTheRow)
{
    int r = newRow(kSureties, kMembers, "MEMBERS ");
    EXPECT_EQ(numberLeft(ws, kSureties, r, " 16 ", false, picker), NumberOutcome::Found);
    auto& b = rows(kSureties);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(b.get(r, "memac").toText(), "MEMBERS");
    EXPECT_EQ(b.get(r, "accode").toInt(), kLoan);
    EXPECT_EQ(b.get(r, "mno").toInt(), 20002);
    EXPECT_EQ(b.get(r, "account").toText(), "16");
    EXPECT_EQ(b.get(r, "name").toText(), "SITA");
    EXPECT_EQ(b.get(r, "pname").toText(), "GOPAL");
    EXPECT_EQ(b.get(r, "add").toText(), "MAIN ROAD");
    EXPECT_EQ(b.get(r, "add1").toText(), "NEAR TEMPLE");
    EXPECT_EQ(b.get(r, "add4").toText(), "UDUPI");
}

// A pick replaces what was typed: 9 is entered, account 20002 is picked, and the row shows that
// account's own number, 16.
TEST_F(Rules, ANumberNotFoundOpensThePickerAndACancelLeavesNoAccount)
{
    int r = newRow(kSureties, kMembers, "MEMBERS");
    pickAnswer = 20002;
    EXPECT_EQ(numberLeft(ws, kSureties, r, "9", false, picker), NumberOutcome::Found);
    EXPECT_EQ(picked, (std::vector<std::string>{"8:9"}));
    EXPECT_EQ(rows(kSureties).get(r, "account").toText(), "16");
    EXPECT_EQ(rows(kSureties).get(r, "name").toText(), "SITA");

    // The same row still holds SITA from the pick above. A cancel must clear the link, name and
    // address, or the typed 99 would stand beside another person's details.
    pickAnswer = 0;
    EXPECT_EQ(numberLeft(ws, kSureties, r, "99", false, picker), NumberOutcome::NotFound);
    EXPECT_EQ(rows(kSureties).get(r, "account").toText(), "99");
    EXPECT_EQ(rows(kSureties).get(r, "mno").toInt(), 0);
    EXPECT_EQ(rows(kSureties).get(r, "name").toText(), "");
    EXPECT_EQ(rows(kSureties).get(r, "add").toText(), "");
}

// Number 15 is the borrower's own account, so it is reported with a message. The second half
// guards the comparison itself: a loan without a member link has 0, and so has a number that was
// not found, and 0 equal to 0 must not count as the borrower.
TEST_F(Rules, TheBorrowerIsNotHisOwnSuretyButTwoMissingAccountsAreNoMatch)
{
    int r = newRow(kSureties, kMembers, "MEMBERS");
    EXPECT_EQ(numberLeft(ws, kSureties, r, "15", false, picker), NumberOutcome::OwnSurety);
    EXPECT_EQ(fx.prompter.notes.back(), "ERROR ! MAIN LOANEE MNO ENTERD ! RETRY ");
    EXPECT_EQ(rows(kSureties).get(r, "mno").toInt(), kBorrower);  // kept until another number
    EXPECT_EQ(numberLeft(ws, kSureties, r, "16", false, picker), NumberOutcome::Found);

    // a loan without a member link and a number that names nobody
    ws.buffer("eacmast").set("mno", Value(0));
    // The count is taken before the call because the earlier refusal has already left a note; only
    // a new one would be an error.
    size_t notes = fx.prompter.notes.size();
    EXPECT_EQ(numberLeft(ws, kSureties, r, "77", false, picker), NumberOutcome::NotFound);
    EXPECT_EQ(fx.prompter.notes.size(), notes);
}

// Three ways in which nothing is looked up, with different results. Without a head, the typed
// number is wiped along with the link. With a blank number, the head's code is cleared but its
// name stays in `memac`. Read-only, the row is left as it was.
TEST_F(Rules, NoHeadNoNumberAndReadOnly)
{
    int r = newRow(kSureties, 0, "");
    rows(kSureties).set(r, "account", Value("15"));
    EXPECT_EQ(numberLeft(ws, kSureties, r, "15", false, picker), NumberOutcome::NoHead);
    EXPECT_EQ(rows(kSureties).get(r, "account").toText(), "");
    EXPECT_EQ(rows(kSureties).get(r, "mno").toInt(), 0);

    int n = newRow(kSureties, kMembers, "MEMBERS");
    EXPECT_EQ(numberLeft(ws, kSureties, n, "  ", false, picker), NumberOutcome::NoNumber);
    EXPECT_EQ(rows(kSureties).get(n, "memhead").toInt(), 0);
    EXPECT_EQ(rows(kSureties).get(n, "memac").toText(), "MEMBERS");

    int m = newRow(kSureties, kMembers, "MEMBERS");
    EXPECT_EQ(numberLeft(ws, kSureties, m, "16", true, picker), NumberOutcome::Unchanged);
    EXPECT_EQ(rows(kSureties).get(m, "mno").toInt(), 0);
    // Checked once at the end for the three calls together: none of them may open the picker.
    EXPECT_TRUE(picked.empty());
}

// The party stored in SetUp has both address lines, so an empty `add` beside a filled `add1` shows
// that the boat grid leaves the first line out on purpose.
TEST_F(Rules, ABoatIsLookedUpUnderItsHeadAndKeepsNoFirstAddressLine)
{
    int r = newRow(kBoats, kBoatHead, "BOATS");
    EXPECT_EQ(numberLeft(ws, kBoats, r, "5", false, picker), NumberOutcome::Found);
    EXPECT_EQ(rows(kBoats).get(r, "name").toText(), "SEA QUEEN");
    EXPECT_EQ(rows(kBoats).get(r, "add1").toText(), "NEAR TEMPLE");
    EXPECT_EQ(rows(kBoats).get(r, "add").toText(), "");
}

// For sureties a kind of 1 is kept, while 7 is replaced by 2. For boats even 1 is replaced, by 31.
// No head has been chosen on these rows, so the kind cannot have come from one.
TEST_F(Rules, EveryMoveStampsTheLoanAndTheKind)
{
    auto& b = rows(kSureties);
    int old = b.appendBlank();
    b.set(old, "memtype", Value(1));
    int fresh = b.appendBlank();
    b.set(fresh, "memtype", Value(7));
    stampRow(ws, kSureties, old);
    stampRow(ws, kSureties, fresh);
    EXPECT_EQ(b.get(old, "memtype").toInt(), 1);
    EXPECT_EQ(b.get(fresh, "memtype").toInt(), 2);
    EXPECT_EQ(b.get(fresh, "accode").toInt(), kLoan);
    int boat = rows(kBoats).appendBlank();
    rows(kBoats).set(boat, "memtype", Value(1));
    stampRow(ws, kBoats, boat);
    EXPECT_EQ(rows(kBoats).get(boat, "memtype").toInt(), 31);
}

namespace {

// One line of the table below. Numbers are held as text so that they become exact decimals, and
// `answers` holds the replies the prompter gives in turn. `questions` is how many times the user
// should be asked.
struct GoldCase {
    const char* net;
    const char* rate;
    const char* amount;  // before
    std::deque<int> answers;
    const char* expected;
    size_t questions;
};

}  // namespace

// The rounded product is written, but the exact one is compared with the amount already there. 2 x
// 61.25 is 122.50 and is stored as 123, so an existing 123 still raises the question and either
// answer leaves 123. With 3 x 100 over 300 the two are equal and nobody is asked.
TEST_F(Rules, TheGoldAmountFollowsNetWeightTimesRate)
{
    const GoldCase cases[] = {
        {"10", "2500", "0", {}, "25000", 0},             // no amount yet: taken
        {"2", "61.25", "0", {}, "123", 0},               // rounded, halves upward
        {"2", "61.25", "123", {mb::ResultNo}, "123", 1},  // the exact product differs
        {"2", "61.25", "123", {mb::ResultYes}, "123", 1},
        {"2", "61.25", "500", {mb::ResultYes}, "123", 1},
        {"3", "100", "300", {}, "300", 0},  // the same: no question
        {"1.5", "33.3", "900", {mb::ResultNo}, "900", 1},
    };
    auto& g = ws.open("vgldloan", "gldloan");
    for (const auto& c : cases) {
        // Names the case in a failure message, since all cases share the same lines.
        SCOPED_TRACE(std::string(c.net) + " x " + c.rate + " over " + c.amount);
        int r = g.appendBlank();
        g.set(r, "lst_val", Value(Decimal::fromString(c.net)));
        g.set(r, "grm_val", Value(Decimal::fromString(c.rate)));
        g.set(r, "rupees", Value(Decimal::fromString(c.amount)));
        // The prompter keeps its record across the loop, so it is emptied for each case; otherwise
        // the questions of earlier cases would be counted again.
        fx.prompter.shown.clear();
        fx.prompter.answers = c.answers;
        goldAmount(s, g, r);
        EXPECT_EQ(g.get(r, "rupees").toDecimal(), Decimal::fromString(c.expected));
        ASSERT_EQ(fx.prompter.shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(fx.prompter.shown[0].text, "Are you want to replacing the Amount");
            EXPECT_EQ(fx.prompter.shown[0].title, "Message..");
            EXPECT_EQ(fx.prompter.shown[0].type, mb::YesNo | mb::IconQuestion);
        }
    }
}

TEST_F(Rules, AnEmptyRateTakesTheDefaultAfterTheNetWeight)
{
    EXPECT_EQ(defaultGoldRate(s), Decimal());  // no setting row
    storeSetting(s, 1542, 'N', Value(Decimal::fromString("4250.50")));
    const Decimal rate = defaultGoldRate(s);
    EXPECT_EQ(rate, Decimal::fromString("4250.50"));
    auto& g = ws.open("vgldloan", "gldloan");
    int r = g.appendBlank();
    g.set(r, "lst_val", Value(Decimal(10)));
    netWeightLeft(s, g, r, rate);
    EXPECT_EQ(g.get(r, "rupees").toDecimal(), Decimal());
    EXPECT_EQ(g.get(r, "grm_val").toDecimal(), Decimal::fromString("4250.50"));
    rateLeft(s, g, r);
    EXPECT_EQ(g.get(r, "rupees").toDecimal(), Decimal(42505));
    EXPECT_TRUE(fx.prompter.shown.empty());

    // a typed amount stands until the weight or rate cell is left again
    g.set(r, "rupees", Value(Decimal(40000)));
    g.set(r, "grm_val", Value(Decimal()));
    rateLeft(s, g, r);  // a rate of 0 runs nothing
    EXPECT_EQ(g.get(r, "rupees").toDecimal(), Decimal(40000));
    EXPECT_TRUE(fx.prompter.shown.empty());
}

// A fund that is empty counts as 0, so 500 alone gives 500. The amount is worked out afresh from
// both funds each time: the second call gives 500 + 1250.75 = 1750.75 and does not add to the
// earlier 500.
TEST_F(Rules, ACropsAmountIsItsTwoFunds)
{
    auto& c = ws.open("vcropdet", "cropdet");
    int r = c.appendBlank();
    c.set(r, "ownfund", Value(Decimal(500)));
    cropAmount(c, r);
    EXPECT_EQ(c.get(r, "amount").toDecimal(), Decimal::fromString("500.00"));
    c.set(r, "dccbank", Value(Decimal::fromString("1250.75")));
    cropAmount(c, r);
    EXPECT_EQ(c.get(r, "amount").toDecimal(), Decimal::fromString("1750.75"));
}
