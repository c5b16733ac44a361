// Vouchers (`billmast` headers, `voucher` lines, `nar`, `billadd`, `vorem`), the
// balance rows `mwise` that follow the posted lines by the balance rule (kept by
// the database: see docs/balances.md), and the stock rows `mitwise` that follow the
// stored item lines the same way (docs/stock.md).
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// The fields that a balance row takes from its voucher line (rules 2 and 3).
std::vector<Take> rowOf(Take account, Take head)
{
    return {account, head,
            {"dt", "dt"},
            {"cr", "cr"},
            {"dr", "dr"},
            {"location", "location"},
            {"subbranch", "subbranch"}};
}

}  // namespace

void declareVoucherTables(Catalogue& c)
{
    c.add(table("billmast")
              .f("lp", N(15)).f("dt", D()).f("vctype", N(3)).f("billtype", N(15))
              .f("no", C(45)).f("pfix", C(15)).f("vcno", N(15)).f("sfix", C(15))
              .f("noid", N(15)).f("source", N(15)).f("elink", N(1))
              .f("accode", N(15)).f("achead", N(15)).f("acno", N(15))
              .f("totdebit", N(15, 2)).f("totcredit", N(15, 2)).f("naration", C(100))
              .f("userid", N(15)).f("vuserid", N(15)).f("aclp", N(15))
              .f("location", N(15)).f("subbranch", N(15)).f("clscode", N(15))
              .f("opbal", N(1)).f("opaccode", N(15)).f("desccode", N(15))
              // fields of particular sources
              .f("bal", N(15, 2)).f("todt", D()).f("fromdt", D()).f("ck1", N(1)).f("od", N(1))
              .f("objid", N(15)).f("roundof", N(15, 2)).f("toloc", N(15))
              .f("partybill", C(30)).f("pbilldt", D())
              .f("itmamt", N(15, 2)).f("termtot", N(15, 2)).f("totvat", N(15, 2))
              .f("amtandvat", N(15, 2)).f("netamt", N(15, 2))
              .versioned()
              .key({"lp"})
              .index("LP", {"lp"})
              .index("SOURCE", {"source"})
              .index("NOVCBIL", {"no", "vctype", "billtype"})
              .index("NOIDPFIXDT", {"noid", "pfix", "dt"})
              .index("ACNOOPBAL", {"acno", "opbal"})
              .index("ACANDOP", {"acno", "opbal"})
              .index("DTACLP", {"dt", "aclp", "lp"})
              // the highest number of a series and prefix in a year, a number's owner (with
              // its date, so that the check of a year's number reads the index alone)
              .index("NOIDPFIXVC", {"noid", "pfix", "vcno", "dt"})
              .index("NOIDVCNODT", {"noid", "vcno", "dt"}));

    // The lines; `id` orders the lines of one voucher, so (lp, id) names a line.
    c.add(table("voucher")
              .f("lp", N(15)).f("id", N(15)).f("dt", D()).f("vctype", N(3)).f("no", C(45))
              .f("accode", N(15)).f("achead", N(15)).f("acno", N(15))
              .f("dr", N(15, 2)).f("cr", N(15, 2)).f("prefix", N(15)).f("elink", N(1))
              .f("remarks", C(100)).f("kremarks", K(100)).f("chkno", N(15)).f("intdt", D())
              .f("roundints", N(15, 2)).f("vrbtdue", N(15, 2)).f("vrbtadj", N(15, 2))
              .f("desccode", N(15)).f("objid", N(5)).f("opbal", N(1))
              .f("location", N(15)).f("subbranch", N(15)).f("ck1", N(1)).f("ck2", N(1))
              .f("hide", N(1))
              // kept with the line for the voucher screens
              .f("percent", N(7, 3)).f("ptprefix", N(1)).f("rowno", N(5)).f("afillid", N(15))
              .f("pt", N(1))
              // carried to the ledgers; nothing sets or tests them
              .f("single", N(1)).f("cashorbank", N(1)).f("mrk", C(1)).f("entrymrk", C(1))
              .f("ismemo", N(1)).f("recno", N(15)).f("two", N(1)).f("twins", N(1))
              .f("twinno", N(15)).f("erased", N(1)).f("canceled", N(1)).f("printord", N(5))
              .f("popid", N(15)).f("descno", N(15))
              .key({"lp", "id"})
              .index("LP", {"lp"})
              .index("ACCODEDT", {"accode", "dt"})
              // a sub-account's lines in date and voucher order, with what the interest and
              // dues engine reads of them, so that it reads the index alone
              .index("ACNODTLINE", {"acno", "dt", "lp", "id", "elink", "accode", "dr", "cr",
                                    "roundints", "vrbtdue", "vrbtadj", "intdt"}));

    c.add(table("nar")
              .f("lp", N(15)).f("naration", M()).f("knaration", K(0)).f("enaration", M())
              .f("rem", M())
              .key({"lp"})
              .index("LP", {"lp"}));

    c.add(table("billadd")
              .f("lp", N(15)).f("name", C(60)).f("billno", C(30)).f("billdt", D())
              .f("add3", C(30)).f("pname", C(60)).f("area", C(100)).f("accode", N(15))
              .f("saccode", N(15)).f("forwid", N(15))
              .key({"lp"})
              .index("LP", {"lp"}));

    c.add(table("vorem")
              .f("lp", N(15)).f("achead", N(15)).f("acno", N(15)).f("fillstatus", C(254))
              .f("rem", M())
              .index("LP", {"lp"}));

    // Balance rows: one head row and, with a sub-account, one sub-account row per posted line,
    // named by the line's (lp, id). The two indexes cover every balance read.
    c.add(table("mwise")
              .f("lp", N(15)).f("lineid", N(15)).f("accode", N(15)).f("desccode", N(15))
              .f("dt", D()).f("cr", N(15, 2)).f("dr", N(15, 2)).f("location", N(15))
              .f("subbranch", N(15))
              .key({"lp", "lineid", "accode", "desccode"})
              .index("ACDESCDT", {"accode", "desccode", "dt", "cr", "dr"})
              .index("DESCACDT", {"desccode", "accode", "dt", "cr", "dr"}));

    // The balance rule; curwise is a view of the same rows.
    c.add(Follow{"mwise",
                 "voucher",
                 {{"lp", "lp"}, {"id", "lineid"}},
                 // a line without a head posted posts nothing
                 {{"head row",
                   {{"elink", "=", 0}, {"accode", "<>", 0}},
                   rowOf({"accode", "accode"}, {"desccode", "", 0})},
                  {"sub-account row",
                   {{"elink", "=", 0}, {"accode", "<>", 0}, {"acno", "<>", 0}},
                   rowOf({"accode", "acno"}, {"desccode", "accode"})}},
                 "The balance rows follow the posted voucher lines and cannot be written "
                 "directly: save the voucher lines instead."});

    // Stock rows: one per stored item line that is not held, named by the bill and the
    // line's row id, kept by the stock rule below as the balance rows are (docs/stock.md).
    c.add(table("mitwise")
              .f("lp", N(15)).f("lineid", N(15))
              .f("itcode", N(15)).f("dt", D()).f("purchqty", N(15, 3)).f("salesqty", N(15, 3))
              .f("sdr", N(15, 2)).f("scr", N(15, 2)).f("location", N(15))
              .index("LINE", {"lp", "lineid"})
              .index("ITCODEDT", {"itcode", "dt"}));

    // The stock rule: the item lines of a held bill (`elink` 7) move no stock.
    c.add(Follow{"mitwise",
                 "itemtran",
                 {{"lp", "lp"}, {kRowId, "lineid"}},
                 {{"stock row",
                   {{"elink", "<>", 7}},
                   {{"itcode", "itcode"},
                    {"dt", "dt"},
                    {"purchqty", "purchqty"},
                    {"salesqty", "salesqty"},
                    {"sdr", "sdr"},
                    {"scr", "scr"},
                    {"location", "location"}}}},
                 "The stock rows follow the stored item lines and cannot be written "
                 "directly: save the item bill instead."});
}

}  // namespace vemora::schema
