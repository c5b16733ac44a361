// Books for the ledger tests: heads, accounts and whole vouchers (header, lines, narration)
// written through the schema layer in one transaction each, in a company whose year runs
// from 01/04/2026 to 31/03/2027; and a report interface that records what was sent.
#pragma once

#include "report/SendPrn.h"
#include "schema/Record.h"
#include "schema/Terms.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vemora::ledgertest {

inline Decimal money(const char* text) { return Decimal::fromString(text); }

// The layouts of the checkout.
inline std::filesystem::path reportsFolder()
{
    return std::filesystem::path(VEMORA_SOURCE_DIR) / "reports";
}

// A voucher line: head posted, sub-account, amounts and the fields the ledgers show.
struct L {
    int64_t accode = 0;
    int64_t acno = 0;
    const char* dr = "0";
    const char* cr = "0";
    const char* remarks = "";
    int64_t chkno = 0;
    int64_t desccode = 0;
    int64_t achead = 0;  // 0: the head posted when there is a sub-account
    int elink = 0;
    int ck1 = 0, ck2 = 0;
    int hide = 0;
    Date dt{};  // empty: the voucher's date
};

struct V {
    Date dt{};
    std::vector<L> lines{};
    int64_t aclp = 1;
    int64_t billtype = 11;  // RECEIPT, "RCT"
    int64_t vctype = 1;
    int64_t source = 100;
    const char* naration = "";
    std::string knaration{};
    const char* no = "";
    bool header = true;
    int64_t lp = 0;  // 0: the next one
};

struct LedgerBooks : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();
    int64_t nextLp = 9001;

    static const schema::Table& table(const char* name)
    {
        return *schema::Catalogue::instance().table(name);
    }
    void head(int64_t code, const char* name, const char* pfix = "", int balsheet = 1,
              int linksub = 0)
    {
        schema::insertRow(year, table("acmast"),
                          {{"accode", code}, {"groupcode", 1}, {"type", 2}, {"account", name},
                           {"pfix", pfix}, {"balsheet", balsheet}, {"hassubac", 1},
                           {"linksub", linksub}});
    }
    void account(int64_t code, int64_t head, const char* pfix, int64_t vcno, const char* name,
                 schema::Row more = {})
    {
        schema::Row r{{"accode", code}, {"groupcode", head}, {"type", 3},
                      {"account", fmt::format("{:<15}{:>15}", pfix, vcno)}, {"pfix", pfix},
                      {"vcno", vcno}, {"name", name}};
        for (const auto& [f, v] : more.items())
            r.set(f, v);
        schema::insertRow(year, table("acmast"), r);
    }
    int64_t voucher(const V& v)
    {
        int64_t lp = v.lp ? v.lp : nextLp++;
        db::Transaction tx(year);
        if (v.header)
            schema::insertRow(year, table("billmast"),
                              {{"lp", lp}, {"dt", v.dt}, {"vctype", v.vctype},
                               {"billtype", v.billtype}, {"no", v.no}, {"source", v.source},
                               {"aclp", v.aclp}});
        int64_t id = 0;
        for (const L& l : v.lines)
            schema::insertRow(
                year, table("voucher"),
                {{"lp", lp}, {"id", ++id}, {"dt", l.dt.isEmpty() ? v.dt : l.dt},
                 {"vctype", v.vctype}, {"no", v.no}, {"accode", l.accode},
                 {"achead", l.achead ? l.achead : (l.acno ? l.accode : 0)}, {"acno", l.acno},
                 {"dr", money(l.dr)}, {"cr", money(l.cr)},
                 {"prefix", money(l.dr).isZero() ? 212 : 211}, {"elink", l.elink},
                 {"remarks", l.remarks}, {"chkno", l.chkno}, {"desccode", l.desccode},
                 {"ck1", l.ck1}, {"ck2", l.ck2}, {"hide", l.hide}, {"location", 25}});
        if (*v.naration || !v.knaration.empty())
            schema::insertRow(year, table("nar"),
                              {{"lp", lp}, {"naration", v.naration},
                               {"knaration", Bytes{v.knaration}}});
        tx.commit();
        return lp;
    }
};

// The books of the account ledger's tests: a cash book, a savings head with RAMA's account,
// and the layouts of the checkout.
struct RamaBooks : LedgerBooks {
    static constexpr int64_t kCash = 6100, kSavings = 6010, kRama = 7001;
    void openRamaBooks()
    {
        head(kCash, "CASH BOOK");
        head(kSavings, "SAVINGS BANK", "SB");
        account(kRama, kSavings, "SB-", 7, "RAMA");
        s.setGlobal("mfdt", Date(2026, 4, 1));
        s.searchPath().push_back(reportsFolder());
    }
    // The lines of RAMA's account under the savings head.
    static std::string ramaFilter()
    {
        return schema::encodeTerms(
            {{"accode", schema::Op::Eq, kSavings}, {"acno", schema::Op::Eq, kRama}});
    }
};

// Records what the report output was asked to do, with a copy of each cursor.
struct RecordingUi : report::ReportUi {
    struct Sent {
        std::string how, layout;
        db::Cursor cursor;
        std::map<std::string, Value> values;
    };
    std::vector<Sent> sent;
    void keep(const char* how, const report::ReportJob& job)
    {
        sent.push_back({how, job.layout.name, job.data.cursor, job.data.variables});
    }
    void preview(const report::ReportJob& job) override { keep("preview", job); }
    bool print(const report::ReportJob& job, bool prompt) override
    {
        keep(prompt ? "prompt" : "print", job);
        return true;
    }
    void outputDialog(Session&, const report::ReportJob& job,
                      const report::OutputDialogStart&) override
    {
        keep("dialog", job);
    }
    void open(const std::filesystem::path& file) override
    {
        sent.push_back({"open", file.filename().string(), {}, {}});
    }
    RecordingUi() { report::setReportUi(this); }
    ~RecordingUi() override { report::setReportUi(nullptr); }
};

}  // namespace vemora::ledgertest
