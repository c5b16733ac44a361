/*
 * Tests how a deposit's certificate gets its layout, its data and its way to the printer.
 * Certificates plants two saved accounts with the rows they refer to and puts a recording ReportUi
 * in place of the real one. A test loads an account with shown, calls certificateData or
 * printCertificate, and compares the cursor, the values, the messages and the recorded calls.
 * Settings stay in force until the same test changes them, so the steps within a test depend on
 * their order.
 */
#include "DepositFixture.h"

#include "deposits/Certificate.h"
#include "deposits/DepositKinds.h"
#include "library/NumberSeries.h"
#include "report/SendPrn.h"
#include "report/TextDraft.h"

#include <sstream>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

// These account codes lie above all the heads that headOf gives here, the highest being 7702 for
// kind 1702, so the two cannot collide.
constexpr int64_t kFixedAccount = 9101, kSavingsAccount = 9102, kIntroducer = 9103;
// Ids of allmast items that the accounts below refer to by number.
constexpr int64_t kSri = 91001, kSon = 91002, kWife = 91003, kSpecial = 91004, kVillage = 91005;
constexpr int64_t kJointlyOperated = 91006, kRenewed = 91007;

// Remembers what was sent and for which rows of the cursor.
struct Printed : report::ReportUi {
    // The verb and the layout name in order of arrival, so one comparison checks what was sent and
    // how often.
    std::vector<std::string> calls;
    // Filled for previews and prints only; an opened file adds to calls but not here.
    std::vector<std::vector<int>> rows;
    std::string draft;  // the last report printed, as the text draft lays it out
    void preview(const report::ReportJob& j) override
    {
        calls.push_back("preview " + j.layout.name);
        rows.push_back(j.data.rows);
    }
    bool print(const report::ReportJob& j, bool prompt) override
    {
        // The verb keeps the prompt flag, so a test can tell a print with the printer dialog from
        // one without.
        calls.push_back((prompt ? "prompt " : "print ") + j.layout.name);
        rows.push_back(j.data.rows);
        std::ostringstream out;
        // Lays the report out as plain text, which lets a test search for what would stand on the
        // paper.
        report::writeDraft(j.layout, j.data, j.options, out);
        draft = out.str();
        return true;
    }
    void outputDialog(Session&, const report::ReportJob&,
                      const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path& f) override { calls.push_back("open " + f.string()); }
};

// A fixed deposit with its party, twin, nominees, joint members and schedule, and a savings
// account with none of them, shown in a record as the toolbar shows a saved account.
struct Certificates {
    // Members are built in this order, and s refers into f, so f has to come first.
    DepositFixture f;
    Session& s = f.s;
    Printed ui;

    Certificates()
    {
        // The report code keeps a plain pointer to this member; the destructor must take it back.
        report::setReportUi(&ui);
        // The layouts are read from the reports folder of the source tree, and the search path is
        // reset after the folders change.
        s.setApplicationFolders({std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"});
        s.resetSearchPath();
        // Adds one row to a list of allmast. The second name goes in as raw bytes, not as text,
        // and ccode is 0 unless given.
        auto item = [&](int64_t id, int64_t list, const char* name, const char* kname,
                        int64_t ccode = 0) {
            insert(s, "allmast", {{"id", id}, {"type", 2}, {"mastergrp", list},
                                  {"ccode", ccode}, {"name", name}, {"kname", Bytes{kname}}});
        };
        // The blanks around the bytes are on purpose: ksalut is expected without them.
        item(kSri, 1817, "SRI", " \xa8\xa9 ");
        item(kSon, 129, "SON", "\xb1");
        item(kWife, 129, "WIFE", "\xb2");
        item(kSpecial, 410, "SPECIAL", "");
        // The code 12 is what the vcode of the fixed deposit below points to.
        item(kVillage, 205, "HOSAHALLI", "\xc1\xc2", 12);
        item(kJointlyOperated, 110, "JOINTLY", "");
        item(kRenewed, 1800, "RENEWED", "");
        // The introducer is an account of its own; the deposit stores its code, and the
        // certificate shows its number, SB-7.
        insert(s, "acmast", {{"accode", kIntroducer}, {"groupcode", headOf(51)}, {"type", 3},
                             {"account", "SB-7"}, {"name", "RAVI"}});
        // The salutation, class and mode of operation are ids of the items above, so the
        // certificate has to look up each name.
        insert(s, "acmast", {{"accode", kFixedAccount}, {"groupcode", headOf(52)}, {"type", 3},
                             {"account", "FD-12"}, {"name", "RAMA BHAT"}, {"salutid", kSri},
                             {"pname", "KRISHNA"}, {"houseno", "4"}, {"add", "TEMPLE ROAD"},
                             {"add2", "HOSAHALLI"}, {"vcode", 12}, {"clscode", kSpecial},
                             {"operate", kJointlyOperated}, {"caccode", "F7"}});
        // Both citizen and staff are set, to show which caption wins. The renewal number has
        // blanks around it, to show that they are trimmed.
        insert(s, "deposit", {{"accode", kFixedAccount}, {"acopndt", Date(2026, 6, 1)},
                              {"intdt", Date(2026, 6, 1)}, {"intrate", money("7.500")},
                              {"intlamt", money("50000.00")}, {"prdy", 1},
                              {"matdt", Date(2027, 6, 1)}, {"intacno", kIntroducer}, {"citizen", 1}, {"staff", 1},
                              {"intprdyy", 1}, {"intprdmm", 3}, {"openedby", kRenewed},
                              {"reniwalno", " R-2 "}});
        insert(s, "kacmast", {{"accode", kFixedAccount}, {"kname", Bytes{"\xa1\xa2"}}});
        // Three nominees, one more than the certificate has places for.
        for (const char* n : {"SITA", "GOPI", "LATA"})
            insert(s, "nominee", {{"accode", kFixedAccount}, {"name", n},
                                  {"relationid", std::string(n) == "SITA" ? kWife : kSon},
                                  {"namek", Bytes{"\xd1"}}});
        insert(s, "addmember", {{"accode", kFixedAccount}, {"name", "UMA"}, {"pname", "RAMA"}});
        // This member has no pname, unlike the first one.
        insert(s, "addmember", {{"accode", kFixedAccount}, {"name", "HARI"}});
        // Each is a quarter's interest: 50000.00 at 7.5 percent is 3750.00 a year, and a fourth of
        // it 937.50.
        for (const char* amt : {"937.50", "937.50"})
            insert(s, "intshdl", {{"accode", kFixedAccount}, {"amt", money(amt)}});
        // Has no salutation, address, nominee, member or schedule, so each value has to fall back
        // to its blank form.
        insert(s, "acmast", {{"accode", kSavingsAccount}, {"groupcode", headOf(51)},
                             {"type", 3}, {"account", "SB-9"}, {"name", "GIRIJA"}});
        insert(s, "deposit", {{"accode", kSavingsAccount}, {"acopndt", Date(2026, 6, 2)},
                              {"intlamt", money("500.00")}});
    }
    // Without this the report code would be left with a pointer to a destroyed object when the
    // next test begins.
    ~Certificates() { report::setReportUi(nullptr); }

    // The saved account in the record, as the toolbar shows it.
    std::unique_ptr<Account> shown(int64_t head, int64_t accode)
    {
        // Kept on the heap because the record inside is built on the workspace beside it; the pair
        // stays in place while its owner is passed on.
        auto a = std::make_unique<Account>(f, head);
        for (const char* alias : {"eacmast", "edeposit", "ekacmast"}) {
            auto& b = a->ws.buffer(alias);
            b.load(s.year(), {{"accode", Value(accode)}});
            // The savings account has no kacmast row, so one of the buffers may stay empty and
            // then has no row to make current.
            if (!b.empty())
                b.setCurrent(0);
        }
        return a;
    }
};

}  // namespace

// Sets each combination through the real settings and compares the layout name.
TEST(Certificate, TheLayoutFollowsTheKindAndTheSettings)
{
    DepositFixture f;
    struct Case {
        int64_t kind, format;
        bool family, kannada;
        const char* layout;
    };
    // The name is a prefix, the format number and a K for Kannada. The prefix Ccerti needs both
    // kind 56 and the family setting: 52 with the family stays fdcerti1, and so does 56 without
    // it. Kind 51 gives DepoMast whatever the other three say.
    const Case cases[] = {
        {52, 1, false, false, "fdcerti1"},  {52, 1, false, true, "fdcerti1K"},
        {56, 2, true, false, "Ccerti2"},    {56, 2, true, true, "Ccerti2K"},
        {56, 1, false, false, "fdcerti1"},  {52, 1, true, false, "fdcerti1"},
        {1503, 12, false, false, "fdcerti12"}, {51, 3, true, true, "DepoMast"},
    };
    for (const auto& c : cases) {
        // Both settings are written in each pass, since those of the case before are still stored.
        f.setting(setting::CertificateFamily, c.family ? "1" : "0");
        f.setting(setting::KannadaCertificate, c.kannada ? "1" : "0");
        EXPECT_EQ(certificateLayout(f.s, c.kind, c.format), c.layout) << c.kind;
    }
    for (int64_t k : {51, 52, 56, 57, 1503})
        EXPECT_TRUE(certificateKind(k)) << k;
    for (int64_t k : {53, 54, 55, 58, 60, 333, 1702})
        EXPECT_FALSE(certificateKind(k)) << k;
}

// Checks a full account first, then the same with one setting changed, then an account with nearly
// nothing.
TEST(Certificate, TheCursorAndTheValuesOfTheLayout)
{
    Certificates c;
    // With this setting on, mopenedby carries the renewal number after the way of opening.
    c.f.setting(setting::OpenedByRef, "1");
    auto a = c.shown(headOf(52), kFixedAccount);
    CertificateData d = certificateData(a->r);
    const db::Cursor& st = d.stpoint;
    ASSERT_EQ(st.rowCount(), 2);  // one row per joint member
    EXPECT_EQ(st.at(0, "aname").toText(), "UMA");
    EXPECT_EQ(st.at(0, "apname").toText(), "RAMA");
    EXPECT_EQ(st.at(1, "aname").toText(), "HARI");
    // The salutation is joined with two blanks in name; ename is the bare name.
    EXPECT_EQ(st.at(0, "name").toText(), "SRI  RAMA BHAT");
    EXPECT_EQ(st.at(0, "ename").toText(), "RAMA BHAT");
    EXPECT_EQ(st.at(0, "intacno").toInt(), kIntroducer);
    // The number is looked up from the account code in intacno, which stays in the cursor as well.
    EXPECT_EQ(st.at(0, "intrno").toText(), "SB-7");
    EXPECT_EQ(st.at(0, "sremark").toText(), "SPECIAL");
    EXPECT_EQ(st.at(0, "intlamt").toDecimal(), money("50000.00"));
    EXPECT_EQ(st.at(0, "matdt").toDate(), Date(2027, 6, 1));
    // 50000.00 and a year at 7.5 percent, 3750.00, make 53750.00. The deposit row stores no
    // maturity value, so this one is worked out.
    EXPECT_EQ(st.at(0, "matval").toDecimal(), money("53750.00"));  // the year's interest at the end
    EXPECT_EQ(st.at(0, "kname").toBytes().data, "\xa1\xa2");
    const auto& v = d.values;
    EXPECT_EQ(v.at("nomineename1").toText(), "SITA");
    EXPECT_EQ(v.at("nomineerelation1").toText(), "WIFE");
    EXPECT_EQ(v.at("nomineename2").toText(), "GOPI");  // the third is left out
    // GOPI is a SON, so these are the bytes of that item.
    EXPECT_EQ(v.at("nomineerelationk2").toBytes().data, "\xb1");
    EXPECT_EQ(v.at("kvillage").toBytes().data, "\xc1\xc2");
    // A single blank, not an empty text, stands for a name that was not found.
    EXPECT_EQ(v.at("kpanchayath").toText(), " ");
    EXPECT_EQ(v.at("ksalut").toBytes().data, "\xa8\xa9");
    // The trimmed number follows the word with no blank between them.
    EXPECT_EQ(v.at("mopenedby").toText(), "RENEWEDR-2");
    EXPECT_EQ(v.at("mcaption").toText(), "Senior Citizen");  // before staff
    // Made from intprdyy 1 and intprdmm 3; the trailing blank belongs to the value.
    EXPECT_EQ(v.at("mintcaption").toText(), "1 YEAR 3 MONTH ");
    // No row for this setting has been stored yet, and a missing row counts as yes.
    EXPECT_EQ(v.at("mprintmatval").toInt(), 1);
    // The two schedule rows together: 937.50 and 937.50.
    EXPECT_EQ(v.at("totshdlint").toDecimal(), money("1875.00"));
    EXPECT_EQ(v.at("depname").toText(), "DEPOSITS OF KIND 52");
    EXPECT_EQ(v.at("moperator").toText(), "JOINTLY");
    EXPECT_EQ(v.at("mrenewtype").toText(), "RENEWED");
    EXPECT_EQ(v.at("mrenew").toText(), "R-2");

    // setting 1675 present with 0: no maturity value on fixed deposits
    c.f.setting(setting::MaturityValueOnCertificate, "0");
    // The same record is used again, so the setting is read on each call and not kept with the
    // record.
    EXPECT_EQ(certificateData(a->r).values.at("mprintmatval").toInt(), 0);

    // an account without joint members, nominees or schedule still has its one row
    auto sb = c.shown(headOf(51), kSavingsAccount);
    CertificateData none = certificateData(sb->r);
    ASSERT_EQ(none.stpoint.rowCount(), 1);
    EXPECT_EQ(none.stpoint.at(0, "aname").toText(), "");
    EXPECT_EQ(none.stpoint.at(0, "intrno").toText(), "");
    EXPECT_EQ(none.values.at("nomineename1").toText(), "");
    // Without schedule rows the total is null rather than zero.
    EXPECT_TRUE(none.values.at("totshdlint").isNull());
    // Some values fall back to one blank and others to an empty text; the lines here fix which
    // does which.
    EXPECT_EQ(none.values.at("mopenedby").toText(), " ");
    EXPECT_EQ(none.values.at("mcaption").toText(), "");
    EXPECT_EQ(none.values.at("mintcaption").toText(), "");
    EXPECT_EQ(none.values.at("ksalut").toText(), " ");
}

// Runs through the refusals in turn and proves after each that nothing reached the printer.
TEST(Certificate, PrintChecksTheBalanceAndTheFormatThenPrintsTheFirstRow)
{
    Certificates c;
    auto a = c.shown(headOf(52), kFixedAccount);
    // no format number yet: the message, nothing printed
    EXPECT_EQ(printCertificate(a->r, CertificateOutput::Printer), "");
    EXPECT_EQ(c.f.lastMessage(),
              "Please make necessarry changes for the FD/CC certificate format in "
              "utility>>CompanyConfiguration. Than Retry it  \n\n Ref slno : 81 ");
    // the format is read again while it is 0
    c.f.setting(setting::CertificateFormat, "1");
    // The layout name is returned on success; an empty text, as above, means that nothing was
    // printed.
    EXPECT_EQ(printCertificate(a->r, CertificateOutput::Printer), "fdcerti1");
    // One entry only, so the refused attempt before it sent nothing.
    EXPECT_EQ(c.ui.calls, (std::vector<std::string>{"prompt fdcerti1"}));
    // The cursor has two rows, UMA and HARI, but only the row at index 0 is handed to the report.
    EXPECT_EQ(c.ui.rows.back(), (std::vector<int>{0}));  // one joint member is named
    EXPECT_EQ(printCertificate(a->r, CertificateOutput::Preview), "fdcerti1");
    EXPECT_EQ(c.ui.calls.back(), "preview fdcerti1");

    // setting 1641: the balance on the open date must be the initial amount
    c.f.setting(setting::BalanceBeforePrint, "1");
    c.ui.calls.clear();
    // A credit of 4000.00 dated on the day the account was opened becomes its balance on that day.
    insert(c.s, "voucher", {{"lp", 7001}, {"id", 1}, {"dt", Date(2026, 6, 1)}, {"vctype", 1},
                            {"accode", headOf(52)}, {"acno", kFixedAccount},
                            {"cr", money("4000.00")}});
    // Changed in the buffer only, so that the initial 5000.00 disagrees with the booked 4000.00.
    a->d().set("intlamt", money("5000.00"));
    EXPECT_EQ(printCertificate(a->r, CertificateOutput::Printer), "");
    EXPECT_EQ(c.f.lastMessage(),
              " Finalise all accounting entries before taking printout ! \n\n"
              " Note : Initial amt (eg.5000) <> Account balance(eg.4000)\n\n"
              " Now printing option is terminated !!!! ");
    EXPECT_TRUE(c.ui.calls.empty());
    // Now 4000.00 equals 4000.00, and the print goes through.
    a->d().set("intlamt", money("4000.00"));
    EXPECT_EQ(printCertificate(a->r, CertificateOutput::Printer), "fdcerti1");
    // Turned off because the savings account below has an initial amount of 500.00 and no voucher
    // to match it.
    c.f.setting(setting::BalanceBeforePrint, "0");

    // a kind without a certificate prints nothing; a savings account its master sheet
    c.ui.calls.clear();
    // An account begun but never saved is enough, since a kind without a certificate returns
    // before anything is sent.
    Account rd(c.f, headOf(53));
    rd.add();
    EXPECT_EQ(printCertificate(rd.r, CertificateOutput::Printer), "");
    auto sb = c.shown(headOf(51), kSavingsAccount);
    EXPECT_EQ(printCertificate(sb->r, CertificateOutput::Printer), "DepoMast");
    // Only the savings sheet is in the list, so the kind 53 account left no trace.
    EXPECT_EQ(c.ui.calls, (std::vector<std::string>{"prompt DepoMast"}));
}

// The sheet of a savings account has no number in its name, yet the format setting is asked for
// all the same.
TEST(Certificate, ASavingsSheetStopsWithoutAFormatNumberToo)
{
    Certificates c;
    auto sb = c.shown(headOf(51), kSavingsAccount);
    EXPECT_EQ(printCertificate(sb->r, CertificateOutput::Printer), "");
    // Only the first 42 characters, up to "FD/", are compared; the test above has the whole
    // message.
    EXPECT_EQ(c.f.lastMessage().substr(0, 42), "Please make necessarry changes for the FD/");
    EXPECT_TRUE(c.ui.calls.empty());
}

// Prints through the real layouts, so a field that a layout asks for and the data lacks would show
// up as a message.
TEST(Certificate, EveryLayoutReadsOnlyWhatTheCursorAndValuesGive)
{
    Certificates c;
    c.s.setGlobal("dcmpname", "TEST SOCIETY");
    c.f.setting(setting::CertificateFormat, "1");
    // Needed for the kind 56 account to reach the Ccerti layouts.
    c.f.setting(setting::CertificateFamily, "1");
    // Written through NumberParts, so the number is stored in its padded form, as a saved account
    // has it.
    insert(c.s, "acmast", {{"accode", 9104}, {"groupcode", headOf(56)}, {"type", 3},
                           {"account", NumberParts{"CC-", 1, ""}.text()}, {"name", "MEERA"}});
    insert(c.s, "deposit", {{"accode", 9104}, {"intlamt", money("10000.00")},
                            {"matval", money("11038.00")}});
    struct Case {
        int64_t head, accode;
        const char* kannada;
        const char* layout;
    };
    // Each kind with a choice of language is printed in both; the savings sheet runs with Kannada
    // on and still keeps its one layout.
    const Case cases[] = {
        {headOf(52), kFixedAccount, "0", "fdcerti1"},
        {headOf(52), kFixedAccount, "1", "fdcerti1K"},
        {headOf(56), 9104, "0", "Ccerti1"},          {headOf(56), 9104, "1", "Ccerti1K"},
        {headOf(51), kSavingsAccount, "1", "DepoMast"},
    };
    for (const auto& k : cases) {
        c.f.setting(setting::KannadaCertificate, k.kannada);
        auto a = c.shown(k.head, k.accode);
        // The count of messages is compared before and after, so earlier messages need not be
        // cleared.
        size_t before = c.f.shown().size();
        EXPECT_EQ(printCertificate(a->r, CertificateOutput::Printer), k.layout);
        EXPECT_EQ(c.f.shown().size(), before) << c.f.lastMessage();  // no layout fault
        EXPECT_EQ(c.ui.calls.back(), std::string("prompt ") + k.layout);
        if (k.accode == 9104) {  // the stored number, padded, reads as the clerk typed it
            EXPECT_NE(c.ui.draft.find("CC-1"), std::string::npos) << c.ui.draft;
        }
    }
}

// Three deposits of the same amount and rate differ only in their terms, so a difference in the
// printed value comes from the terms alone.
TEST(Certificate, AFixedDepositPrintsTheValueItsTermsGiveAndAPermanentOneNone)
{
    Certificates c;
    c.f.setting(setting::CertificateFormat, "1");
    // as the deposit master stores them: no maturity value box on either kind, the head's
    // interval, decimals, period type and interest type copied in
    auto deposit = [&](int64_t accode, int64_t kind, int64_t interval, Date matures) {
        insert(c.s, "acmast", {{"accode", accode}, {"groupcode", headOf(kind)}, {"type", 3},
                               {"account", "D-" + std::to_string(accode)}, {"name", "LATA"},
                               {"sex", 121}});
        // An empty maturity date goes with a period of 0 years, as for the permanent deposit. No
        // matval is stored, so a printed value must come from the terms.
        insert(c.s, "deposit",
               {{"accode", accode}, {"acopndt", Date(2026, 6, 1)}, {"intdt", Date(2026, 6, 1)},
                {"intrate", money("7.500")}, {"intlamt", money("10000.00")},
                {"prdy", matures.isEmpty() ? 0 : 1}, {"matdt", matures},
                {"intprdmm", interval}, {"intdecimal", 2}, {"prdtype", 1814},
                {"inttype", 1502}, {"pfd", kind == 1503 ? 1 : 0}});
    };
    // A year's interest on 10000.00 at 7.5 percent is 750.00, a quarter's 187.50. The earlier
    // quarters are paid out on the way, so only the last one joins the principal: 10187.50.
    deposit(9201, 52, 3, Date(2027, 6, 1));  // interest paid every quarter
    // With an interval of 0 nothing is paid on the way, and the whole 750.00 is added: 10750.00.
    deposit(9202, 52, 0, Date(2027, 6, 1));  // all of it at maturity
    // Without a maturity date there is no day for which a value could be given.
    deposit(9203, 1503, 3, Date());
    struct Case {
        int64_t kind, accode;
        const char* kannada;
        const char* value;  // empty: the line is left out
    } cases[] = {
        {52, 9201, "0", "10,187.50"}, {52, 9201, "1", "10,187.50"},
        {52, 9202, "0", "10,750.00"}, {52, 9202, "1", "10,750.00"},
        {1503, 9203, "0", ""},        {1503, 9203, "1", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.accode) + " " + k.kannada);
        c.f.setting(setting::KannadaCertificate, k.kannada);
        auto a = c.shown(headOf(k.kind), k.accode);
        // Stops the test if nothing was printed, since the draft would still be that of the case
        // before.
        ASSERT_FALSE(printCertificate(a->r, CertificateOutput::Printer).empty())
            << c.f.lastMessage();
        const std::string& draft = c.ui.draft;
        bool english = std::string(k.kannada) == "0";
        if (*k.value) {
            // The figure is searched with its thousands comma, as the layout prints it.
            EXPECT_NE(draft.find(k.value), std::string::npos) << draft;
            // The English caption is looked for in the English layout only; the figure is checked
            // in both.
            if (english) {
                EXPECT_NE(draft.find("Maturity value"), std::string::npos) << draft;
            }
        } else {
            EXPECT_EQ(draft.find("Maturity value"), std::string::npos) << draft;
        }
        // The leading blank matters: "10,750.00" also ends in "0.00", but only a zero amount
        // standing by itself has a blank right before it.
        EXPECT_EQ(draft.find(" 0.00"), std::string::npos) << draft;
    }
}
