// A society for the member master: the seeded member heads 8 (class A) and 9 (class C) with
// their number series, a non-member head, the code-list items a member needs, a working
// date, and a clerk with the edit and delete rights.
#pragma once

#include "controls/KannadaText.h"
#include "forms/Workspace.h"
#include "library/NumberSeries.h"
#include "kanpad/transliterate.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

namespace vemora::member::test {

constexpr int64_t kHeadA = 8, kHeadC = 9, kNonMemberHead = 9501;
constexpr int64_t kCaste = 90001, kGroup = 90002, kOccupation = 90003;
constexpr int64_t kKota = 7001, kKotaPost = 7101, kUdupi = 7201;

inline void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

inline controls::Transliterate engine()
{
    return [](const std::string& roman) { return kanpad::transliterateTrimmed(roman); };
}

struct MemberFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    MemberFixture()
    {
        s.setGlobal("today", Date(2026, 6, 15));
        for (int64_t head : {kHeadA, kHeadC})
            s.year().execute("UPDATE acmast SET noid = ? WHERE accode = ?", {head, head});
        insert(s, "acmast", {{"accode", kNonMemberHead}, {"groupcode", 2}, {"type", 2},
                             {"aclevel", 2}, {"supergrp", 2}, {"mastergrp", 1501},
                             {"noid", kNonMemberHead}, {"account", "NON MEMBERS"}});
        item(kCaste, 101, 101, 0, "HINDU", "");
        item(kGroup, 105, 105, 0, "FARMERS", "");
        item(kOccupation, 1505, 1505, 0, "AGRICULTURE", "");
        item(90004, 205, 205, kKota, "KOTA", "\xa1\xa2");
        item(90005, 206, 206, kKotaPost, "KOTA POST", "\xa3");
        item(90006, 207, 207, kUdupi, "UDUPI", "\xa6\xa7");
    }
    void item(int64_t id, int64_t list, int64_t idgroup, int64_t ccode, const char* name,
              const char* kname)
    {
        insert(s, "allmast", {{"id", id}, {"type", 2}, {"mastergrp", list}, {"idgroup", idgroup},
                              {"ccode", ccode}, {"name", name}, {"kname", Bytes{kname}}});
    }
    // A stored member under a head, with every field the save checks ask for.
    void member(int64_t accode, int64_t head, const char* name, int64_t vcno,
                schema::Row more = {})
    {
        schema::Row r{{"accode", accode}, {"groupcode", head}, {"type", 3}, {"supergrp", 2},
                      {"name", name}, {"noid", head}, {"vcno", vcno},
                      {"account", NumberParts{"", vcno, ""}.text()}, {"sex", 120},
                      {"mcastid", kCaste},
                      {"mgroupid", kGroup}, {"bmrdate", Date(2026, 3, 1)}};
        for (const auto& [k, v] : more.items())
            r.set(k, v);
        insert(s, "acmast", r);
    }
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
};

}  // namespace vemora::member::test
