// The loan master's buttons without widgets: which are shown for each kind, setting and head
// feature, the refusals of the opening-balance button, the branch's books-begin date, and the
// empty rows the surety, boat and crop dialogs get.
#include "LoanFixture.h"

#include "loanmast/LoanButtons.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::loans;
using namespace vemora::loans::test;

// Each case stores its settings and features, opens an account under its head and compares the
// whole button plan with one list of flags. The flags are positional, so a new button needs its
// place in the member list below and in every case.
TEST(LoanButtons, ShownByKindSettingAndHeadFeature)
{
    struct Case {
        const char* what;
        int64_t head;
        std::vector<std::pair<int64_t, const char*>> settings;
        std::vector<std::pair<int64_t, int>> features;  // stored against the head
        // surity addMember gold nsc deposit remarks nominee land boats crops flat standing
        // openingBalance ledger
        std::vector<bool> shown;
        const char* repay;
    };
    // The ordinary plan, which the other rows vary: boats, crops, flat interest and standing
    // instructions are off and the rest on.
    const std::vector<bool> plain = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1};
    const std::vector<Case> cases = {
        {"an ordinary loan", headOf(324), {}, {}, plain, "Repay\\<ment Shedule"},
        {"MKCC: the renewal caption", headOf(319), {}, {}, plain, "Repay\\<mentShdl/Renewal"},
        {"CCL", headOf(326), {}, {}, plain, "Repay\\<mentShdl/Renewal"},
        {"a borrowing: no opening balance, no ledger", kBorrowHead, {}, {},
         {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, "Repay\\<ment Shedule"},
        {"boats in place of certificates, certificates hidden too", headOf(324),
         {{setting::BoatDetails, "1"}}, {{feature::Certificates, 3}},
         {1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1}, "Repay\\<ment Shedule"},
        {"crops and standing instructions", headOf(324),
         {{setting::CropDetails, "1"}, {setting::StandingButton, "1"}}, {},
         {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1}, "Repay\\<ment Shedule"},
        {"every feature 3 hides its button", headOf(320), {},
         {{feature::Gold, 3}, {feature::Sureties, 3}, {feature::JointMembers, 3},
          {feature::Certificates, 3}, {feature::Liens, 3}, {feature::OtherSecurity, 3},
          {feature::Nominees, 3}, {feature::Land, 3}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, "Repay\\<ment Shedule"},
        {"1, 2 and other values keep it shown", headOf(320), {},
         {{feature::Gold, 1}, {feature::Sureties, 2}, {feature::Land, 7}}, plain,
         "Repay\\<ment Shedule"},
        {"settings other than 1 show nothing more", headOf(324),
         {{setting::BoatDetails, "0"}, {setting::CropDetails, "2"},
          {setting::StandingButton, "0"}},
         {}, plain, "Repay\\<ment Shedule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new society for each case keeps the settings of one row from reaching the next.
        LoanFixture f;
        for (auto [id, v] : c.settings)
            f.setting(id, v);
        // Settings and features go in before the account is opened, so the opened record can
        // already see them.
        for (auto [id, v] : c.features)
            f.feature(c.head, id, v);
        Account a(f, c.head);
        ButtonPlan p = planButtons(a.r.settings(), a.r.kind(), a.r.supergrp());
        const std::vector<bool> got = {p.surity, p.addMember, p.gold,  p.nsc,
                                       p.deposit, p.remarks,  p.nominee, p.land,
                                       p.boats,  p.crops,    p.flat,  p.standing,
                                       p.openingBalance, p.ledger};
        EXPECT_EQ(got, c.shown);
        EXPECT_EQ(p.repayCaption, c.repay);
    }

    // the flat-interest button follows the head's own interest type
    LoanFixture f;
    // Of the loan heads in the fixture only 6324 has a terms row, so head 6320 needs one here
    // before its interest type can be flat.
    insert(f.s, "loan", {{"accode", headOf(320)}, {"inttype", item::Flat}});
    Account flat(f, headOf(320));
    EXPECT_TRUE(planButtons(flat.r.settings(), flat.r.kind(), flat.r.supergrp()).flat);
    // a feature stored for the master group only leaves every button shown
    f.feature(320, feature::Gold, 3);
    // The value 3 now stands against code 320, the master group, and not against the head 6320, so
    // the gold button must not be hidden.
    Account group(f, headOf(320));
    EXPECT_TRUE(planButtons(group.r.settings(), group.r.kind(), group.r.supergrp()).gold);
}

// The account need not exist: the refusal works from its code, the settings and the entry headers.
// A passing refusal is a notice, the other kind a message that waits.
TEST(LoanButtons, TheOpeningBalanceRefusalsInTheirOrder)
{
    LoanFixture f;
    constexpr int64_t account = 7001;
    auto refusal = [&](bool editing) { return openingBalanceRefusal(f.s, account, editing); };
    EXPECT_FALSE(refusal(false).has_value());  // setting 1511 missing: it opens
    auto editing = refusal(true);
    ASSERT_TRUE(editing);
    EXPECT_EQ(editing->text, "\n  Cannot load op.loan bal entry screen while editing \n");
    EXPECT_TRUE(editing->passing);

    // The value 0 disables and 1 allows; a missing setting allows as well, as the first check
    // shows.
    f.setting(setting::TermsLock, "0");
    auto disabled = refusal(false);
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->text,
              " Opening Balance Entry Restricted/Disabled ! (Ref. Company Configuration) ");
    EXPECT_FALSE(disabled->passing);
    f.setting(setting::TermsLock, "1");
    EXPECT_FALSE(refusal(false).has_value());

    // An opening entry may point to the account through either column, so each is tried alone.
    for (const char* field : {"opaccode", "acno"}) {
        SCOPED_TRACE(field);
        // Without this the entry with source 501 from the first round would refuse the second
        // before its own row was tested.
        f.s.year().execute("DELETE FROM billmast");
        insert(f.s, "billmast", {{"lp", 900}, {"source", 3}, {field, account}});
        EXPECT_FALSE(refusal(false).has_value());  // a schedule header is no opening entry
        insert(f.s, "billmast", {{"lp", 901}, {"source", 501}, {field, account}});
        auto found = refusal(false);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->text,
                  "\n Op.Loan Bal entry already found this option is used to Add Op.loan bal ");
        EXPECT_TRUE(found->passing);
    }
}

TEST(LoanButtons, ThePhotoReference)
{
    EXPECT_EQ(photoRefNotice(7001, 5001), " Photo Ref : 7001 Mem : 5001");
    EXPECT_EQ(photoRefNotice(7001, 0), " Photo Ref : 7001 Mem : 0");
}

// A branch's own date wins even when it lies before the books, as 01/04/2025 does. Branch 32 has a
// row without a date and code 0 names no branch; both fall back to 01/04/2026.
TEST(LoanButtons, TheBranchBooksBeginWithTheBooksAsFallback)
{
    LoanFixture f;
    insert(f.s, "skmast", {{"skid", 31}, {"type", 1}, {"subbegindt", Date(2025, 4, 1)}});
    insert(f.s, "skmast", {{"skid", 32}, {"type", 1}});
    EXPECT_EQ(branchBooksBegin(f.s, 31), Date(2025, 4, 1));
    EXPECT_EQ(branchBooksBegin(f.s, 32), Date(2026, 4, 1));
    EXPECT_EQ(branchBooksBegin(f.s, 25), Date(2026, 4, 1));
    EXPECT_EQ(branchBooksBegin(f.s, 0), Date(2026, 4, 1));
}

TEST(LoanButtons, TheSuretyBoatAndCropDialogsGetAnEmptyRow)
{
    LoanFixture f;
    Account a(f, headOf(324));
    a.add();
    auto& sureties = a.v(view::Sureties);
    // An old-form row has memtype 1, while the rows the surety dialog works on have memtype 2.
    int old = sureties.appendBlank();
    sureties.set(old, "name", "OLD FORM");
    sureties.set(old, "memtype", 1);
    a.r.prepareDetail(view::Sureties, false);  // view mode keeps the old-form row
    ASSERT_EQ(sureties.rowCount(), 2);
    a.r.prepareDetail(view::Sureties, true);
    // The view's name in capitals has to act like the constant. Three calls leave three rows: the
    // first adds one beside the old row, the second drops the old row and adds one, the third adds
    // another.
    a.r.prepareDetail("VSURITY", true);
    ASSERT_EQ(sureties.rowCount(), 3);  // the old row gone, an empty one for every press
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(sureties.get(r, "memtype").toInt(), 2);
    // The number of rows is no measure of content: three rows are there, yet none counts, so a
    // check for a compulsory detail cannot be met by merely opening the dialog.
    EXPECT_EQ(a.r.counted(view::Sureties), 0);  // empty rows count for nothing

    a.r.prepareDetail(view::Boats, true);
    // Boats and crops carry a memtype of their own, 31 and 1, so the empty row must be made for
    // the view that asked.
    EXPECT_EQ(a.v(view::Boats).get(0, "memtype").toInt(), 31);
    a.r.prepareDetail(view::Crops, true);
    EXPECT_EQ(a.v(view::Crops).get(0, "memtype").toInt(), 1);
    a.r.prepareDetail(view::Nominees, true);  // other details get nothing
    EXPECT_EQ(a.v(view::Nominees).rowCount(), 0);
}
