// Books for the engine's tests: a company whose year runs from 01/04/2026 to 31/03/2027 with the
// books beginning on 01/04/2026 (the day before them 31/03/2026), loan and deposit heads and
// accounts, their terms, vouchers with their lines, schedules, limits and rate amendments, all
// written through the schema layer as the screens will write them.
#pragma once

#include "schema/Record.h"
#include "status/Status.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace vemora::testbooks {

// Stores a small company's accounts row by row and runs the status calculation on them. The
// helpers insert into the year database of the fixture's session, and run() then calls the
// calculation on that same session, so the rows a test needs must be stored before it. An account
// must exist before a voucher line names it, because lines_() reads the line's head back from the
// account's own row. Amounts are passed as text and turned into Decimal here, so no binary
// floating point comes in.
inline Decimal money(const char* text) { return Decimal::fromString(text); }
inline Date d(int y, int m, int day) { return Date(y, m, day); }

struct Posting {
    int64_t accode = 0;  // head posted
    int64_t acno = 0;    // the account
    // Amounts are borrowed pointers, so text built at run time must outlive the call that stores
    // the lines.
    const char* dr = "0";
    const char* cr = "0";
    int elink = 0;
    Date intdt = {};
    const char* roundints = "0";
};

struct EngineBooks : ::testing::Test {
    // Must stay declared before `s` and `year`: members are initialised in declaration order, and
    // both refer into this fixture.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();
    const schema::Catalogue& cat = schema::Catalogue::instance();
    // Shared by lines_() and instalment(), so line ids keep rising across vouchers and schedules
    // within a test.
    int64_t nextLine = 1;

    EngineBooks() { s.setGlobal("dbookbfrm", d(2026, 4, 1)); }

    const schema::Table& table(const char* name) { return *cat.table(name); }

    void head(int64_t code, int64_t mastergrp, int64_t supergrp, const char* name)
    {
        schema::insertRow(year, table("acmast"),
                          {{"accode", code}, {"groupcode", mastergrp}, {"type", 2},
                           {"account", name}, {"mastergrp", mastergrp}, {"supergrp", supergrp},
                           {"hassubac", 1}, {"balsheet", 1}});
    }
    // The head's code goes into groupcode, which is where lines_() later looks it up.
    void account(int64_t code, int64_t head, const std::string& number, int64_t cllp = 0)
    {
        schema::insertRow(year, table("acmast"),
                          {{"accode", code}, {"groupcode", head}, {"type", 3},
                           {"account", number}, {"cllp", cllp}});
    }
    void loanTerms(int64_t accode, schema::Row row)
    {
        // The row is a by-value copy, so the caller's row is unchanged; an accode already in it is
        // replaced.
        row.set("accode", accode);
        schema::insertRow(year, table("loan"), row);
    }
    void depositTerms(int64_t accode, schema::Row row)
    {
        row.set("accode", accode);
        schema::insertRow(year, table("deposit"), row);
    }
    // A voucher: its header and its lines; achead is the account's head for a line with acno.
    void voucher(int64_t lp, Date dt, int vctype, const std::vector<Posting>& lines,
                 int64_t source = 100, int64_t acno = 0, Date todt = {})
    {
        schema::insertRow(year, table("billmast"),
                          {{"lp", lp}, {"dt", dt}, {"vctype", vctype}, {"source", source},
                           {"acno", acno}, {"todt", todt}});
        lines_(lp, dt, vctype, lines);
    }
    // Lines without a stored header.
    void lines_(int64_t lp, Date dt, int vctype, const std::vector<Posting>& lines)
    {
        for (const auto& l : lines) {
            // For an account 3001 stored under head 2020, achead becomes 2020 whatever head the
            // line posts to, such as interest on 606. A line with acno 0, such as cash, gets 0.
            int64_t achead = l.acno
                ? schema::readRow(year, table("acmast"), {l.acno})->get("groupcode").toInt()
                : 0;
            schema::insertRow(year, table("voucher"),
                              {{"lp", lp}, {"id", nextLine++}, {"dt", dt}, {"vctype", vctype},
                               {"accode", l.accode}, {"achead", achead}, {"acno", l.acno},
                               {"dr", money(l.dr)}, {"cr", money(l.cr)}, {"elink", l.elink},
                               {"intdt", l.intdt}, {"roundints", money(l.roundints)}});
        }
    }
    // A repayment-schedule row (elink 3) of voucher `lp`.
    void instalment(int64_t lp, int64_t head, int64_t acno, Date due, const char* amount)
    {
        // The due date is stored as the line's dt and the amount as a debit. No header is written,
        // so `lp` need not be a stored voucher.
        schema::insertRow(year, table("voucher"),
                          {{"lp", lp}, {"id", nextLine++}, {"dt", due}, {"accode", head},
                           {"achead", head}, {"acno", acno}, {"dr", money(amount)},
                           {"elink", 3}});
    }
    // In the ledger tests type 0 changes irate, 1 prate, 2 rrate and 3 urate; another type, such
    // as 7, gives a row but changes no rate.
    void amendment(int64_t id, int64_t accode, int type, Date dt, const char* rate)
    {
        schema::insertRow(year, table("inttran"),
                          {{"id", id}, {"accode", accode}, {"type", type}, {"dt", dt},
                           {"intrate", money(rate)}});
    }
    void limit(int64_t accode, Date sancdt, const char* amount, Date duedt)
    {
        schema::insertRow(year, table("rshdlccl"),
                          {{"accode", accode}, {"sancdt", sancdt}, {"amt", money(amount)},
                           {"duedt", duedt}});
    }
    void setting(int64_t id, const char* value, const char* text = "")
    {
        // Clearing the id first lets a test replace a setting that is already stored.
        year.execute("DELETE FROM depoctrl WHERE id = ?", {id});
        schema::insertRow(year, table("depoctrl"),
                          {{"id", id}, {"vtype", "N"}, {"nvalue", money(value)},
                           {"cvalue", text}});
    }

    status::StatusResult run(int64_t code, Date asOn, const char* pfind = "*",
                             status::StatusParams p = {})
    {
        // These three overwrite whatever the caller put in `p`; being a copy, the caller's own
        // parameters can be reused for another run.
        p.paccode = code;
        p.pdt = asOn;
        p.pfind = pfind;
        return status::status(s, p);
    }
};

// Rows of a cursor as text, the named columns joined by "|" (amounts as they stand).
inline std::vector<std::string> rowsOf(const db::Cursor& c, const std::vector<std::string>& cols)
{
    std::vector<std::string> out;
    for (int r = 0; r < c.rowCount(); ++r) {
        std::string line;
        for (const auto& col : cols) {
            const Value& v = c.at(r, col);
            // A row with the date 01/05/2026 and the amount 1000.00 becomes "2026-05-01|1000.00";
            // an empty date in a later column leaves nothing between its bars.
            line += (line.empty() ? "" : "|")
                + (v.kind() == Value::Kind::Date ? v.toDate().toIso() : v.toText());
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace vemora::testbooks
