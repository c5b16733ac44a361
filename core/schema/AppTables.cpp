// Tables of the application folder (company list and users), the company folder (id
// counters) and the year's settings.
#include "schema/Declarations.h"

namespace vemora::schema {

void declareFoundationTables(Catalogue& c)
{
    c.add(table("company", Home::App)
              .f("cmpcode", N(5)).f("cmpname", C(60)).f("shortadd", C(60))
              .f("add1", C(60)).f("add2", C(60)).f("add3", C(60)).f("add4", C(60))
              .f("phone", C(30)).f("phone1", C(30)).f("fax", C(30)).f("email", C(60))
              .f("cstno", C(30)).f("kstno", C(30)).f("jurd", C(40))
              .f("copath", C(250)).f("yrpath", C(250)).f("photo", C(250))
              .f("yearstart", D()).f("yearend", D()).f("bookbfrm", D()).f("post", C(40))
              // the society's branch code, which a restore started for a branch checks
              .f("branch", C(10))
              // the order in which the companies were added (the list's record order)
              .f("addorder", N(10))
              .key({"cmpcode"})
              .index("CMPCODE", {"cmpcode"}));

    // Users and their rights; the password is kept only as a one-way hash.
    c.add(table("user", Home::App)
              .f("userid", N(5)).f("username", C(30)).f("pwhash", C(200))
              .f("dalowedit", L()).f("dalowdel", L()).f("drestrictpic", L())
              .f("dalowauth", L()).f("dalowdis", L()).f("dlock", L())
              .key({"userid"})
              .index("USERNAME", {"username"}, true));

    // `upkept`: the key_code the last start-up upkeep left, so that the upkeep raises only
    // the counters that handed out ids since.
    c.add(table("control", Home::Company)
              .f("key_name", C(30)).f("key_code", N(15)).f("upkept", N(15))
              .key({"key_name"})
              .index("KEY_NAME", {"key_name"}));

    c.add(table("depoctrl", Home::Year)
              .f("id", N(6)).f("vtype", C(1)).f("nvalue", N(18, 2)).f("cvalue", C(100))
              .f("dvalue", D()).f("variable", C(20)).f("descr", C(120))
              .key({"id"})
              .index("ID", {"id"}));
}

}  // namespace vemora::schema
