// Loan books for the opening-balance entry: a surety-loan head with its own terms row and three
// accounts of branch 25, the books beginning on 01/04/2026, and the entry with its record
// toolbar opened over them as the screen opens it.
#pragma once

#include "LoanBooks.h"
#include "opening/OpeningEntry.h"

#include <memory>

namespace vemora::opening::testing {

using namespace vemora::testbooks;

struct OpeningBooks : LoanBooks {
    std::unique_ptr<forms::Workspace> ws;
    std::unique_ptr<OpeningEntry> e;
    std::unique_ptr<forms::RecordToolbar> bar;

    OpeningBooks()
    {
        s.setGlobal("dintdtwise", 1);
        for (int64_t a : {3001, 3002, 3003})
            loan(a, kSuretyHead,
                 {{"issuedt", d(2025, 4, 1)}, {"sancdt", d(2025, 3, 25)},
                  {"intrate", money("12.000")}, {"pintrate", money("2.000")},
                  {"sancamt", money("12000.00")}});
        loanTerms(kSuretyHead, {});
        year.execute("UPDATE acmast SET location = 25, pfix = 'SL', vcno = accode "
                     "WHERE groupcode = ?",
                     {kSuretyHead});
    }

    // The entry as the loan master opens it for `account` (0: as the menu opens it).
    OpeningEntry& open(int64_t account = 0, Date intUpto = {}, Date books = d(2026, 4, 1))
    {
        bar.reset();
        e.reset();
        ws = std::make_unique<forms::Workspace>(s);
        e = std::make_unique<OpeningEntry>(*ws, OpeningArgs{Value(false), account, 25, books,
                                                             intUpto});
        e->chooseHead(kSuretyHead);
        bar = std::make_unique<forms::RecordToolbar>(*ws, OpeningEntry::toolbarConfig(kSuretyHead),
                                                     *e);
        e->attach(*bar);
        e->showHeadBills();
        return *e;
    }
    void box(int objid, const char* amount)
    {
        e->boxes[objid] = money(amount);
        e->boxWritten(objid);
    }
    // Monthly instalments from `first` filling `total`, generated on the panel.
    void generate(const char* total, const char* each, Date first)
    {
        auto& in = e->panel.in;
        in.toFill = money(total);
        in.first = money(each);
        e->panel.firstConfirmed();
        in.firstDue = first;
        in.unit = 117;
        std::string focus;
        ASSERT_FALSE(e->panel.generate(focus));
    }
    // Stored rows of `tableName` meeting the terms, in the order given, typed as declared.
    std::vector<std::string> stored(const char* tableName, const forms::Terms& terms,
                                    const std::vector<std::string>& order,
                                    const std::vector<std::string>& cols)
    {
        forms::EditBuffer rows("stored", table(tableName));
        rows.load(year, terms, order);
        std::vector<std::string> out;
        for (int r = 0; r < rows.rowCount(); ++r) {
            std::string line;
            for (const auto& c : cols) {
                const Value& v = rows.get(r, c);
                line += (line.empty() ? "" : "|")
                    + (v.kind() == Value::Kind::Date ? v.toDate().toIso() : v.toText());
            }
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace vemora::opening::testing
