// The older deposit dues routine: balances and liens, the minimum balance, the interest due of
// fixed and permanent deposits with the interest-upto question, term interest at and before
// maturity, recurring deposits (refusals, instalment dates, irregular instalments), daily
// collection (waiting months, product, commission) and the refusals of the start.
#include "LoanDuesBooks.h"
#include "library/NumberSeries.h"
#include "older/DepositDues.h"

using namespace vemora;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kSavingsHead = 2051, kRecurringHead = 2053, kDailyHead = 2054;

struct DepositDues : LoanDues {
    ScriptedPrompter& prompter = fx.prompter;

    DepositDues()
    {
        head(kSavingsHead, 51, 50, "SAVINGS DEPOSITS");
        head(kRecurringHead, 53, 50, "RECURRING DEPOSITS");
        head(kDailyHead, 54, 50, "DAILY DEPOSITS");
    }
    // A credit to the deposit (or a debit), against cash.
    void pay(int64_t acno, Date dt, const char* cr, const char* dr = "0")
    {
        int64_t head = headOf(acno);
        voucher(nextLp++, dt, 1, {{head, acno, dr, cr}, {kCashHead, 0, cr, dr}});
    }
    // A line on another head of the deposit (interest paid 650, payable 620).
    void line(int64_t acno, int64_t headCode, Date dt, const char* dr, const char* cr = "0")
    {
        voucher(nextLp++, dt, 3, {{headCode, acno, dr, cr}, {kCashHead, 0, cr, dr}});
    }
    // 10,000 at 9 % from 01/04/2026 to 01/04/2027 (matval 10,900), 100 interest paid on 01/07.
    void fixedDeposit(int64_t code, Date matdt = d(2027, 4, 1))
    {
        account(code, kDepositHead, "FD-" + std::to_string(code));
        depositTerms(code, {{"intlamt", money("10000.00")}, {"intdt", d(2026, 4, 1)},
                            {"acopndt", d(2026, 4, 1)}, {"intrate", money("9.000")},
                            {"matdt", matdt}, {"matval", money("10900.00")}});
        pay(code, d(2026, 4, 1), "10000.00");
        line(code, 650, d(2026, 7, 1), "100.00");
    }
    AutoVal run(const char* codes, int64_t acno, Date asOn)
    {
        return older::dautofill(s, {codes, acno, asOn});
    }
};

}  // namespace

TEST_F(DepositDues, FixedDepositInterestDue)
{
    fixedDeposit(4001);
    line(4001, 620, d(2026, 8, 1), "0", "50.00");
    // Six months at 9 %: 450, less the 100 paid. The date is asked, starting at the as-on date.
    prompter.inputs = {Value(d(2026, 10, 1))};
    auto a = run("12345", 4001, d(2026, 10, 1));
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "1|0|Initial Amt : 01/04/2026|10000.00|0.00|",
                           "1|4001|Current Balance  |10000.00|0.00|2026-04-01",
                           "|0|Interest paid/transferd : |100.00|0.00|",
                           "|0|Interest @9 Upto : 01/10/2026|450.00|0.00|",
                           "5|650|Interest due upto : 01/10/2026|350.00|350.00|",
                           "5|620|Bal. in Int. Payable a/c |50.00|50.00|"}));
    ASSERT_EQ(a.questions.size(), 1u);
    EXPECT_EQ(a.questions[0].caption, " Interest upto ");
    EXPECT_EQ(a.questions[0].remark,
              " Maturity : date01/04/2027 Total Interest Paid : 100  Voucher Dt. is : "
              "01/10/2026  Please enter date to calculate interest for the deposits ");
    EXPECT_EQ(a.result, Value(0));
    // Without code 5 the balance row carries its debit.
    EXPECT_EQ(run("1", 4001, d(2026, 10, 1)).rows.back().dr, money("10000.00"));
    // Matured: up to maturity without a question, 900 less 100.
    prompter.asked.clear();
    a = run("5", 4001, d(2027, 5, 1));
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(a.find("5")->amt, money("800.00"));
    // No date given: said so, and no figure that needs the date.
    prompter.inputs = {Value()};
    a = run("5", 4001, d(2026, 10, 1));
    EXPECT_EQ(a.messages, std::vector<std::string>{older::kNoDateMessage});
    EXPECT_EQ(rows(a), (std::vector<std::string>{"|0|Interest paid/transferd : |100.00|0.00|",
                                                 "5|620|Bal. in Int. Payable a/c |50.00|50.00|"}));
}

TEST_F(DepositDues, TermInterestAtAndBeforeMaturity)
{
    fixedDeposit(4001);
    // Before maturity the rate is asked: 6 % typed, 183 days: 300.82, so 301 less 100 paid.
    prompter.inputs = {Value(std::string("6"))};
    auto a = run("6", 4001, d(2026, 10, 1));
    EXPECT_EQ(rows(a), (std::vector<std::string>{"|0|Total Interest : |301.00|0.00|",
                                                 "|0|Interest paid/trnsfrd. : |100.00|0.00|",
                                                 "6|650|Interest due : |201.00|201.00|"}));
    EXPECT_EQ(a.questions.at(0).caption, "Rate of Interest");
    EXPECT_EQ(a.questions.at(0).initial, Value(money("9.000")));
    // No answer: rate 0, nothing due.
    prompter.inputs = {Value()};
    EXPECT_EQ(run("6", 4001, d(2026, 10, 1)).find("6"), nullptr);
    // At maturity: twelve months, 900.
    EXPECT_EQ(run("6", 4001, d(2027, 4, 1)).find("6")->amt, money("800.00"));
    // A fixed deposit without a maturity date is permanent: code 6 runs to the as-on date
    // (three months, 225) and code 5 always asks.
    fixedDeposit(4002, Date());
    EXPECT_EQ(run("6", 4002, d(2026, 7, 1)).find("6")->amt, money("125.00"));
    prompter.inputs = {Value(d(2026, 7, 1))};
    prompter.asked.clear();
    EXPECT_EQ(run("5", 4002, d(2026, 7, 1)).find("5")->amt, money("125.00"));
    EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(DepositDues, RecurringDeposit)
{
    // Opened 31/05/2026, three instalments of 1,000 due 31/05, 30/06 and 31/07; the second
    // paid on 01/07 is late. Maturity 31/08/2026 for 3,050: 50 interest.
    account(4101, kRecurringHead, "RD-4101");
    depositTerms(4101, {{"acopndt", d(2026, 5, 31)}, {"intdt", d(2026, 5, 31)},
                        {"matdt", d(2026, 8, 31)}, {"mntpay", money("1000.00")},
                        {"matval", money("3050.00")}, {"intrate", money("8.000")}});
    pay(4101, d(2026, 5, 31), "1000.00");
    pay(4101, d(2026, 7, 1), "1000.00");
    pay(4101, d(2026, 7, 31), "1000.00");
    auto a = run("6", 4101, d(2026, 8, 31));
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "6|4101|A/C Balance |3000.00|3000.00|",
                           "5|650|Total Interest due |50.00|50.00|",
                           "|0|Asper Master,Matrty.Value on31/08/2026(with Int.)|3050.00|0.00|"}));
    EXPECT_EQ(a.remarks(), " [ List of Installment irregular is : 2,  ] Deduct penal interest "
                           "from the interest if applicable ");
    // Before maturity, and after a debit, it is left to the clerk.
    EXPECT_EQ(run("6", 4101, d(2026, 8, 30)).remarks(),
              " Calculate int manulally. (Prematurity)a/c maturity dt. is 31/08/2026");
    pay(4101, d(2026, 8, 5), "0", "500.00");
    a = run("6", 4101, d(2026, 8, 31));
    EXPECT_EQ(a.remarks(), "Amt. Rs 500 has been debited to the a/c ! Please Verify the party "
                           "ledger then proceed with entry ");
    EXPECT_EQ(a.find("5"), nullptr);
    // Opened on the first day of the books without an opening balance: an invalid date.
    account(4102, kRecurringHead, "RD-4102");
    depositTerms(4102, {{"acopndt", d(2026, 4, 1)}, {"matdt", d(2026, 7, 1)},
                        {"mntpay", money("1000.00")}, {"matval", money("3050.00")}});
    pay(4102, d(2026, 4, 1), "1000.00");
    EXPECT_EQ(run("6", 4102, d(2026, 7, 1)).remarks(),
              "Please Caclulate interest manually because Invalid a/c open dt. found in deposit "
              "master ");
}

TEST_F(DepositDues, DailyCollection)
{
    // Opened 15/04/2026 with 100; interest to 10/07/2027 at 6 % over 12 waiting months: the
    // month ends 30/04/2026 to 31/05/2027 (14), product 1,400, interest 7, less 2 paid. With
    // setting 1792 one month end more: 1,500, 7.50, so 8.
    account(4201, kDailyHead, "DD-4201");
    depositTerms(4201, {{"acopndt", d(2026, 4, 15)}, {"intdt", d(2026, 4, 15)},
                        {"intrate", money("6.000")}});
    pay(4201, d(2026, 4, 15), "100.00");
    line(4201, 650, d(2026, 5, 1), "2.00");
    setting(1658, "1");
    prompter.inputs = {Value(d(2027, 7, 10))};
    auto a = run("6", 4201, d(2027, 7, 10));
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "5|650|Tot.Int.due on10/07/2027Tot.Product:      1400|5.00|5.00|",
                           "6|4201|A/C Balance |100.00|100.00|"}));
    // The interest paid is a debit on the account's lines too, and is told as one.
    EXPECT_EQ(a.remarks(), "Amt. Rs 2 has been debited to the a/c ! Please Verify the party "
                           "ledger then proceed with entry "
                           "  [ Allready Paid Int :-           2 ]");
    setting(1792, "1");
    prompter.inputs = {Value(d(2027, 7, 10))};
    EXPECT_EQ(run("6", 4201, d(2027, 7, 10)).find("5")->amt, money("6.00"));
    // Inside the waiting months and the commission months (2 % for 6 months).
    setting(1679, "2");
    setting(1681, "6");
    a = run("6", 4201, d(2026, 8, 1));
    EXPECT_EQ(rows(a), std::vector<std::string>{"7|0|Commission (Prematurity) |2.00|0.00|"});
    EXPECT_EQ(a.remarks(), " A/c not liable for Int. a/c opendt.:15/04/2026");
    // No date given: no interest row.
    prompter.inputs = {Value()};
    a = run("6", 4201, d(2027, 7, 10));
    EXPECT_EQ(a.find("5"), nullptr);
    EXPECT_EQ(a.messages, std::vector<std::string>{older::kNoDateMessage});
}

TEST_F(DepositDues, ADailyCollectionCarriedIntoTheBooksShowsItsOpeningInterest)
{
    // Opened 01/10/2025 at 4 %, 1,000 brought into the books on 31/03/2026; 12 waiting months
    // end on 01/10/2026. The interest since the books is on 1,000 for each month end after the
    // opening interest date that the product counts.
    struct Case {
        const char* what;
        const char* opintpaid;
        Date opintdt, asOn;
        std::vector<std::string> rows;
        std::string remarks;
    };
    const std::string manual =
        "  Interest payable amt. found 0 at the time of opening balance entry ! Therefore Please "
        "manually calculate total int. liable as on 01/04/2026 and add it to the computer "
        "calculated interest ";
    const std::string old = " (*) Transaction from 01/04/2026 is considered for the Int. "
                            "Caclulation, Please manually add int for old transaction  ";
    const Case cases[] = {
        {"payable known, at the end of the waiting months", "160.00", d(2026, 3, 31),
         d(2026, 10, 1),
         {"|0|Interest as on 01/04/2026 : |160.00|0.00|",
          "|0|Interest  from 02/04/2026 : |17.00|0.00|",  // 5 month ends, April to August
          "5|650|Tot.Int.due upto : 01/10/2026|177.00|177.00|",
          "6|4301|A/C Balance |1000.00|1000.00|"},
         " (*) Op. int payable found in master is 160 on 31/03/2026"},
        {"payable known, later", "160.00", d(2026, 3, 31), d(2026, 11, 1),
         {"|0|Interest as on 01/04/2026 : |160.00|0.00|",
          "|0|Interest  from 02/04/2026 : |20.00|0.00|",  // and September: 6,000
          "5|650|Tot.Int.due upto : 01/11/2026|180.00|180.00|",
          "6|4301|A/C Balance |1000.00|1000.00|"},
         " (*) Op. int payable found in master is 160 on 31/03/2026"},
        {"payable 0, at the end of the waiting months", "0", Date(), d(2026, 10, 1),
         {"|0|Interest as on 01/04/2026 : |0.00|0.00|",
          "|0|Interest  from 02/04/2026 : |20.00|0.00|",  // 31 March counts too
          "5|650|Tot.Int.due upto : 01/10/2026|20.00|20.00|",
          "6|4301|A/C Balance |1000.00|1000.00|"},
         old + manual},
        {"payable 0, later: the one row", "0", Date(), d(2026, 11, 1),
         {"5|650|Tot.Int.due on01/11/2026Tot.Product:      7000|23.00|23.00|",
          "6|4301|A/C Balance |1000.00|1000.00|"},
         old},
    };
    account(4301, kDailyHead, "DD-4301");
    pay(4301, d(2026, 3, 31), "1000.00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        year.execute("DELETE FROM deposit WHERE accode = 4301");
        depositTerms(4301, {{"acopndt", d(2025, 10, 1)}, {"intdt", d(2025, 10, 1)},
                            {"intrate", money("4.000")}, {"opintpaid", money(c.opintpaid)},
                            {"opintdt", c.opintdt}});
        auto a = run("6", 4301, c.asOn);
        EXPECT_EQ(rows(a), c.rows);
        EXPECT_EQ(a.remarks(), c.remarks);
    }
}

TEST_F(DepositDues, ATermDepositWithoutAnInterestFromDateRunsFromItsOpenDate)
{
    // 10,000 at 9 % opened 01/04/2026 for a year, no interest-from date: at maturity 900 is
    // due, as with the date given; without an open date either, it is said and nothing due.
    account(4401, kDepositHead, "FD-4401");
    depositTerms(4401, {{"intlamt", money("10000.00")}, {"acopndt", d(2026, 4, 1)},
                        {"intrate", money("9.000")}, {"matdt", d(2027, 4, 1)}});
    pay(4401, d(2026, 4, 1), "10000.00");
    account(4402, kDepositHead, "FD-4402");
    depositTerms(4402, {{"intlamt", money("10000.00")}, {"intrate", money("9.000")},
                        {"matdt", d(2027, 4, 1)}});
    pay(4402, d(2026, 4, 1), "10000.00");
    struct Case {
        const char* codes;
        int64_t acno;
        const char* due;  // empty: no due row
        std::string remarks;
    } cases[] = {
        {"5", 4401, "900.00", ""},
        {"6", 4401, "900.00", ""},
        {"5", 4402, "", older::kNoInterestFrom},
        {"6", 4402, "", older::kNoInterestFrom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.codes) + " " + std::to_string(c.acno));
        AutoVal a;
        ASSERT_NO_THROW(a = run(c.codes, c.acno, d(2027, 4, 1)));
        const auto* due = a.find(c.codes);
        if (*c.due) {
            ASSERT_NE(due, nullptr);
            EXPECT_EQ(due->amt, money(c.due));
        } else {
            EXPECT_EQ(due, nullptr);
        }
        EXPECT_EQ(a.remarks(), c.remarks);
        EXPECT_TRUE(a.questions.empty());
    }
}

TEST_F(DepositDues, LiensMinimumBalanceAndRefusals)
{
    // A loan of 5,000 holds the deposit; 1,000 repaid after the as-on date is not counted.
    fixedDeposit(4001);
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}});
    // the loan's number as the loan master stores it, read as "LN-3001"
    year.execute("UPDATE acmast SET account = ? WHERE accode = 3001",
                 {splitNumber("LN-3001").text()});
    issue(3001, d(2026, 4, 1), "5000.00");
    repay(3001, d(2026, 9, 1), "1000.00");
    schema::insertRow(year, table("ccloan"), {{"accode", 3001}, {"acno", 4001}});
    auto a = run("3", 4001, d(2026, 8, 1));
    EXPECT_EQ(rows(a), std::vector<std::string>{
                           "3|0|Leaned to SURETY LOANS,LN-3001 :Bal. |5000.00|0.00|"});
    EXPECT_EQ(a.remarks(), "  Leaned to SURETY LOANS,LN-3001 :Bal. 5000,  ");
    // Savings with a cheque book: setting 1001; without one, 1002 is missing: no row.
    account(4301, kSavingsHead, "SB-4301");
    depositTerms(4301, {{"chkisd", 1}});
    account(4302, kSavingsHead, "SB-4302");
    depositTerms(4302, {});
    setting(1001, "500");
    EXPECT_EQ(rows(run("4", 4301, d(2026, 8, 1))),
              std::vector<std::string>{"4|0|Min Balance |500.00|0.00|"});
    EXPECT_TRUE(rows(run("4", 4302, d(2026, 8, 1))).empty());

    EXPECT_FALSE(run("", 4001, d(2026, 8, 1)).made);
    a = run("1", 0, d(2026, 8, 1));
    EXPECT_EQ(a.remarks(), " 1)Invalid Paramerer sent to Dautofill ,");
    EXPECT_EQ(a.autofillok, std::optional<bool>(false));
    a = run("1", 3001, d(2026, 8, 1));
    EXPECT_EQ(a.remarks(), " 2) This A/c is not belongs to deposit ,");
    EXPECT_EQ(a.notices, std::vector<std::string>{
                             "THIS ACNO IS NOT BELONGS TO DEPOSITS(50) OR NOT FOUND ! FUNCTION "
                             "TERMINATED "});
    account(4009, kDepositHead, "FD-4009");
    a = run("1", 4009, d(2026, 8, 1));
    EXPECT_EQ(a.remarks(), " 2a)No records found in Deposit master ! Please edit Deposit "
                           "master and save it ");
    EXPECT_EQ(a.rows.size(), 1u);
}

TEST_F(DepositDues, InterestPaidBeforeTheBooks)
{
    // Opened 01/01/2026, three months before the books: Int(01/01, 01/04) = 225.
    account(4001, kDepositHead, "FD-4001");
    depositTerms(4001, {{"intlamt", money("10000.00")}, {"intdt", d(2026, 1, 1)},
                        {"acopndt", d(2026, 1, 1)}, {"intrate", money("9.000")},
                        {"matdt", d(2027, 1, 1)}, {"opintpaid", money("100.00")}});
    line(4001, 620, d(2026, 5, 1), "30.00");
    struct Case {
        int partyInPa;
        const char* code;
        const char* paid;
    };
    // 2: Int to the books less what the master holds, 125. 1 (code 6): Int to 31/03, two
    // months and 30 days, 150 + 73.97 = 224. 0: code 5 takes the master's 100.
    const Case cases[] = {{2, "5", "125.00"}, {1, "6", "224.00"}, {0, "5", "100.00"},
                          {0, "6", "100.00"}};
    for (const auto& c : cases) {
        s.setGlobal("dpartyinpa", Value(c.partyInPa));
        prompter.inputs = {Value(d(2026, 10, 1))};
        auto a = run(c.code, 4001, d(2026, 10, 1));
        SCOPED_TRACE(std::to_string(c.partyInPa) + c.code);
        const auto& paid = a.rows.at(c.code[0] == '5' ? 1 : 2);
        EXPECT_EQ(paid.amt, money(c.paid)) << paid.ac;
        // A debit on the interest-payable head: the excess withdrawn, negative.
        EXPECT_EQ(rows(a).back(),
                  "5|620|Excess Amt withdrawn from Int Payable a/c |-30.00|0.00|");
        EXPECT_EQ(a.rows.back().cr, money("-30.00"));
    }
}

TEST_F(DepositDues, CumulativeDepositAtMaturity)
{
    // Matured: the maturity value less the amount, 1,000; nothing paid before the books counts.
    head(2055, 55, 50, "CUMULATIVE DEPOSITS");
    account(4001, 2055, "CD-4001");
    depositTerms(4001, {{"intlamt", money("10000.00")}, {"intdt", d(2026, 4, 1)},
                        {"acopndt", d(2026, 4, 1)}, {"intrate", money("9.000")},
                        {"matdt", d(2027, 4, 1)}, {"matval", money("11000.00")},
                        {"opintpaid", money("70.00")}});
    pay(4001, d(2026, 4, 1), "10000.00");
    auto a = run("126", 4001, d(2027, 4, 1));
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "1|0|Initial Amt : 01/04/2026|10000.00|0.00|",
                           "1|4001|Current Balance  |10000.00|10000.00|2026-04-01",
                           "|0|Total Interest : |1000.00|0.00|",
                           "|0|Interest paid/trnsfrd. : |0.00|0.00|",
                           "6|650|Interest due : |1000.00|1000.00|"}));
}
