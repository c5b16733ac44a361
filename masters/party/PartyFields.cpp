/*
 * Keeps the field-name lists that decide what a copy moves, what the own-address rule locks and
 * what is held in upper case. Each list is a function-local static, built on first use and handed
 * out by reference. The lists are independent, so a field added to one does not reach the others.
 */
#include "party/PartyFields.h"

namespace vemora::party {

const std::vector<std::string>& acmastCopyFields()
{
    static const std::vector<std::string> f{
        "name",   "salutid", "pname",     "prelation", "houseno",   "add",   "add1",
        "add2",   "add3",    "add4",      "add5",      "sex",       "mgroupid", "mgroupname",
        "mcastid", "mcastname", "dob",    "ocuptionid", "age",      "vcode", "pcode",
        "tcode"};
    return f;
}

const std::vector<std::string>& kacmastCopyFields()
{
    // The Roman fields here come from the twin's own row, which can hold mixed case, not from
    // acmast.
    static const std::vector<std::string> f{
        "kname", "kpname", "khouseno", "kadd", "kadd1", "kadd2", "kadd3",
        "kadd4", "kadd5",  "name",     "pname", "houseno", "add", "add1",
        "add2",  "add3",   "add4",     "add5", "vcode", "pcode", "tcode"};
    return f;
}

const std::vector<std::string>& linkedPartyFields(Master m)
{
    static const std::vector<std::string> common{
        "name", "salutid", "prelation", "pname", "houseno", "add", "add1", "add5", "phone",
        "vcode", "pcode", "tcode", "mcastid", "mcastname", "mgroupid", "mgroupname", "sex"};
    // Built after common, which it extends: 17 shared fields plus dob and ocuptionid make 19.
    static const std::vector<std::string> deposit = [] {
        auto f = common;
        f.push_back("dob");
        f.push_back("ocuptionid");
        return f;
    }();
    return m == Master::Deposit ? deposit : common;
}

const std::vector<std::string>& upperCaseFields()
{
    static const std::vector<std::string> f{"name", "pname", "houseno", "add", "add1",
                                            "add5", "mcastname", "mgroupname", "account"};
    return f;
}

}  // namespace vemora::party
