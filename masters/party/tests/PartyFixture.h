// A small society for the party block: a member head and a deposit head with a few parties,
// the place lists, and a caller screen (an OurForm with its own workspace holding Eacmast,
// Ekacmast, vnominee and vland, and a record toolbar) as the masters set one up.
#pragma once

#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QVBoxLayout>

namespace vemora::party::test {

constexpr int64_t kMemberHead = 9001, kDepositHead = 9002;
constexpr int64_t kMember = 9101, kOtherMember = 9102, kDeposit = 9103, kLinked = 9104;
constexpr int64_t kKota = 7001, kPostKota = 7101, kPostSaligrama = 7102, kTalukUdupi = 7201;

inline void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

inline void item(Session& s, int64_t id, int64_t list, int64_t ccode, const char* name,
                 const char* kname, int64_t idgroup = 0)
{
    insert(s, "allmast",
           {{"id", id}, {"type", 2}, {"mastergrp", list}, {"idgroup", idgroup},
            {"ccode", ccode}, {"name", name}, {"kname", Bytes{kname}}});
}

// The caller screen of the dialogs.
class Caller : public widgets::OurForm {
public:
    explicit Caller(Session& s) : OurForm(s), box(new QVBoxLayout(this))
    {
        auto& ws = workspace();
        ws.open("eacmast", "acmast");
        ws.open("ekacmast", "kacmast");
        ws.open("vnominee", "nominee");
        ws.open("vland", "lndmast");
        forms::ToolbarConfig c;
        c.masterAlias = "eacmast";
        c.keyField = "accode";
        c.masterTerms = {{"groupcode", kDepositHead}};
        c.children = {{"ekacmast", false, "", ""},
                      {"vnominee", true, "name", ""},
                      {"vland", true, "sarveno", ""}};
        btns = new widgets::TxtBtns(*this, c, this);
        box->addWidget(btns);
    }
    // Hidden first, so that a box leaving the focus still finds its buffer.
    ~Caller() override { hide(); }
    void start()
    {
        btns->Init();
        show();
        QApplication::setActiveWindow(this);
    }
    // A new account under the deposit head, as the masters begin one.
    void startAdd()
    {
        btns->add();
        buffer("eacmast").set("groupcode", kDepositHead);
        buffer("eacmast").set("type", 3);
    }
    void save() { btns->add(); }
    void revert() { btns->edit(); }
    forms::EditBuffer& buffer(const char* alias) { return workspace().buffer(alias); }

    QVBoxLayout* box;
    widgets::TxtBtns* btns;
};

struct PartyFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    PartyFixture()
    {
        insert(s, "acmast", {{"accode", kMemberHead}, {"type", 2}, {"supergrp", 2},
                             {"mastergrp", 3}, {"account", "MEMBERS"}, {"pfix", "M"}});
        insert(s, "acmast", {{"accode", kDepositHead}, {"type", 2}, {"supergrp", 50},
                             {"mastergrp", 51}, {"account", "SAVINGS"}, {"pfix", "SB"}});
        item(s, 80001, 205, kKota, "KOTA", "\xa1\xa2");
        item(s, 80002, 206, kPostKota, "KOTA POST", "\xa3\xa4");
        item(s, 80003, 206, kPostSaligrama, "SALIGRAMA", "\xa5");
        item(s, 80004, 207, kTalukUdupi, "UDUPI", "\xa6\xa7");
        item(s, 80005, 129, 0, "SON", "");
        item(s, 80006, 129, 0, "DAUGHTER", "");
    }
    // A party under a head; the block's other fields take the given values.
    void party(int64_t accode, int64_t head, const char* name, schema::Row more = {})
    {
        schema::Row r{{"accode", accode}, {"groupcode", head}, {"type", 3}, {"name", name},
                      {"account", std::to_string(accode)}};
        for (const auto& [k, v] : more.items())
            r.set(k, v);
        insert(s, "acmast", r);
    }
    int64_t count(const char* table, int64_t accode)
    {
        return s.year()
            .scalar(std::string("SELECT count(*) FROM ") + table + " WHERE accode = ?",
                    {accode})
            .toInt();
    }
};

}  // namespace vemora::party::test
