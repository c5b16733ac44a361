// The demo society: made without a question, balanced, its balance rows following its lines,
// and the same rows every time it is made.
#include "demo/DemoSociety.h"

#include "balances/Balances.h"
#include "demo/DemoKannada.h"
#include "kanpad/glyph_decoder.h"
#include "kanpad/transliterate.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace vemora;

namespace {

struct Demo {
    testkit::TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Session> session;
    Demo()
    {
        dir.useTestEngine();
        session = std::make_unique<Session>(prompter, dir.path());
        demo::buildDemoSociety(*session, dir.path());
    }
    // Every row of the year's tables, in a fixed order.
    std::string dump()
    {
        std::string out;
        for (const auto* t : schema::Catalogue::instance().tablesOf(schema::Home::Year)) {
            std::string order;
            for (size_t i = 1; i <= t->fields.size(); ++i)
                order += (i > 1 ? ", " : "") + std::to_string(i);
            auto c = session->year().query(fmt::format("SELECT * FROM {} ORDER BY {}",
                                                       schema::ident(t->name), order));
            for (const auto& r : c.rows()) {
                out += t->name;
                for (const auto& v : r)
                    out += "|" + v.toText();
                out += "\n";
            }
        }
        return out;
    }
    Decimal paise(const char* sql)
    {
        return Decimal::fromUnits(session->year().scalar(sql).toInt(), 2);
    }
};

Decimal money(const char* t) { return Decimal::fromString(t); }

}  // namespace

TEST(DemoSociety, IsMadeWithoutAQuestionAndHasSomethingToShow)
{
    Demo d;
    Session& s = *d.session;
    EXPECT_TRUE(d.prompter.shown.empty());
    EXPECT_EQ(s.text("dcmpname"), "VEMORA DEMO CO-OPERATIVE SOCIETY");
    auto& y = s.year();
    EXPECT_EQ(y.scalar("SELECT count(*) FROM acmast WHERE groupcode = 8 AND type = 3").toInt(), 10);
    EXPECT_EQ(y.scalar("SELECT count(*) FROM acmast a JOIN deposit d ON d.accode = a.accode "
                       "WHERE a.type = 3")
                  .toInt(),
              16);  // savings, fixed and one of each other kind
    EXPECT_EQ(y.scalar("SELECT count(*) FROM loan l JOIN acmast a ON a.accode = l.accode "
                       "WHERE a.type = 3 AND a.supergrp = 101")
                  .toInt(),
              8);
    EXPECT_GT(y.scalar("SELECT count(*) FROM billmast").toInt(), 15);
    EXPECT_EQ(s.text("dmailname"), "VEMORA DEMO CO-OPERATIVE SOCIETY");
    // counters start above the demo's own rows
    EXPECT_EQ(s.control().scalar("SELECT key_code FROM control WHERE key_name = 'ACMAST'")
                  .toInt(),
              y.scalar("SELECT max(accode) FROM acmast").toInt() + 1);
}

TEST(DemoSociety, ItsBooksBalance)
{
    Demo d;
    Session& s = *d.session;
    // every posted voucher's debits equal its credits, and so do the head rows of the books
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM (SELECT lp FROM voucher WHERE elink = 0 "
                              "GROUP BY lp HAVING sum(dr) <> sum(cr)) x")
                  .toInt(),
              0);
    EXPECT_EQ(d.paise("SELECT coalesce(sum(cr) - sum(dr), 0) FROM mwise WHERE desccode = 0"),
              money("0.00"));
    Date end = demo::kYearEnd;
    EXPECT_EQ(balances::clsubbal(s, 2201, end), money("10062.00"));
    EXPECT_EQ(balances::curbal(s, 100), money("-48599.50"));  // cash: a debit balance
    EXPECT_EQ(balances::clsubbal(s, 2221, end), money("-45000.00"));
    EXPECT_EQ(balances::clsubbal(s, 2101, end, 400), money("100.00"));  // the link head
    EXPECT_EQ(balances::opbal(s, 100, demo::kYearStart), money("-25000.00"));
    auto sb = balances::bal(s, 2010).BAL;
    ASSERT_EQ(sb.rowCount(), 5);  // the held deposit of SB-6 is not posted
    EXPECT_EQ(sb.at(0, "name").toText(), "RAMAPPA GOWDA");
    EXPECT_EQ(balances::bal(s, 400).BAL.rowCount(), 10);
    // the memo voucher belongs to the memo screen's list, not the receipt screen's
    auto memo = s.year().query("SELECT source FROM billmast WHERE vctype = 102");
    ASSERT_EQ(memo.rowCount(), 1);
    EXPECT_EQ(memo.at(0, 0).toInt(), 151);
}

TEST(DemoSociety, IsTheSameEveryTime)
{
    Demo first, second;
    std::string a = first.dump(), b = second.dump();
    EXPECT_GT(a.size(), 10000u);
    EXPECT_EQ(a, b);
    // and it survives the next start's upgrade unchanged
    schema::createOrUpgrade(first.session->year(), schema::Home::Year);
    EXPECT_EQ(first.dump(), a);
}

TEST(DemoSociety, ItsKannadaNamesSayWhatTheyMean)
{
    for (const auto& n : demo::kannadaNames())
        EXPECT_EQ(kanpad::glyphsToUnicode(kanpad::transliterateTrimmed(n.roman)), n.intended)
            << n.english;
    Demo d;
    auto& y = d.session->year();
    // members and their accounts, their castes and groups, the demo's heads and the items
    EXPECT_EQ(y.scalar("SELECT count(*) FROM acmast a JOIN kacmast k ON k.accode = a.accode "
                       "WHERE a.type = 3 AND a.mcastid <> 0 AND a.mgroupid <> 0 "
                       "AND k.kname IS NOT NULL AND k.kadd2 IS NOT NULL")
                  .toInt(),
              y.scalar("SELECT count(*) FROM acmast WHERE type = 3").toInt());
    auto twin = y.query("SELECT k.name, k.kname, a.accountk FROM acmast a "
                        "JOIN kacmast k ON k.accode = a.accode WHERE a.accode = 8");
    ASSERT_EQ(twin.rowCount(), 1);
    EXPECT_EQ(twin.at(0, 0).toText(), "sadhasyaru e varga");
    EXPECT_EQ(kanpad::glyphsToUnicode(twin.at(0, 1).toBytes().data), "ಸದಸ್ಯರು ಎ ವರ್ಗ");
    EXPECT_EQ(twin.at(0, 2).toBytes().data, twin.at(0, 1).toBytes().data);
    auto member = y.query("SELECT kname, kadd, kadd2 FROM kacmast WHERE accode = 2101");
    EXPECT_EQ(kanpad::glyphsToUnicode(member.at(0, 0).toBytes().data), "ರಾಮಪ್ಪ ಗೌಡ");
    EXPECT_EQ(kanpad::glyphsToUnicode(member.at(0, 1).toBytes().data), "ದೇವಸ್ಥಾನ ರಸ್ತೆ");
    EXPECT_EQ(kanpad::glyphsToUnicode(member.at(0, 2).toBytes().data), "ಹೊಸಹಳ್ಳಿ");
    EXPECT_EQ(kanpad::glyphsToUnicode(
                  y.scalar("SELECT kname FROM allmast WHERE id = 2024").toBytes().data),
              "ಸಾಮಾನ್ಯ");
    EXPECT_EQ(settingNumber(*d.session, 1773), Decimal(1));  // the member sheet prints
}

TEST(DemoSociety, ShowsItemsInstrumentsDemandsAndAmendments)
{
    Demo d;
    auto& y = d.session->year();
    auto count = [&](const char* sql) { return y.scalar(sql).toInt(); };
    // every kind of deposit and loan has an account, the borrowing too
    EXPECT_EQ(count("SELECT count(DISTINCT h.mastergrp) FROM acmast a JOIN acmast h ON "
                    "h.accode = a.groupcode JOIN deposit d ON d.accode = a.accode WHERE "
                    "a.type = 3"),
              7);
    EXPECT_EQ(count("SELECT count(DISTINCT h.mastergrp) FROM acmast a JOIN acmast h ON "
                    "h.accode = a.groupcode JOIN loan l ON l.accode = a.accode WHERE "
                    "a.type = 3 AND h.supergrp IN (101, 515)"),
              5);  // surety (term, EMI, flat), jewel, cash credit, MKCC, borrowing
    EXPECT_EQ(count("SELECT count(*) FROM loan WHERE emi = 1 AND accode > 2240"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM rshdlccl"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM intshdl"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE source = 3"), 3);  // schedules
    EXPECT_EQ(count("SELECT count(*) FROM imaster"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM imaster WHERE vatid <> 0 AND sacc <> 0 AND pacc <> 0"),
              3);
    EXPECT_EQ(count("SELECT count(*) FROM vatmast"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM ratetran"), 6);
    EXPECT_EQ(count("SELECT count(*) FROM skterm"), 2);
    // the opening stock moves the stock rows: 40 bags of rice
    EXPECT_EQ(count("SELECT sum(purchqty) FROM mitwise WHERE itcode = 2001"), 40000);
    // instruments of every kind: six pending, one realised by its voucher, one returned
    auto latest = y.query("SELECT t.actionid, count(*) FROM cctrack t WHERE NOT EXISTS "
                          "(SELECT 1 FROM cctrack u WHERE u.ccmastid = t.ccmastid AND "
                          "(u.dt > t.dt OR (u.dt = t.dt AND u.slno > t.slno))) "
                          "GROUP BY t.actionid ORDER BY t.actionid");
    ASSERT_EQ(latest.rowCount(), 3);
    EXPECT_EQ(latest.at(0, 1).toInt(), 6);
    EXPECT_EQ(latest.at(1, 0).toInt(), 12);
    EXPECT_EQ(latest.at(2, 0).toInt(), 13);
    EXPECT_EQ(count("SELECT count(DISTINCT vctype) FROM ccmast"), 6);
    EXPECT_EQ(count("SELECT count(*) FROM billmast WHERE source = 1906"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM stdinst"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM inttran WHERE intid = 2001"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM paydmdet WHERE paydmdid = 2001"), 2);
    EXPECT_EQ(settingNumber(*d.session, 1766), Decimal(1));  // the adjustment is offered

    // the start-up upkeep will leave every counter as the demo made it
    EXPECT_EQ(d.session->control()
                  .scalar("SELECT count(*) FROM control WHERE upkept IS NULL OR upkept <> "
                          "key_code")
                  .toInt(),
              0);
    // the first amendment, return, instrument, item or demand of a clerk finds its counter
    d.prompter.shown.clear();
    for (const char* table : {"intmast", "ccreturn", "ccmast", "imaster", "vatmast", "paydmd",
                              "stdinst"}) {
        SCOPED_TRACE(table);
        int64_t id = NewID(*d.session, table);
        EXPECT_GT(id, y.scalar(fmt::format("SELECT coalesce(max({}), 0) FROM {}",
                                           schema::Catalogue::instance()
                                               .table(table)
                                               ->primaryKey[0],
                                           table))
                          .toInt());
    }
    EXPECT_TRUE(d.prompter.shown.empty());
}
