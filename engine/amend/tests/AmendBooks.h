// Loan and deposit books with an amendment record on a workspace and its record toolbar, driven
// as the amendment screen drives them.
#pragma once

#include "LoanBooks.h"
#include "amend/Amendment.h"
#include "amend/Fill.h"

namespace vemora::testbooks {

constexpr int64_t kFixedHead = 2011;

struct AmendBooks : LoanBooks {
    // The screen's part of the toolbar's protocol.
    struct Hooks : forms::ToolbarHooks {
        amend::AmendmentRecord* rec = nullptr;
        forms::RecordToolbar* bar = nullptr;
        std::string focus;
        void addorsave(const std::string& phase) override
        {
            focus.clear();
            rec->addorsave(*bar, phase, focus);
        }
        void insave(db::Connection& conn) override { rec->insave(conn); }
        bool mayDelete() override { return rec->mayDelete(); }
        bool mayStartEdit() override { return rec->mayAmend(); }
    };

    forms::Workspace ws{s};
    amend::AmendmentRecord rec{ws, 0};
    Hooks hooks;
    forms::RecordToolbar bar{ws, amend::AmendmentRecord::toolbarConfig(0), hooks};

    AmendBooks()
    {
        hooks.rec = &rec;
        hooks.bar = &bar;
        head(kFixedHead, 52, 50, "FIXED DEPOSITS");
        bar.Init();
    }

    // A new amendment of the head from `wef`.
    void start(int64_t headCode, Date wef)
    {
        ASSERT_TRUE(bar.clickAdd());
        fx.prompter.shown.clear();  // the counter's first use warns
        rec.header().set("dt", wef);
        ASSERT_TRUE(rec.changeHead(headCode));
    }
    // A row for the account typed by its number, with its rate.
    void row(const std::string& number, const char* rate, Date dt = {})
    {
        auto& r = rec.rows();
        int i = r.rowCount() - 1;
        if (rec.rowCounts(i))
            i = r.appendBlank();
        ASSERT_TRUE(rec.setRowAccount(i, number)) << number;
        r.set(i, "intrate", money(rate));
        if (!dt.isEmpty())
            r.set(i, "dt", dt);
    }
    // The stored rows of the account rows table, "accode|type|dt|rate|intid" by id.
    std::vector<std::string> stored()
    {
        std::vector<std::string> out;
        auto q = year.prepare("SELECT id, accode, type, dt, intrate, intid FROM inttran "
                              "ORDER BY id");
        while (q.next())
            out.push_back(std::to_string(q.integer(0)) + ":" + std::to_string(q.integer(1))
                          + "|" + std::to_string(q.integer(2)) + "|" + q.date(3).toIso() + "|"
                          + Decimal::fromUnits(q.integer(4), 3).toString(3) + "|"
                          + std::to_string(q.integer(5)));
        return out;
    }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text);
        fx.prompter.shown.clear();
        return out;
    }
};

}  // namespace vemora::testbooks
