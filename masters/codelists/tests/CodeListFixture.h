// A year with a few code-list items, and a stand-in transliterator ("K" before the text).
#pragma once

#include "schema/Record.h"
#include "testkit/Fixture.h"

namespace vemora::codelists::test {

// Predictable output for assertions: "halli" gives "Khalli", and empty text stays empty.
inline std::string fakeKannada(const std::string& roman)
{
    return roman.empty() ? std::string() : "K" + roman;
}

struct CodeListFixture {
    testkit::CompanyFixture fx;
    // Refers into `fx`, so it must be declared after it.
    Session& s = *fx.session;

    // `ccode` is set equal to `id`, so tests can open an entry by either with the same number.
    void item(int64_t id, int type, int64_t idgroup, int64_t mastergrp, const char* name,
              Bytes kname = {})
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table("allmast"),
                          {{"id", id}, {"type", type}, {"idgroup", idgroup},
                           {"mastergrp", mastergrp}, {"ccode", id}, {"name", name},
                           {"kname", kname}});
    }
    // The number the next draw will hand out, not the last one used.
    int64_t counter()
    {
        return s.control()
            .scalar("SELECT key_code FROM control WHERE key_name = ?", {Value("ALLMAST")})
            .toInt();
    }
    int64_t items(int64_t list, const char* name)
    {
        return s.year()
            .scalar("SELECT count(*) FROM allmast WHERE idgroup = ? AND name = ?",
                    {list, Value(name)})
            .toInt();
    }
};

}  // namespace vemora::codelists::test
