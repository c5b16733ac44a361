// A stand-in for the loan master as far as the schedules go: its record toolbar over the
// account, its terms and its schedules, with the hooks that stamp the schedules before a save,
// settle them inside it and read them back. The tests and the benchmark share it.
#pragma once

#include "schedules/ScheduleStore.h"

#include <memory>

namespace vemora::schedules::test {

struct MasterHooks : forms::ToolbarHooks {
    forms::Workspace* ws = nullptr;
    forms::RecordToolbar* bar = nullptr;
    void addorsave(const std::string& phase) override
    {
        if (phase == "ADDORSAVEBEFORE" && bar->editmode())
            stampSchedules(*ws);
    }
    void insave(db::Connection& conn) override { settleSchedules(conn, *ws); }
    bool requery(const forms::ChildSpec& c, forms::EditBuffer& rows, const Value& key) override
    {
        return requerySchedule(*ws, c, rows, key);
    }
};

// Opens the schedule buffers in `ws` and a started toolbar over the loan accounts.
inline std::unique_ptr<forms::RecordToolbar> masterToolbar(forms::Workspace& ws,
                                                           MasterHooks& hooks)
{
    openScheduleBuffers(ws);
    forms::ToolbarConfig c;
    c.masterAlias = kAccount;
    c.keyField = "accode";
    c.masterOrder = {"accode"};
    c.masterTerms = {{"type", 3}};
    c.children = {{kLoanTerms, false, "", "accode"}};
    for (auto& child : scheduleChildren())
        c.children.push_back(child);
    auto bar = std::make_unique<forms::RecordToolbar>(ws, c, hooks);
    hooks.ws = &ws;
    hooks.bar = bar.get();
    bar->Init();
    return bar;
}

}  // namespace vemora::schedules::test
