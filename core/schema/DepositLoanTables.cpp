// The terms of deposit and loan accounts and everything attached to them: renewals,
// interest schedules, rate amendments, limit schedules, sureties and securities, land, standing
// instructions, period slabs and agent collections. Amounts have 2 decimals, rates 3.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// These four helpers fix the size of every column declared through them, so a change to one
// reaches many tables at once.
FieldSpec amount() { return N(15, 2); }
// The third decimal keeps a rate such as 12.125 exact, which amount() would not.
FieldSpec rate() { return N(8, 3); }
// The same size as accode and the other ids of the account tables, so that values compare and copy
// without loss.
FieldSpec code() { return N(15); }
// A one-digit number, not the logical type L() that the user table has for its switches.
FieldSpec flag() { return N(1); }

// Sureties and boats carry the same fields (memtype 2 and 31).
Table partyRows(const char* name)
{
    // No key is declared, so an account may have several such rows. The name and address fields
    // are as long as those of acmast, so a party's details fit when copied; a field made longer
    // there must be made longer here too.
    return table(name)
        .f("accode", code()).f("memtype", N(3)).f("memhead", code()).f("memac", C(60))
        .f("mno", code()).f("account", C(60)).f("name", C(40)).f("pname", C(40))
        .f("add", C(30)).f("add1", C(30)).f("add2", C(50)).f("add3", C(50)).f("add4", C(50))
        .index("ACCODE", {"accode"});
}

}  // namespace

// Where accode is the key, as in deposit and loan, an account has at most one row. Where it is
// only indexed, as in most of the child tables, an account may have many, and code reading them
// must expect none, one or several.
void declareDepositLoanTables(Catalogue& c)
{
    // One row per deposit account, and one per deposit head with the product's defaults.
    c.add(table("deposit")
              .f("id", code()).f("accode", code()).f("acopndt", D()).f("intdt", D())
              .f("intrate", rate()).f("pnlint", rate()).f("intlamt", amount())
              .f("mntpay", amount()).f("prdy", N(4)).f("prdm", N(4)).f("prdd", N(5))
              .f("matdt", D()).f("matval", amount()).f("opcr", amount()).f("opintdt", D())
              .f("opintpaid", amount()).f("opintpaybl", amount()).f("opproduct", N(18, 2))
              .f("pfd", flag()).f("int2pr", flag()).f("chkisd", flag()).f("inscvd", flag())
              .f("citizen", flag()).f("staff", flag()).f("minor", flag()).f("isjoint", flag())
              .f("institution", flag()).f("pigclid", code()).f("inthd", code())
              .f("intacno", code()).f("intdnm", C(50)).f("transhead", code())
              .f("transacno", code()).f("openedby", code()).f("reniwalno", C(20))
              .f("sbtype", code()).f("sbgroupsex", code()).f("fldsprvsr", code())
              .f("remarks", M()).f("intprdyy", N(4)).f("intprdmm", N(4)).f("intprddd", N(5))
              .f("intdecimal", N(1)).f("prdtype", code()).f("inttype", code())
              .f("isdltranid", code()).f("intpd", N(4)).f("intpdid", code())
              .f("intcalpd", N(4)).f("intcalpdid", code()).f("period", N(5))
              .f("periodid", code()).f("newsys", flag()).f("intdisable", flag())
              .f("duedt", D())
              .key({"accode"})
              .index("ACCODE", {"accode"}));

    // The term and rate fields have the same types as in deposit, so values can pass between the
    // two unrounded. The ACCODE index adds the date, which gives the renewals of one account in
    // date order; two on the same day are not refused.
    c.add(table("drenewal")
              .f("id", code()).f("accode", code()).f("renewaldt", D()).f("amt", amount())
              .f("intrate", rate()).f("intdt", D()).f("prdy", N(4)).f("prdm", N(4))
              .f("prdd", N(5)).f("matdt", D()).f("matval", amount()).f("isdltranid", code())
              .f("intprdyy", N(4)).f("intprdmm", N(4)).f("intprddd", N(5))
              .f("intdecimal", N(1)).f("prdtype", code()).f("inttype", code())
              .index("ID", {"id"})
              .index("ACCODE", {"accode", "renewaldt"}));

    // In the index isdltranid comes before dt, so the rows are in date order within one
    // isdltranid, not over the whole account.
    c.add(table("intshdl")
              .f("accode", code()).f("dt", D()).f("amt", amount()).f("isdltranid", code())
              .f("filltranid", code())
              .index("ACCODE", {"accode", "isdltranid", "dt"}));

    // The heading row of an amendment; its lines in inttran carry the same intid, and there may be
    // several for one heading.
    c.add(table("intmast")
              .f("intid", code()).f("ref", C(15)).f("dt", D()).f("entrydt", D())
              .f("remarks", C(100)).f("type", N(1)).f("accode", code()).f("renewfrom", D())
              .f("renewto", D())
              .f("madeby", code()).f("madeat", C(19))  // who saved it last, and when
              .versioned()
              .key({"intid"})
              .index("INTID", {"intid"}));

    // ACTYPEDT keeps the lines of one account and type in date order, with id settling ties: of
    // two lines dated the same day, the one with the higher id comes last. The latest line up to a
    // given date can so be found without reading the others.
    c.add(table("inttran")
              .f("id", code()).f("intid", code()).f("accode", code()).f("intrate", rate())
              .f("dt", D()).f("type", N(1))
              .index("ID", {"id"})
              .index("INTID", {"intid"})
              .index("ACTYPEDT", {"accode", "type", "dt", "id"}));

    // One row per loan account, and one per loan head with the product's defaults and switches.
    c.add(table("loan")
              .f("id", code()).f("accode", code()).f("sancamt", amount()).f("sancdt", D())
              .f("issuedt", D()).f("intrate", rate()).f("pintrate", rate())
              .f("rintrate", rate()).f("uintrate", rate()).f("inttype", code())
              .f("emi", flag()).f("emiamt", amount()).f("lnterms", code()).f("lncatg", code())
              .f("shgtype", code()).f("groupsex", code()).f("purpose", M()).f("remarks", M())
              .f("arbdt", D()).f("arbno", C(30)).f("decreedt", D()).f("decreeno", C(30))
              .f("epdt", D()).f("epno", C(30)).f("opintupto", D()).f("inthd", code())
              .f("intacno", code()).f("dachead", code()).f("dacno", code())
              .f("cdlcqno", C(20)).f("cdlcqdt", D()).f("cdlcqamt", amount())
              .f("subamt", amount()).f("nood", flag()).f("odint", flag()).f("unused", flag())
              .f("rebate", flag()).f("minint", amount()).f("minintd", N(5))
              .f("singlersdl", flag()).f("lnprd", N(5)).f("lnprdid", code())
              .key({"accode"})
              .index("ACCODE", {"accode"}));

    // The legal-action dates (`arbdt`, `decreedt`, `epdt`) that a memo voucher set on a loan,
    // with what the loan held before: a voucher edited or deleted gives back what it set.
    c.add(table("lgldate")
              .f("lp", code()).f("accode", code()).f("field", C(10)).f("setdt", D())
              .f("prevdt", D())
              .key({"lp", "accode", "field"})
              .index("LP", {"lp"}));

    // Several rows may share one account and sancdt, each with its own amount and due date. The
    // index brings the rows of one sancdt together but does not order them by duedt.
    c.add(table("rshdlccl")
              .f("accode", code()).f("sancdt", D()).f("amt", amount()).f("duedt", D())
              .f("bmrno", C(15)).f("bmrdt", D())
              .index("ACCODE", {"accode", "sancdt"}));

    // Both tables come from one function, so a field added there appears in both.
    c.add(partyRows("surity"));
    c.add(partyRows("boatdet"));

    // The text "amount" is a column name here, while amount() beside it is the helper that gives
    // the type.
    c.add(table("cropdet")
              .f("accode", code()).f("memtype", N(3)).f("cropid", code())
              .f("ownfund", amount()).f("dccbank", amount()).f("amount", amount())
              .index("ACCODE", {"accode"}));

    c.add(table("nsc")
              .f("accode", code()).f("nscno", C(30)).f("nscvalue", amount()).f("duedt", D())
              .f("remarks", C(100))
              .index("ACCODE", {"accode"}));

    // tot_val and lst_val keep three decimals, so 10.125 stays whole; amount() would cut it to
    // two. The id is not a key, and one account may have several rows.
    c.add(table("gldloan")
              .f("id", code()).f("accode", code()).f("gl_detai", C(100)).f("golde", C(100))
              .f("goldk", K(100)).f("tot_val", N(12, 3)).f("lst_val", N(12, 3))
              .f("grm_val", amount()).f("rupees", amount()).f("caret", N(6, 2))
              .f("plotno", C(20)).f("yadhastu", C(50))
              .index("ACCODE", {"accode"}));

    // Indexed on both accode and acno, so a row can be found from either of the two accounts it
    // ties together.
    c.add(table("ccloan")
              .f("accode", code()).f("achead", code()).f("acno", code()).f("remarks", C(100))
              .index("ACCODE", {"accode"})
              .index("ACNO", {"acno"}));

    // Fields such as wet, dry and acre are text, not numbers: they sort as text, with "10" before
    // "9", and must be converted before they are added up. Only thirve, hvalue and value can be
    // summed as they stand.
    c.add(table("lndmast")
              .f("accode", code()).f("village", C(30)).f("thaluk", C(30)).f("dist", C(30))
              .f("sarveno", C(20)).f("hissa", C(20)).f("wet", C(15)).f("graden", C(15))
              .f("dry", C(15)).f("acre", C(15)).f("kisam", C(20)).f("thirve", amount())
              .f("east", C(50)).f("west", C(50)).f("north", C(50)).f("south", C(50))
              .f("hno", C(20)).f("hvalue", amount()).f("remarks", C(100)).f("value", amount())
              .index("ACCODE", {"accode"}));

    // The key is stdid; the LP index is not unique, so one lp may have several instructions.
    c.add(table("stdinst")
              .f("stdid", code()).f("lp", code()).f("source", code()).f("achead", code())
              .f("acno", code()).f("description", M()).f("fromdt", D()).f("todt", D())
              .f("intmonth", code()).f("intno", N(5)).f("pause", flag()).f("endofmth", flag())
              .versioned()
              .key({"stdid"})
              .index("STDID", {"stdid"})
              .index("LP", {"lp"}));

    // The PRDID index ends in id, so the slabs of one prdid come in the order of their ids, not of
    // their lengths. The nvalue field has the three decimals of rate() but more room.
    c.add(table("prdtran")
              .f("id", code()).f("prdid", code()).f("fy", N(4)).f("fm", N(4)).f("fd", N(5))
              .f("finclude", flag()).f("ty", N(4)).f("tm", N(4)).f("td", N(5))
              .f("tinclude", flag()).f("nvalue", N(15, 3)).f("isenable", flag())
              .key({"id"})
              .index("ID", {"id"})
              .index("PRDID", {"prdid", "id"}));

    c.add(table("prdmast").f("id", code()).f("name", C(50)).key({"id"}));

    // The table has acno but no accode, so a search by account must use acno; the index then gives
    // its rows in date order.
    c.add(table("pmctran")
              .f("lp", code()).f("acno", code()).f("dt", D()).f("pagentid", code())
              .f("dr", amount()).f("cr", amount()).f("pt", amount())
              .index("ACNODT", {"acno", "dt"}));

    // Neither a key nor an index is declared, so an account is not held to one row, and remarks is
    // a memo field, not the C(100) of several tables above.
    c.add(table("memo").f("id", code()).f("accode", code()).f("remarks", M()));
}

}  // namespace vemora::schema
