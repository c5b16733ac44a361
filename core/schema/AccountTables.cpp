// The account register and the parties. One tree of groups, heads and individual
// accounts in `acmast` with the party block, its Kannada twin `kacmast`, the head pick lists and
// features of `popmast`, and the child tables of a party record.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// The party block's address lines, as `acmast`, `parntadd`, `addmember` and `surity` keep them.
TableBuilder& address(TableBuilder& t)
{
    return t.f("add", C(30)).f("add1", C(30)).f("add2", C(50)).f("add3", C(50)).f("add4", C(50));
}

}  // namespace

void declareAccountTables(Catalogue& c)
{
    // One row per group (type 1), head (2), individual account (3) and master group (4).
    TableBuilder acmast = table("acmast");
    acmast.f("accode", N(15)).f("groupcode", N(15)).f("type", N(1)).f("aclevel", N(3))
        .f("mastergrp", N(15)).f("supergrp", N(15)).f("printorder", N(5))
        .f("account", C(60)).f("pfix", C(15)).f("vcno", N(15)).f("sfix", C(15))
        .f("noid", N(15)).f("caccode", C(30)).f("accountk", K(60))
        .f("hassubac", N(1)).f("linksub", N(1)).f("balsheet", N(1)).f("drcr", N(1))
        .f("f2auto4dr", N(1)).f("f2auto4cr", N(1))
        // the party block of an individual account
        .f("salutid", N(15)).f("name", C(40)).f("prelation", N(15)).f("pname", C(40))
        .f("houseno", C(15));
    address(acmast)
        .f("add5", C(30)).f("vcode", N(15)).f("pcode", N(15)).f("tcode", N(15))
        .f("phone", C(15)).f("mobile", C(15)).f("email", C(30)).f("sex", N(15))
        .f("dob", D()).f("age", N(3)).f("mcastid", N(15)).f("mcastname", C(15))
        .f("mgroupid", N(15)).f("mgroupname", C(30)).f("ocuptionid", N(15))
        .f("ocupation", C(50)).f("clscode", N(15)).f("operate", N(15)).f("lnsource", N(15))
        .f("purposeid", N(15)).f("bmrno", C(15)).f("bmrdate", D()).f("appldt", D())
        .f("entrydt", D()).f("location", N(15)).f("paycmpid", N(15)).f("paydispid", N(15))
        .f("memhead", N(15)).f("mno", N(15)).f("expand", N(1)).f("source", N(15))
        .f("outstand", N(15)).f("userid", N(15)).f("vuserid", N(15))
        .f("cllp", N(15)).f("cldt", D())
        .versioned()
        .key({"accode"})
        .index("ACCODE", {"accode"})
        .index("GROUPCODE", {"groupcode"})
        .index("ACCOUNT", {"account"})
        .index("VCODE", {"vcode"})
        .index("PCODE", {"pcode"})
        // two accounts of one head never share a number
        .index("GRPANDAC", {"groupcode", "account"}, true)
        .index("GRPANDNM", {"groupcode", "name"})
        .index("NOIDANDAC", {"noid", "account"})
        // the highest number of a series and prefix, and a number's owner in its series
        .index("NOIDPFIXVC", {"noid", "pfix", "vcno"})
        .index("NOIDVCNO", {"noid", "vcno"});
    c.add(acmast);

    // An individual account always carries its head's master group and supergroup.
    c.add(Inherit{"acmast", {"type", "=", 3}, "groupcode", "accode", {"mastergrp", "supergrp"}});

    // The Kannada twin: the Roman-letter copies as typed and the Kannada text made from them.
    c.add(table("kacmast")
              .f("id", N(15)).f("accode", N(15))
              .f("name", C(50)).f("pname", C(50)).f("houseno", C(15))
              .f("add", C(50)).f("add1", C(50)).f("add2", C(50)).f("add3", C(50))
              .f("add4", C(50)).f("add5", C(50))
              .f("kname", K(50)).f("kpname", K(50)).f("khouseno", K(15)).f("kadd", K(30))
              .f("kadd1", K(50)).f("kadd2", K(50)).f("kadd3", K(50)).f("kadd4", K(50))
              .f("kadd5", K(30))
              .f("vcode", N(15)).f("pcode", N(15)).f("tcode", N(15)).f("ignrothrdue", N(1))
              .key({"accode"})
              .index("ACCODE", {"accode"}));

    // Pick-list rows (by popid) and feature rows (groupcode = feature, accode = head).
    c.add(table("popmast")
              .f("popid", N(15)).f("exp_in", M()).f("exp_out", M()).f("filterstring", M())
              .f("groupcode", N(15)).f("accode", N(15)).f("nvalue", N(18, 3))
              .index("POPID", {"popid"})
              .index("FEATURE", {"groupcode", "accode"}));

    c.add(table("sharemast")
              .f("accode", N(15)).f("opcr", N(15, 2)).f("opdiv", N(15, 2))
              .f("ocupadd", C(250)).f("remarks", C(100)).f("shrdmdamt", N(15, 2))
              .key({"accode"})
              .index("ACCODE", {"accode"}));

    TableBuilder parntadd = table("parntadd");
    parntadd.f("accode", N(15)).f("name", C(40)).f("houseno", C(15));
    address(parntadd).f("add5", C(30)).key({"accode"}).index("ACCODE", {"accode"});
    c.add(parntadd);

    c.add(table("photos")
              .f("accode", N(15)).f("photo", G()).f("photname", C(250)).f("signptr", G())
              .f("sign", C(250))
              .key({"accode"})
              .index("ACCODE", {"accode"}));

    // Joint members; the member's number, head name and address are copied when chosen.
    TableBuilder addmember = table("addmember");
    addmember.f("accode", N(15)).f("memhead", N(15)).f("memac", C(60)).f("mno", N(15))
        .f("account", C(60)).f("name", C(40)).f("pname", C(40));
    address(addmember).f("add5", C(30)).index("ACCODE", {"accode"});
    c.add(addmember);

    c.add(table("nominee")
              .f("accode", N(15)).f("name", C(40)).f("namee", C(50)).f("namek", K(50))
              .f("relationid", N(15)).f("relation", C(30)).f("add", C(100))
              .index("ACCODE", {"accode"}));

    c.add(table("paycmp").f("paycmpid", N(15)).f("name", C(60)).key({"paycmpid"}));
    c.add(table("paydisp")
              .f("paydspid", N(15)).f("paycmpid", N(15)).f("name", C(60))
              .key({"paydspid"})
              .index("PAYCMPID", {"paycmpid"}));
    c.add(table("paydmd")
              .f("paydmdid", N(15)).f("dt", D()).f("paycmpid", N(15)).f("paydspid", N(15))
              .f("remarks", C(100))
              .versioned()
              .key({"paydmdid"}));
    c.add(table("paydmdet")
              .f("paydmdid", N(15)).f("mno", N(15)).f("memhead", N(15)).f("accode", N(15))
              .f("achead", N(15)).f("acno", N(15)).f("dr", N(15, 2))
              .index("PAYDMDID", {"paydmdid"}));
}

}  // namespace vemora::schema
