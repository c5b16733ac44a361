// The small code lists (`allmast`), the voucher kinds, bill types, branches and
// line sides (`skmast`), the owners of voucher source codes (`source`), the report catalogue
// (`rsource`, beside the company list), `coumast`; and the number series (`nomast`).
#include "schema/Declarations.h"

namespace vemora::schema {

void declareCodeTables(Catalogue& c)
{
    // Both MASTCCODE and MASTNAME start with mastergrp, so they serve a search within one group.
    // Neither is declared unique: only id tells two rows apart.
    c.add(table("allmast")
              .f("id", N(15)).f("type", N(1)).f("idgroup", N(15)).f("mastergrp", N(15))
              .f("ccode", N(15)).f("name", C(50)).f("kname", K(50)).f("ename", C(50))
              .f("mccast", N(1))
              .versioned()
              .key({"id"})
              .index("ID", {"id"})
              .index("MASTCCODE", {"mastergrp", "ccode"})
              .index("MASTNAME", {"mastergrp", "name"}));

    // The index named MASTERGRP starts with type, so a search needs the type as well to use it
    // fully.
    c.add(table("skmast")
              .f("skid", N(15)).f("type", N(1)).f("mastergrp", N(15)).f("name", C(50))
              .f("kname", K(50)).f("ename", C(50)).f("abrv", C(10)).f("noid", N(15))
              .f("salaccode", N(15)).f("accode", N(15)).f("link", N(15)).f("location", N(15))
              .f("repname", C(40)).f("manuno", N(1)).f("acpost", N(1)).f("acposttype", N(1))
              .f("itemacpost", N(1)).f("fixdrate", N(1)).f("roundoff", N(15, 2))
              .f("lockaprint", N(1)).f("vfuserid", N(15)).f("subbegindt", D())
              .versioned()
              .key({"skid"})
              .index("SKID", {"skid"})
              .index("MASTERGRP", {"type", "mastergrp"}));

    // The code itself is the key, so a source has one row and one groupcode.
    c.add(table("source")
              .f("source", N(15)).f("fname", C(40)).f("parameter", C(100)).f("groupcode", N(15))
              .key({"source"})
              .index("SOURCE", {"source"}));

    // The one table here placed in Home::App; the others take the default home of table().
    c.add(table("rsource", Home::App)
              .f("repcode", C(15)).f("rtitle", C(100)).f("rpname", C(40)).f("prgname", C(40))
              .key({"repcode"})
              .index("REPCODE", {"repcode"}));

    c.add(table("coumast")
              .f("destid", N(15)).f("pname", C(60))
              .key({"destid"})
              .index("DESTID", {"destid"}));

    // One row per series. The prefix, number and suffix have the same sizes as pfix, vcno and sfix
    // in acmast; change them together, or a number made here may not fit there.
    c.add(table("nomast")
              .f("noid", N(15)).f("cpfix", C(15)).f("vcno", N(15)).f("csfix", C(15))
              .key({"noid"})
              .index("NOID", {"noid"}));
}

}  // namespace vemora::schema
