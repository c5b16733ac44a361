// A deposit's workspace as the deposit master holds it for its schedule and renewal dialogs:
// the buffered terms, account row, renewals and schedule rows, with no stored account.
#pragma once

#include "deposits/DepositKinds.h"
#include "deposits/IntSchedule.h"
#include "testkit/Fixture.h"

namespace vemora::deposits::test {

inline Decimal money(const char* t) { return Decimal::fromString(t); }

struct ScheduleFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};

    explicit ScheduleFixture(int64_t kind = kind::Fixed)
    {
        ws.open("eacmast", "acmast").appendBlank();
        ws.buffer("eacmast").set("mastergrp", kind);
        ws.open("edeposit", "deposit").appendBlank();
        ws.open("vdrenewal", "drenewal");
        ws.open("vintshdl", "intshdl");
    }
    forms::EditBuffer& rows() { return ws.buffer("vintshdl"); }
    void row(Date dt, const char* amt, int64_t id, int64_t fill = 0)
    {
        int r = rows().appendBlank();
        rows().set(r, "dt", dt);
        rows().set(r, "amt", money(amt));
        rows().set(r, "isdltranid", id);
        rows().set(r, "filltranid", fill);
    }
    std::vector<std::string> amounts(IntSchedule& sc)
    {
        std::vector<std::string> out;
        for (int i : sc.shown())
            out.push_back(rows().get(i, "dt").toDate().toDmy() + " "
                          + rows().get(i, "amt").toDecimal().toString(2));
        return out;
    }
    const std::vector<ScriptedPrompter::Shown>& shown() { return fx.prompter.shown; }
};

}  // namespace vemora::deposits::test
