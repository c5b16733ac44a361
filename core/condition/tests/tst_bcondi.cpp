// The condition builder driven offscreen through a small opener that keeps it between uses,
// as the template filler does: table by the head's supergroup, results copied after it hides.
#include "condition/BCondi.h"

#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace vemora::condition {
namespace {

// Opens the builder on "More conditions" and keeps its answers.
struct Opener {
    Session& s;
    std::unique_ptr<BCondi> builder;
    Condition acmast, depln, bal;
    std::string table;

    // Shows the builder for a head of the supergroup; `use` stands for the clerk.
    template <class F>
    void moreConditions(int64_t supergrp, F use)
    {
        // 50 gives DEPOSIT and 101 gives LOAN; other numbers, such as the 0 used by several tests,
        // leave the table name empty.
        std::string t = supergrp == 50 ? "DEPOSIT" : supergrp == 101 ? "LOAN" : "";
        // The builder is made once per opener, so ticks and texts from one showing are still there
        // in the next. That is why the table is set again before show() and not left to the
        // constructor.
        if (!builder)
            builder = std::make_unique<BCondi>(s, t);
        builder->conditable = t;
        builder->show();
        use(*builder);
        // `use` has to end the showing itself, through generate or cancel, or this expectation
        // fails. The answers are read after the hide, so the builder must keep them beyond it.
        EXPECT_FALSE(builder->isVisible());
        acmast = builder->acmastcondi();
        depln = builder->deplncondi();
        bal = builder->balcondi();
        table = builder->conditable;
    }
};

struct BCondiTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // The braces follow the declaration order in Opener: session, builder, three conditions,
    // table. `fx` must stay declared before `s`, and `s` before this member, because each
    // initialiser uses the one above it.
    Opener opener{s, nullptr, {}, {}, {}, {}};

    void item(int64_t id, int64_t list, const char* name)
    {
        // The row carries the list's id both as its own list (idgroup) and as its master group,
        // the ordinary case; CasteListsTheItemsOfItsOwnList inserts a row where the two differ.
        schema::insertRow(s.year(), *schema::Catalogue::instance().table("allmast"),
                          {{"id", id}, {"type", 2}, {"idgroup", list}, {"mastergrp", list},
                           {"ccode", id}, {"name", name}});
    }
};

TEST_F(BCondiTest, GenerateWithNothingTickedGivesNoTerms)
{
    opener.moreConditions(50, [](BCondi& b) { b.generate(); });
    EXPECT_TRUE(opener.acmast.empty());
    EXPECT_TRUE(opener.depln.empty());
    EXPECT_TRUE(opener.bal.empty());
    EXPECT_EQ(opener.table, "DEPOSIT");
}

TEST_F(BCondiTest, ToNumberAloneAndBalanceRangeRounded)
{
    opener.moreConditions(0, [](BCondi& b) {
        // The lower number stays untouched, so the expected result holds an upper bound alone and
        // no "vcno >= 0" term.
        b.chkNumber->setChecked(true);
        b.numTo->setText("500");
        b.chkBal->setChecked(true);
        EXPECT_FALSE(b.balFrom->isEnabled());  // no operator yet
        b.balOperator->setCurrentText("BETWEEN");
        EXPECT_TRUE(b.balFrom->isEnabled() && b.balTo->isEnabled());
        b.balFrom->setText("100.40");
        b.balTo->setText("200.60");
        b.cmdGenerate->click();
    });
    // The balance bounds arrive as whole amounts, 100.40 as 100 and 200.60 as 201, and compare the
    // absolute balance. The number term is a plain integer without the absolute flag.
    EXPECT_EQ(opener.acmast, (Condition{{"acmast", "vcno", Op::Le, Value(500), {}, false}}));
    EXPECT_EQ(opener.bal, (Condition{{"", "bal", Op::Between, Value(Decimal(100)),
                                      Value(Decimal(201)), true}}));
}

TEST_F(BCondiTest, OperatorLeftOnNoneMeansNonZeroBalance)
{
    opener.moreConditions(0, [](BCondi& b) {
        b.chkBal->setChecked(true);
        b.balOperator->setCurrentText(">=");
        EXPECT_TRUE(b.balFrom->isEnabled());
        EXPECT_FALSE(b.balTo->isEnabled());
        b.balFrom->setText("75.00");
        // Going back to no operator must also wipe the amount typed earlier: 75.00 becomes 0.00,
        // and the answer is "bal <> 0" on the signed balance instead of "abs(bal) >= 75".
        b.balOperator->setCurrentIndex(-1);  // back on no operator
        EXPECT_EQ(b.balFrom->text(), "0.00");
        b.generate();
    });
    EXPECT_EQ(opener.bal, (Condition{{"", "bal", Op::Ne, Value(Decimal(0)), {}, false}}));
}

TEST_F(BCondiTest, PurposeCountsForLoansOnlyAndInTheLoanConditions)
{
    // The item is inserted before the first showing creates the builder, so the row exists
    // whenever the builder reads its lists.
    item(3001, 1508, "HOUSING");
    auto tickTermsAndPurpose = [](BCondi& b) {
        b.terms.check->setChecked(true);
        b.terms.input->setValue(Value(1520));
        b.purpose.check->setChecked(true);
        b.purpose.input->setValue(Value(3001));
        b.generate();
    };
    // The same clerk steps run for both tables, so a difference in the answers comes from the
    // table alone. For deposits neither the terms tick nor the purpose tick leaves a term
    // anywhere.
    opener.moreConditions(50, tickTermsAndPurpose);
    EXPECT_TRUE(opener.depln.empty());
    EXPECT_TRUE(opener.acmast.empty());

    opener.moreConditions(101, tickTermsAndPurpose);
    // The purpose term names a field of acmast yet is expected among the loan conditions, which is
    // why the acmast answer must be empty.
    EXPECT_EQ(opener.depln, (Condition{{"loan", "lnterms", Op::Eq, Value(1520), {}, false},
                                       {"acmast", "purposeid", Op::Eq, Value(3001), {}, false}}));
    EXPECT_TRUE(opener.acmast.empty());
}

TEST_F(BCondiTest, CancelEmptiesTheResultsButKeepsTheTicks)
{
    opener.moreConditions(0, [](BCondi& b) {
        b.chkNumber->setChecked(true);
        b.numFrom->setText("10");
        b.generate();
    });
    // This makes sure there is a term to lose; without it, the empty result after cancel would
    // prove nothing.
    ASSERT_EQ(opener.acmast.size(), 1u);

    opener.moreConditions(0, [](BCondi& b) { b.cmdCancel->click(); });
    EXPECT_TRUE(opener.acmast.empty());

    // The third showing enters nothing new, so "vcno >= 10" can come only from the tick and text
    // kept through the cancel.
    opener.moreConditions(0, [](BCondi& b) {
        EXPECT_TRUE(b.chkNumber->isChecked());
        EXPECT_EQ(b.numFrom->text(), "10");
        b.generate();
    });
    EXPECT_EQ(opener.acmast, (Condition{{"acmast", "vcno", Op::Ge, Value(10), {}, false}}));
}

TEST_F(BCondiTest, EnablingFollowsTheTableOfEachShowing)
{
    // One builder goes from deposits to loans here, so the enabling has to be worked out at each
    // showing; settling it once at creation would fail the second half.
    opener.moreConditions(50, [](BCondi& b) {
        EXPECT_TRUE(b.openedBy.check->isEnabled());
        EXPECT_TRUE(b.groupName.check->isEnabled());
        EXPECT_FALSE(b.loanSource.check->isEnabled());
        EXPECT_FALSE(b.chkBmr->isEnabled());
        EXPECT_TRUE(b.sex.check->isEnabled());
        b.cancel();
    });
    opener.moreConditions(101, [](BCondi& b) {
        EXPECT_FALSE(b.openedBy.check->isEnabled());
        EXPECT_TRUE(b.loanSource.check->isEnabled());
        EXPECT_TRUE(b.chkBmr->isEnabled());
        b.cancel();
    });
}

TEST_F(BCondiTest, TheCloseBoxDoesNotEndIt)
{
    // A plain close() must leave the builder on screen. The cancel afterwards ends the showing,
    // which the opener checks for.
    opener.moreConditions(0, [](BCondi& b) {
        b.close();
        EXPECT_TRUE(b.isVisible());
        b.cancel();
    });
}

TEST_F(BCondiTest, CasteListsTheItemsOfItsOwnList)
{
    item(3101, 101, "GENERAL");
    // The master group 3100 differs from the list 101. A list selected by mastergrp would lose
    // OTHER, while one selected by idgroup keeps it.
    schema::insertRow(s.year(), *schema::Catalogue::instance().table("allmast"),
                      {{"id", 3102}, {"type", 2}, {"idgroup", 101}, {"mastergrp", 3100},
                       {"ccode", 3102}, {"name", "OTHER"}});  // behaves as a sub-group
    // The builder is never shown here, so the rows must already be loaded when the constructor
    // returns.
    BCondi b(s, "");
    std::vector<std::string> names;
    for (const auto& r : b.caste.input->rows())
        names.push_back(r.display);
    EXPECT_EQ(names, (std::vector<std::string>{"GENERAL", "OTHER"}));
}

}  // namespace
}  // namespace vemora::condition
