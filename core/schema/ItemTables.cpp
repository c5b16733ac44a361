// Items and their tax rates and rates by bill type, the item lines and terms of
// item bills, cheque books and stopped cheques, and the instruments in collection or clearing
// with the history of their actions. Amounts have 2 decimals, quantities and item rates 3.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// These helpers fix the size of each kind of number in one place; changing one changes every
// column declared with it.
FieldSpec amount() { return N(15, 2); }
// Shared by quantities and item rates, so a rate of 12.345 keeps its third decimal in `imaster`,
// `ratetran` and `itemtran` alike.
FieldSpec qty() { return N(15, 3); }
// Has no decimals. A code that occurs in several tables, such as `itcode`, gets the same size in
// each.
FieldSpec code() { return N(15); }
// Holds one digit and not just 0 or 1: `elink` in `itemtran` uses 7.
FieldSpec flag() { return N(1); }

// The fields of a terms line of an item bill (`billterm`) and of a bill type (`skterm`).
TableBuilder& termFields(TableBuilder& t)
{
    // Appends to the caller's builder and returns that same builder, so the caller can go on with
    // an index. A field added here appears in both tables.
    return t.f("accode", code()).f("account", C(60)).f("achead", code()).f("cachead", C(60))
        .f("acno", code()).f("cacno", C(60)).f("percent", N(7, 3)).f("amt", amount())
        .f("less", flag()).f("typeofterm", C(1)).f("addlessitem", flag());
}

}  // namespace

// Adds the tables to the catalogue one by one. Tables declared `versioned` here also have a key;
// several others have only indexes.
void declareItemTables(Catalogue& c)
{
    c.add(table("imaster")
              .f("itcode", code()).f("citcode", C(20)).f("itname", C(60)).f("kitname", K(60))
              .f("groupcode", code()).f("vatid", code()).f("salrate", qty())
              .f("purrate", qty()).f("qtyrequird", flag())
              .f("sacc", code()).f("sacno", code()).f("pacc", code()).f("pacno", code())
              .f("srtnac", code()).f("srtnacno", code()).f("prtnac", code())
              .f("prtnacno", code()).f("tsac", code()).f("tsacno", code())
              .f("tpac", code()).f("tpacno", code())
              .versioned()
              .key({"itcode"})
              .index("ITCODE", {"itcode"})
              .index("CITCODE", {"citcode"}));

    // `tax` has the same size as `taxrate` in `itemtran`, so a rate carried from one to the other
    // loses no digits.
    c.add(table("vatmast")
              .f("id", code()).f("tax", N(7, 3)).f("svtcode", code()).f("srvtcode", code())
              .f("pvtcode", code()).f("prvtcode", code())
              .versioned()
              .key({"id"}));

    // The index order suits finding the rates of one item and bill type by date; `id` comes last
    // and settles the order within a date, so entries 4 and 9 of the same day stay in that order.
    c.add(table("ratetran")
              .f("id", code()).f("itcode", code()).f("bltype", code()).f("dt", D())
              .f("rate", qty())
              .key({"id"})
              .index("ITBLDT", {"itcode", "bltype", "dt", "id"}));

    // Repeats four columns of `imaster` in the same sizes but declares no key. The index serves
    // listing one group by item name.
    c.add(table("itmast")
              .f("itcode", code()).f("citcode", C(20)).f("itname", C(60)).f("groupcode", code())
              .index("SPEED", {"groupcode", "itname"}));

    // A named builder is needed because `termFields` takes it by reference, and the table's own
    // link column has to be added before the shared ones.
    TableBuilder skterm = table("skterm");
    skterm.f("skid", code());
    termFields(skterm).index("SKID", {"skid"});
    c.add(skterm);

    // Item lines of item bills, with one mirror row ("H") per line of a stock transfer;
    // `elink` 7 marks the lines of a held bill, which move no stock.
    c.add(table("itemtran")
              .f("lp", code()).f("id", code()).f("itcode", code()).f("citcode", C(20))
              .f("itname", C(60)).f("qty", qty()).f("strqty", C(20)).f("rate", qty())
              .f("strrate", C(20)).f("differen", amount()).f("discount", amount())
              .f("amount", amount()).f("taxrate", N(7, 3)).f("adjcode", code())
              .f("td", amount()).f("cost", amount()).f("smanrate", qty())
              .f("smanamt", amount()).f("accode", code()).f("acno", code())
              .f("itemaccode", code()).f("tradeac", C(60)).f("length", N(10))
              .f("batch", C(20)).f("qtyper", qty()).f("qtypername", C(20)).f("mrk", C(1))
              .f("location", code()).f("dt", D()).f("vctype", N(3)).f("salespurch", N(3))
              .f("salesqty", qty()).f("purchqty", qty()).f("sdr", amount()).f("scr", amount())
              .f("elink", flag())
              .index("LP", {"lp", "id"})
              .index("ITCODEDT", {"itcode", "dt"}));

    // Built like `skterm`, but linked by `lp`, which `itemtran` carries and indexes as well.
    TableBuilder billterm = table("billterm");
    billterm.f("lp", code());
    termFields(billterm).index("LP", {"lp"});
    c.add(billterm);

    c.add(table("chkbk")
              .f("id", code()).f("achead", code()).f("acno", code()).f("prechbk", C(10))
              .f("chkbkno", code()).f("issdt", D()).f("stchkno", code()).f("nooflvs", N(5))
              .f("edchkno", code()).f("remarks", C(100))
              .index("ID", {"id"})
              .index("ACNO", {"acno"}));

    // The account leads the index, so it serves both a search for one cheque of an account and a
    // search for all entries of that account.
    c.add(table("stpment")
              .f("acno", code()).f("chkno", code()).f("ispment", flag())
              .index("ACNOCHKNO", {"acno", "chkno"}));

    c.add(table("ccmast")
              .f("ccmastid", code()).f("no", C(30)).f("vctype", N(3)).f("billtype", code())
              .f("draccode", code()).f("dracno", code()).f("craccode", code())
              .f("cracno", code()).f("amount", amount()).f("ccbaseid", code())
              .f("ccparid", code())
              .versioned()
              .key({"ccmastid"})
              .index("NO", {"no"}));

    // One `ccmastid` can have many rows here, so it is indexed and not a key. `slno` follows the
    // date in the index to order entries of the same day: 1 comes before 2.
    c.add(table("cctrack")
              .f("ccmastid", code()).f("ccbaseid", code()).f("ccparnid", code()).f("dt", D())
              .f("slno", N(5)).f("lp", code()).f("actionid", N(3)).f("ccin", flag())
              .f("ccout", flag()).f("returnid", code())
              .f("draccode", code()).f("drachead", code()).f("dracno", code())
              .f("craccode", code()).f("crachead", code()).f("cracno", code())
              .f("amt", amount()).f("comm", amount()).f("tax", amount())
              .f("postage", amount()).f("oc", amount()).f("netamt", amount())
              .f("realisdt", D()).f("rmpmodid", code()).f("ddpocqdt", D())
              .f("ddpocqno", C(30)).f("drawnon", C(60)).f("remark", C(100))
              .f("retreasn", C(255))
              .index("CCMASTID", {"ccmastid", "dt", "slno"})
              .index("LP", {"lp"})
              .index("RETURNID", {"returnid"}));

    c.add(table("ccstatus").f("ncode", N(3)).f("name", C(40)).key({"ncode"}));

    // `returnid` is the key here and an indexed column in `cctrack`, so the two can be matched
    // from either side. `reason` is as wide as `retreasn` there.
    c.add(table("ccreturn")
              .f("returnid", code()).f("dt", D()).f("reason", C(255)).f("ccmastid", code())
              .versioned()
              .key({"returnid"})
              .index("RETURNID", {"returnid"}));

    // `amount` has 3 decimals, unlike `famount` and `tamount`, so 0.125 fits; declaring it with
    // `amount()` would lose the last digit. The index gives the rows of one `prdmstid` in order of
    // `famount`.
    c.add(table("ccprdtrn")
              .f("prdmstid", N(3)).f("famount", amount()).f("tamount", amount())
              .f("finclude", flag()).f("tinclude", flag()).f("amount", N(15, 3))
              .index("PRDMSTID", {"prdmstid", "famount"}));
}

}  // namespace vemora::schema
