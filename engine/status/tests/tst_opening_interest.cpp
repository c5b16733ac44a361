// The date-wise interest system's values: the date interest was last settled up to, the opening
// interest and penal interest of a loan carried from before the books without an opening
// interest entry, and the stored opening entries of an opening loan bill.
#include "Books.h"

using namespace vemora;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kSurety = 2020, kCash = 100, kPenal = 605, kInterest = 606;

// Books beginning on 01/04/2021 (the day before them 31/03/2021), the date-wise system on.
struct Opening : EngineBooks {
    Opening()
    {
        s.setGlobal("dbookbfrm", d(2021, 4, 1));
        s.setGlobal("dyearstart", d(2021, 4, 1));
        s.setGlobal("dintdtwise", 1);
        head(kSurety, 324, 101, "SURETY LOANS");
        account(3001, kSurety, "SL-1");
        account(3002, kSurety, "SL-2");
    }
    // 10,000 issued on 01/04/2020 at 12 % by an ordinary voucher.
    void carriedLoan(schema::Row terms = {})
    {
        terms.set("issuedt", d(2020, 4, 1));
        terms.set("intrate", money("12.000"));
        loanTerms(3001, terms);
        voucher(1, d(2020, 4, 1), 2,
                {{kSurety, 3001, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    }
    const std::vector<std::string> cols = {"dt", "isd", "rshdl", "rshdldt", "addints", "pintrvd",
                                           "intdt", "vointdt", "datarow"};
};

std::string six(const Decimal& v) { return v.toString(6); }

}  // namespace

TEST_F(Opening, OpeningInterestOfALoanCarriedWithoutAnEntry)
{
    // 10,000 outstanding when the books begin, no opening interest-upto date, no amendment, no
    // schedule, no interest line: interest from the issue date to the day before the books,
    // 10,000 x 12 x 364 / 36500 = 1196.712329. It is interest due: the row of 31/03/2021 adds it,
    // rounded to the rupee, to the interest debited (1197), and carries the last interest date.
    carriedLoan();
    auto r = run(3001, d(2021, 5, 15));
    const auto& v = r.lastLoan->values;
    EXPECT_EQ(six(v.mopint), "1196.712329");
    EXPECT_EQ(six(v.moppint), "0.000000");
    EXPECT_EQ(v.mlastintdt, d(2020, 4, 1));
    EXPECT_FALSE(v.mopintentryfound);
    EXPECT_EQ(rowsOf(r.JL, cols), (std::vector<std::string>{
                                      "2021-03-31|10000.00|0.00||1197.00|0.00|2020-04-01||1",
                                      "2021-05-15|0.00|0.00||0.00|0.00|||1"}));
    EXPECT_EQ(r.LF.at(0, "intfdt").toDate(), d(2020, 4, 1));
    // Not date-wise: none of it.
    s.setGlobal("dintdtwise", 0);
    r = run(3001, d(2021, 5, 15));
    EXPECT_TRUE(r.lastLoan->values.mopint.isZero());
    EXPECT_EQ(r.JL.at(0, "addints").toText(), "0.00");
    EXPECT_TRUE(r.LF.at(0, "intfdt").toDate().isEmpty());
}

TEST_F(Opening, RatesInForceBeforeTheBooks)
{
    // A rate amendment to 10 % on 01/10/2020: 183 days at 12 % (601.643836) and 181 days at 10 %
    // (495.890411): 1097.534247.
    carriedLoan();
    amendment(1, 3001, 0, d(2020, 10, 1), "10.000");
    amendment(2, 3001, 0, d(2021, 4, 10), "9.000");  // after the books begin: not counted here
    auto r = run(3001, d(2021, 5, 15));
    EXPECT_EQ(six(r.lastLoan->values.mopint), "1097.534247");
    EXPECT_EQ(r.JL.at(0, "addints").toText(), "1098.00");
}

TEST_F(Opening, AmendmentBeforeTheOpeningUptoDateOnlySetsTheRate)
{
    // Interest received up to 01/10/2020; an amendment to 10 % dated 01/07/2020 gives no
    // negative days: from 01/10/2020 to 31/03/2021 (181 days) at 10 %: 495.890411.
    carriedLoan({{"opintupto", d(2020, 10, 1)}});
    amendment(1, 3001, 0, d(2020, 7, 1), "10.000");
    auto r = run(3001, d(2021, 5, 15));
    EXPECT_EQ(six(r.lastLoan->values.mopint), "495.890411");
    EXPECT_EQ(r.lastLoan->values.mlastintdt, d(2020, 10, 1));
    EXPECT_EQ(r.JL.at(0, "intdt").toDate(), d(2020, 10, 1));
}

TEST_F(Opening, OpeningPenalOnInstalmentsDueBeforeTheBooks)
{
    // Instalments of 2,500 on 01/10/2020, 01/01/2021, 01/04/2021 and 01/07/2021; penal 2 %,
    // amended to 3 % on 01/12/2020. Penal before the books, receipts not deducted:
    //   01/10 to 01/12 on 2,500 at 2 %, 61 days:  8.356164
    //   01/12 to 01/01 on 2,500 at 3 %, 31 days:  6.369863
    //   01/01 to 31/03 on 5,000 at 3 %, 89 days: 36.575342   total 51.301369, to the rupee 51.
    // The day before the books: interest due 1196.712329 + 51.301369 = 1248.01 (1248) and the
    // penal received lowered by 51.
    carriedLoan({{"pintrate", money("2.000")}});
    for (int m : {10, 1, 4, 7})
        instalment(1, kSurety, 3001, d(m == 10 ? 2020 : 2021, m, 1), "2500.00");
    amendment(1, 3001, 1, d(2020, 12, 1), "3.000");
    auto r = run(3001, d(2021, 5, 15));
    const auto& v = r.lastLoan->values;
    EXPECT_EQ(six(v.moppint), "51.301369");
    EXPECT_EQ(six(v.mopint), "1196.712329");
    EXPECT_EQ(rowsOf(r.JL, cols)[0], "2021-03-31|10000.00|5000.00|2020-10-01|1248.00|-51.00|"
                                     "2020-04-01||1");
}

TEST_F(Opening, StoredOpeningEntriesOfAnOpeningBill)
{
    // An opening bill (source 501, dated 31/03/2021, interest received up to 31/01/2021) with the
    // balance and the opening interest and penal receivable: the loan has its opening entry, the
    // interest-upto date is raised to the bill's, and nothing is computed.
    loanTerms(3002, {{"issuedt", d(2020, 4, 1)}, {"intrate", money("12.000")}});
    voucher(2, d(2021, 3, 31), 3,
            {{kSurety, 3002, "10000.00", "0"}, {kInterest, 3002, "400.00", "0", 1},
             {kPenal, 3002, "30.00", "0", 1}},
            501, 3002, d(2021, 1, 31));
    auto r = run(3002, d(2021, 5, 15));
    const auto& v = r.lastLoan->values;
    EXPECT_TRUE(v.mopintentryfound);
    EXPECT_EQ(v.mopint, money("400"));
    EXPECT_EQ(v.moppint, money("30"));
    EXPECT_EQ(v.mopintupto, d(2021, 1, 31));
    EXPECT_EQ(v.mlastintdt, d(2021, 1, 31));
    EXPECT_EQ(rowsOf(r.JL, cols)[0],
              "2021-03-31|10000.00|0.00||430.00|-30.00|2021-01-31|2021-01-31|1");
    // An interest line after the books with its interest-upto date settles it from then on.
    voucher(3, d(2021, 4, 20), 1,
            {{kCash, 0, "500.00", "0"}, {kInterest, 3002, "0", "500.00", 0, d(2021, 4, 15)}});
    r = run(3002, d(2021, 5, 15));
    EXPECT_EQ(r.lastLoan->values.mlastintdt, d(2021, 4, 15));
    EXPECT_EQ(rowsOf(r.JL, {"dt", "intdt", "vointdt"}),
              (std::vector<std::string>{"2021-03-31||2021-01-31",
                                        "2021-04-15|2021-04-15|",
                                        "2021-04-20|2021-04-15|2021-04-15",
                                        "2021-05-15||"}));
}

TEST_F(Opening, NoIssueDateNoOpeningInterest)
{
    loanTerms(3001, {{"intrate", money("12.000")}});
    voucher(1, d(2020, 4, 1), 2, {{kSurety, 3001, "10000.00", "0"}, {kCash, 0, "0", "10000.00"}});
    auto r = run(3001, d(2021, 5, 15));
    EXPECT_TRUE(r.lastLoan->values.mopint.isZero());
    EXPECT_TRUE(r.lastLoan->values.mlastintdt.isEmpty());
    EXPECT_EQ(r.JL.at(0, "addints").toText(), "0.00");
}
