// Seeded settings rows of `depoctrl` (declared with the foundation tables) and the counter rows
// of series names in `control`. A settings row holds the value a missing row reads
// as, so seeding one changes nothing until the company configuration screen edits it; settings
// whose reader tests whether the row exists (1501, 1511, 1604, 1630, 1675, 1695, 1752, 1768 and
// the like) are therefore never seeded. Settings of later subsystems join as one line each.
#include "schema/Declarations.h"

namespace vemora::schema {

namespace {

struct Setting {
    int64_t id;
    char type;
    const char* variable;
    const char* descr;
};

const std::vector<Setting>& settings()
{
    static const std::vector<Setting> s = {
        // read by subsystems 1 to 3
        {1508, 'N', "", "1 = a member may be saved with a blank register date"},
        {1512, 'N', "", "1 = the master screens start in the Kannada name field"},
        {1531, 'C', "", "caption of the village label (blank: built-in caption)"},
        {1532, 'C', "", "caption of the post label (blank: built-in caption)"},
        {1533, 'C', "", "caption of the taluk label (blank: built-in caption)"},
        {1599, 'N', "", "1 = the Kannada variants of screens"},
        {1648, 'N', "", "1 = reports print through a copy of the layout set to a paper form"},
        {1662, 'N', "", "1 = the occupation address box on the member master"},
        {1676, 'N', "", "1 = the account finder lists accounts with a balance only"},
        {1680, 'N', "", "1 = land details use the second layout"},
        {1692, 'N', "", "1 = a printed report's data is also written to a spreadsheet"},
        {1706, 'N', "", "1 or more = the dividend-transfer template is offered"},
        {1734, 'N', "", "1 = printing goes through the report output dialog"},
        {1766, 'N', "", "1 = pay company, pay office and share demand on the member master"},
        {1773, 'N', "", "not 0 = the member master's Print button"},
        {1795, 'N', "", "1 = addresses are validated when a master is saved"},
        // head codes of the instrument collection screen (0 = not set)
        {1774, 'N', "", "head of the collection commission"},
        {1775, 'N', "", "head of the collection tax"},
        {1776, 'N', "", "head of the collection postage"},
        {1777, 'N', "", "head of the collection other charges"},
        // the voucher screens
        {1670, 'N', "", "1 = the auto-fill opens by itself on loan and deposit lines"},
        {1917, 'D', "", "new vouchers dated on or before this date are refused"},
        {1918, 'N', "", "1 = voucher slips in Kannada"},
        {1919, 'N', "", "format number of the receipt slip"},
        {1920, 'N', "", "format number of the payment slip"},
        {1921, 'N', "", "format number of the adjustment slip"},
        {1922, 'N', "", "1 = one receipt slip, else two"},
        {1923, 'N', "", "1 = one payment slip, else two"},
        {1924, 'N', "", "2 = two adjustment slips, else one"},
        {1925, 'N', "", "1 = receipts print as text slips"},
        {1926, 'N', "", "1 = payments print as text slips"},
        {1927, 'N', "", "1 = the voucher kind may be changed while a voucher is edited"},
        // stamped by the backup program
        {1771, 'D', "", "date of the last data backup"},
        {1787, 'D', "", "date of the last mirror copy"},
        {1788, 'D', "", "date of the last photo backup"},
        // published at start-up as "D" + variable
        {1901, 'N', "intcalsys", "interest system: 0 older dues routines, 1 status engine"},
        {1902, 'N', "intdtwise", "1 = loan interest runs between the interest-upto dates"},
        {1903, 'N', "fullodfrom", "1, 2, 3 = wholly overdue from arbitration, decree, petition"},
        {1904, 'N', "inttest", "1 = excess normal interest is set against penal interest"},
        {1905, 'N', "partyinpa", "0, 1, 2: how deposit interest paid before the books counts"},
        {1906, 'N', "fdintinday", "1 = term-deposit interest by days only"},
        {1907, 'N', "prnaddcap", "1 = printed addresses carry Village, Post and Tq."},
        {1908, 'C', "cust", "customer kind (BANK for a bank)"},
        {1909, 'C', "mailname", "society name printed on slips"},
        {1910, 'C', "vatno", "tax registration number printed on tax invoices"},
        {1911, 'C', "rcp1", "first signature caption of receipt slips"},
        {1912, 'C', "rcp2", "second signature caption of receipt slips"},
        {1913, 'C', "rcp3", "third signature caption of receipt slips"},
        {1914, 'C', "rpm1", "first signature caption of payment slips"},
        {1915, 'C', "rpm2", "second signature caption of payment slips"},
        {1916, 'C', "rpm3", "third signature caption of payment slips"},
    };
    return s;
}

}  // namespace

void declareSettingSeeds(Catalogue& c)
{
    std::vector<std::vector<Value>> rows;
    for (const auto& s : settings())
        rows.push_back({s.id, std::string(1, s.type), s.variable, s.descr});
    c.addSeeds("depoctrl", {"id", "vtype", "variable", "descr"}, std::move(rows));

    // Series names that are not tables have no key to start from.
    c.addSeeds("control", {"key_name", "key_code"}, {{"ISDLTRANID", 2001}});
}

}  // namespace vemora::schema
