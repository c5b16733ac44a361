// A small master with a detail view and a one-row extension table, in a year database.
#pragma once

#include "forms/RecordToolbar.h"
#include "testkit/Fixture.h"

namespace vemora::forms::test {

inline schema::Table masterTable()
{
    // The master alone is versioned, so a clash over a detail or extension row shows through its
    // master's version.
    return schema::table("tmaster").f("code", schema::N(15)).f("name", schema::C(20))
        .f("vuserid", schema::N(15)).versioned().key({"code"});
}
inline schema::Table detailTable()
{
    // With no key declared, several rows may share a code and even be alike.
    return schema::table("tdetail").f("code", schema::N(15)).f("name", schema::C(20))
        .f("amt", schema::N(12, 2));
}
inline schema::Table extraTable()
{
    return schema::table("textra").f("code", schema::N(15)).f("note", schema::C(20))
        .key({"code"});
}

// Scripted screen hooks: a required name, and a record of what ran.
struct Hooks : ToolbarHooks {
    // Both pointers are filled in once the toolbar exists, because its constructor already takes
    // the hooks; they must be set before the first click, as addorsave dereferences them.
    RecordToolbar* bar = nullptr;
    Session* s = nullptr;
    std::vector<std::string> calls;
    std::string focused;
    void addorsave(const std::string& phase) override
    {
        calls.push_back(phase + (bar->editmode() ? ":edit" : ":browse"));
        // One button starts an add and saves it, so the name is checked only when already editing.
        // The click that starts an add logs "ADDORSAVEBEFORE:browse" and passes, although no name
        // is typed yet.
        if (phase == "ADDORSAVEBEFORE" && bar->editmode()
            && bar->master().get("name").toText().empty()) {
            s->msgbox("Name is empty");
            focused = "name";
            bar->mdodefaultok = false;
        }
    }
    void focusField(const std::string& f) override { focused = f; }
};

struct FormFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    schema::Table m = masterTable(), d = detailTable(), x = extraTable();
    // Member order matters: ws needs s, which needs fx, and bar comes last so that it is destroyed
    // before the workspace and hooks it was built on.
    Workspace ws{s};
    Hooks hooks;
    std::unique_ptr<RecordToolbar> bar;

    FormFixture()
    {
        schema::createOrUpgrade(s.year(), {&m, &d, &x});
        ws.open("emaster", m);
        ws.open("vdetail", d);
        ws.open("eextra", x);
        ToolbarConfig c;
        c.masterAlias = "emaster";
        c.keyField = "code";
        // A detail row counts only when its name is filled: of two typed rows, one unnamed, a
        // single row is stored.
        c.children = {{"vdetail", true, "name", ""}, {"eextra", false, "", ""}};
        bar = std::make_unique<RecordToolbar>(ws, c, hooks);
        hooks.bar = bar.get();
        hooks.s = &s;
        bar->Init();
    }
    int64_t count(const char* table)
    {
        return s.year().scalar(std::string("SELECT count(*) FROM ") + table).toInt();
    }
};

// A second clerk's screen over the same tables, in a run of his own.
struct Clerk {
    // Declared ahead of the session, which is built on it and must not outlive it.
    ScriptedPrompter prompter;
    std::unique_ptr<Session> s;
    std::unique_ptr<Workspace> ws;
    Hooks hooks;
    std::unique_ptr<RecordToolbar> bar;

    explicit Clerk(FormFixture& f) : s(f.fx.newSession(prompter))
    {
        ws = std::make_unique<Workspace>(*s);
        ws->open("emaster", f.m);
        ws->open("vdetail", f.d);
        ws->open("eextra", f.x);
        bar = std::make_unique<RecordToolbar>(*ws, f.bar->config(), hooks);
        hooks.bar = bar.get();
        hooks.s = s.get();
        bar->Init();
    }
    // The latest message shown to this clerk, or empty text if there was none; the fixture's own
    // messages go to another prompter.
    std::string said() const { return prompter.shown.empty() ? "" : prompter.shown.back().text; }
};

}  // namespace vemora::forms::test
