// The views and the current-balance rows `curwise`. Each is
// a SELECT with named parameters; a child view names its base table and the field each
// parameter fills, so that its rows can be saved with their master. See docs/views.md.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

// The rows of one account (or voucher) of a child table, as the master screens edit them.
View childRows(const char* name, const char* base, const char* link, const char* order)
{
    // `link` is both the filter and the field that paramcode fills in a saved row. For example
    // vnominee becomes SELECT * FROM nominee WHERE accode = :paramcode ORDER BY name. The
    // arguments are joined into the SQL as they stand, so they must be names from the
    // declarations, not input.
    return view(name)
        .params({"paramcode"})
        .base(base)
        .link("paramcode", link)
        .select(std::string("SELECT * FROM ") + base + " WHERE " + link + " = :paramcode ORDER BY "
                + order);
}

void accountViews(Catalogue& c)
{
    // g is the group row of the same table, and the left join keeps a head whose groupcode finds
    // no row, with a null grphead.
    c.add(view("aclist")
              .typedBy({"acmast"})
              .f("grphead", C(60))
              .select("SELECT a.accode, a.account, a.caccode, a.accountk, g.account AS grphead, "
                      "a.hassubac FROM acmast a LEFT JOIN acmast g ON g.accode = a.groupcode "
                      "WHERE a.type = 2"));
    // The same heads narrowed to those with a non-zero hassubac. Neither list has an ORDER BY, so
    // their row order is not fixed.
    c.add(view("haslist")
              .typedBy({"acmast"})
              .select("SELECT accode, account, caccode, hassubac FROM acmast "
                      "WHERE type = 2 AND hassubac <> 0"));
    c.add(childRows("vaddmember", "addmember", "accode", "name"));
    c.add(childRows("vnominee", "nominee", "accode", "name"));
}

// The names after a colon in a SELECT must be exactly those given to params; tst_declarations
// compares the two sets. Several of the views turn on elink: the balance rule posts lines with
// elink 0 alone, so the lines with 1 or 3 listed here have no rows in mwise. In principle, a
// voucher crediting 500 to :acparamcode and 40 to 606 gives one row with principle 500, firstbal
// 40 and secbal 0.
void voucherViews(Catalogue& c)
{
    // Selects every field of mwise without a filter. It has no parameters, so it exists in the
    // database as a view that SQL can name.
    c.add(view("curwise")
              .typedBy({"mwise"})
              .select("SELECT lp, lineid, accode, desccode, dt, cr, dr, location, subbranch "
                      "FROM mwise"));
    // Each line of the voucher with the names behind its codes: h is its head, s its sub-account,
    // sh its achead. The tests for 0 stand in the ON clauses, because in WHERE they would drop the
    // lines without a sub-account. A line with acno and achead both 5101 shows * as cacno; with
    // acno 0, cacno and name are null. The BY and TO of cprefix repeat the names of skmast rows
    // 211 and 212, so they must change together.
    c.add(view("vvoucher")
              .params({"paramcode"})
              .base("voucher")
              .link("paramcode", "lp")
              .f("account", C(60)).f("cachead", C(15)).f("cacno", C(60)).f("name", C(40))
              .f("cprefix", C(2))
              .select("SELECT v.*, h.account AS account, sh.pfix AS cachead, "
                      "CASE WHEN v.acno <> 0 AND v.acno = v.achead THEN '*' "
                      "ELSE s.account END AS cacno, s.name AS name, "
                      "CASE v.prefix WHEN 211 THEN 'BY' WHEN 212 THEN 'TO' ELSE '' END "
                      "AS cprefix FROM voucher v "
                      "LEFT JOIN acmast h ON h.accode = v.accode "
                      "LEFT JOIN acmast s ON s.accode = v.acno AND v.acno <> 0 "
                      "LEFT JOIN acmast sh ON sh.accode = v.achead AND v.achead <> 0 "
                      "WHERE v.lp = :paramcode ORDER BY v.id"));
    c.add(childRows("vvorem", "vorem", "lp", "achead, acno"));
    // The elink 3 lines of one sub-account over all its vouchers, hence lp in the order. The link
    // is acno, so a row saved through this view takes the parameter as its sub-account, while
    // vrepaylp fills lp.
    c.add(view("vrepayac")
              .params({"paramcode"})
              .base("voucher")
              .link("paramcode", "acno")
              .select("SELECT * FROM voucher WHERE acno = :paramcode AND elink = 3 "
                      "ORDER BY dt, lp, id"));
    c.add(view("vrepaylp")
              .params({"paramcode"})
              .base("voucher")
              .link("paramcode", "lp")
              .select("SELECT * FROM voucher WHERE lp = :paramcode AND elink = 3 ORDER BY dt, id"));
    c.add(view("vflatint")
              .params({"paramcode"})
              .base("voucher")
              .link("paramcode", "lp")
              .select("SELECT * FROM voucher WHERE lp = :paramcode AND elink = 1 "
                      "AND vctype = 102 ORDER BY dt, id"));
    // Leaves out the lines that vrepaylp lists, so the two views never show the same line of a
    // voucher. The left join keeps a line whose accode has no account row.
    c.add(view("voptran")
              .params({"paramcode"})
              .base("voucher")
              .link("paramcode", "lp")
              .f("account", C(60))
              .select("SELECT v.*, h.account AS account FROM voucher v "
                      "LEFT JOIN acmast h ON h.accode = v.accode "
                      "WHERE v.lp = :paramcode AND v.elink <> 3 ORDER BY v.id"));
    // Disbursements: posted debits to the account under its loan head.
    c.add(view("vldisp")
              .params({"paramcode", "paramcode1"})
              .typedBy({"voucher"})
              .select("SELECT dt, dr, cr, lp, id FROM voucher WHERE accode = :paramcode "
                      "AND acno = :paramcode1 AND elink = 0 AND dr <> 0 ORDER BY dt, lp, id"));
    // The account's lines under heads other than its loan head.
    c.add(view("vouchloan")
              .params({"paramcode", "acparamcode"})
              .typedBy({"voucher", "acmast"})
              .select("SELECT v.dt, v.lp, v.id, v.accode, h.account, h.accountk, v.dr, v.cr, "
                      "v.elink FROM voucher v JOIN acmast h ON h.accode = v.accode "
                      "WHERE v.acno = :paramcode AND v.accode <> :acparamcode "
                      "AND v.elink IN (0, 1) ORDER BY v.dt, v.lp, v.id"));
    // One row per voucher that repays the account: principal to its head, interest to 606,
    // penal interest to 605.
    c.add(view("principle")
              .params({"acparamcode", "paramcode"})
              .typedBy({"voucher"})
              .f("principle", N(15, 2)).f("firstbal", N(15, 2)).f("secbal", N(15, 2))
              .select("SELECT v.lp, min(v.dt) AS dt, "
                      "sum(CASE WHEN v.accode = :acparamcode THEN v.cr ELSE 0 END) AS principle, "
                      "sum(CASE WHEN v.accode = 606 THEN v.cr ELSE 0 END) AS firstbal, "
                      "sum(CASE WHEN v.accode = 605 THEN v.cr ELSE 0 END) AS secbal, "
                      "max(v.intdt) AS intdt, min(v.elink) AS elink FROM voucher v "
                      "WHERE v.acno = :paramcode AND v.accode IN (:acparamcode, 605, 606) "
                      "AND v.elink IN (0, 1) GROUP BY v.lp "
                      "HAVING sum(v.cr) <> 0 ORDER BY min(v.dt), v.lp"));
    // Interest lines of a deposit: its lines under the interest heads (or heads of those
    // master groups) dated from paradt (no lower bound when empty) to paradt1.
    c.add(view("interest")
              .params({"paramcode", "paradt", "paradt1"})
              .typedBy({"voucher", "acmast"})
              .f("vct", C(10))
              .select("SELECT v.dt, h.account, k.abrv AS vct, v.no, v.dr, v.cr, v.remarks, "
                      "v.kremarks, v.elink, v.lp, v.id, v.accode FROM voucher v "
                      "JOIN acmast h ON h.accode = v.accode "
                      "LEFT JOIN skmast k ON k.skid = v.vctype "
                      "WHERE v.acno = :paramcode "
                      "AND (v.accode IN (605, 606, 650, 651) "
                      "OR h.mastergrp IN (605, 606, 650, 651)) AND v.elink IN (0, 1) "
                      "AND (CAST(:paradt AS TEXT) IS NULL OR v.dt >= :paradt) "
                      "AND v.dt <= :paradt1 ORDER BY v.dt, v.lp, v.id"));
}

void depositLoanViews(Catalogue& c)
{
    c.add(childRows("vdrenewal", "drenewal", "accode", "renewaldt, id"));
    c.add(childRows("vintshdl", "intshdl", "accode", "isdltranid, dt"));
    // Linked by intid, so it shows the accounts under one intid, where vacint and vacinttype read
    // the same table by account. An accode without an account row still appears, with null names.
    c.add(view("vintran")
              .params({"paramcode"})
              .base("inttran")
              .link("paramcode", "intid")
              .f("account", C(60)).f("name", C(40))
              .select("SELECT t.*, a.account AS account, a.name AS name FROM inttran t "
                      "LEFT JOIN acmast a ON a.accode = t.accode WHERE t.intid = :paramcode "
                      "ORDER BY t.dt, t.id"));
    // Rate history of an account: the amendments of its normal rate, and of one type.
    c.add(view("vacint")
              .params({"paramcode"})
              .typedBy({"inttran"})
              .select("SELECT dt, intrate, intid, id FROM inttran WHERE accode = :paramcode "
                      "AND type = 0 ORDER BY dt, id"));
    // As vacint, but with the type as a second parameter: paramcode1 = 0 gives the same rows in
    // the same order.
    c.add(view("vacinttype")
              .params({"paramcode", "paramcode1"})
              .typedBy({"inttran"})
              .select("SELECT dt, intrate, intid, id FROM inttran WHERE accode = :paramcode "
                      "AND type = :paramcode1 ORDER BY dt, id"));
    // The six child lists from here to vgldloan differ in table and order alone; all are linked by
    // accode, so paramcode is the account's code.
    c.add(childRows("vrepayccl", "rshdlccl", "accode", "sancdt"));
    c.add(childRows("vsurity", "surity", "accode", "name"));
    c.add(childRows("vboattran", "boatdet", "accode", "name"));
    c.add(childRows("vcropdet", "cropdet", "accode", "cropid"));
    c.add(childRows("vnsc", "nsc", "accode", "nscno"));
    c.add(childRows("vgldloan", "gldloan", "accode", "id"));
    // The row's accode is the loan and its acno the deposit held for it, whose maturity value,
    // date and rate come from deposit. Without a deposit row these three are null and the line is
    // still listed. cachead is the head's account name here, but its pfix in vvoucher.
    c.add(view("vcloan")
              .params({"paramcode"})
              .base("ccloan")
              .link("paramcode", "accode")
              .f("cachead", C(60)).f("cacno", C(60)).f("name", C(40)).f("amount", N(15, 2))
              .f("dtofmatur", D()).f("intrate", N(8, 3))
              .select("SELECT c.*, h.account AS cachead, a.account AS cacno, a.name AS name, "
                      "d.matval AS amount, d.matdt AS dtofmatur, d.intrate AS intrate "
                      "FROM ccloan c LEFT JOIN acmast h ON h.accode = c.achead "
                      "LEFT JOIN acmast a ON a.accode = c.acno "
                      "LEFT JOIN deposit d ON d.accode = c.acno "
                      "WHERE c.accode = :paramcode ORDER BY c.acno"));
    // The loans that hold a deposit under lien, with the loan's outstanding (debit) balance
    // over all its rows (loan heads are balance-sheet heads).
    c.add(view("vdlean")
              .params({"paramcode"})
              .f("loan", N(15)).f("lheadcode", N(15)).f("lhead", C(60)).f("lcacno", C(60))
              .f("bal", N(15, 2))
              .select("SELECT c.accode AS loan, l.groupcode AS lheadcode, h.account AS lhead, "
                      "l.account AS lcacno, (SELECT coalesce(sum(m.dr) - sum(m.cr), 0) "
                      "FROM mwise m WHERE m.accode = c.accode AND m.desccode = l.groupcode) "
                      "AS bal FROM ccloan c JOIN acmast l ON l.accode = c.accode "
                      "LEFT JOIN acmast h ON h.accode = l.groupcode "
                      "WHERE c.acno = :paramcode ORDER BY c.accode"));
    c.add(childRows("vland", "lndmast", "accode", "sarveno"));
}

void itemViews(Catalogue& c)
{
    // Rows with mrk 'H' stay in itemtran but are not listed, so this view need not return all
    // stored lines of a bill.
    c.add(view("vtran")
              .params({"paramcode"})
              .base("itemtran")
              .link("paramcode", "lp")
              .select("SELECT * FROM itemtran WHERE lp = :paramcode AND mrk <> 'H' ORDER BY id"));
    c.add(childRows("vterms", "billterm", "lp", "rid"));  // the rows in their stored order
    // vctype and billtype come from the bill header and are fields of billmast, so typedBy covers
    // them without an f here. The left join keeps the tracking rows of a voucher that has no
    // header.
    c.add(view("vcctrack")
              .params({"paramcode"})
              .base("cctrack")
              .link("paramcode", "lp")
              .typedBy({"billmast"})
              .select("SELECT t.*, b.vctype AS vctype, b.billtype AS billtype FROM cctrack t "
                      "LEFT JOIN billmast b ON b.lp = t.lp WHERE t.lp = :paramcode "
                      "ORDER BY t.dt, t.slno"));
}

}  // namespace

void declareViews(Catalogue& c)
{
    // View names must differ across the four groups, as the catalogue finds a view by its name
    // alone, without regard to case.
    accountViews(c);
    voucherViews(c);
    depositLoanViews(c);
    itemViews(c);
}

}  // namespace vemora::schema
