// Instruments for the collection tests: the society's books with the charge heads and the
// clearing house, the charge settings, instruments entered with their first action row, and
// a collection voucher form on a workspace of its own, as a clerk at the collection screen.
#pragma once

#include "VoucherFixture.h"
#include "collection/Collection.h"
#include "settings/Settings.h"

namespace vemora::vouchers::test {

constexpr int64_t kCommissionHead = 2101, kTaxHead = 2102, kPostageHead = 2103,
                  kOtherHead = 2104, kClearingHouse = 2105;

inline void makeCollectionBooks(Session& s)
{
    makeBooks(s);
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    const std::pair<int64_t, const char*> heads[] = {{kCommissionHead, "CC COMMISSION"},
                                                     {kTaxHead, "CC SERVICE TAX"},
                                                     {kPostageHead, "CC POSTAGE"},
                                                     {kOtherHead, "CC OTHER CHARGES"},
                                                     {kClearingHouse, "CC CLEARING HOUSE"}};
    for (const auto& [code, name] : heads)
        schema::insertRow(s.year(), acmast,
                          {{"accode", code}, {"groupcode", 1}, {"type", 2}, {"account", name},
                           {"balsheet", 1}});
    storeSetting(s, kCommissionHeadSetting, 'N', kCommissionHead);
    storeSetting(s, kTaxHeadSetting, 'N', kTaxHead);
    storeSetting(s, kPostageHeadSetting, 'N', kPostageHead);
    storeSetting(s, kOtherHeadSetting, 'N', kOtherHead);
    storeSetting(s, kClearingHouseSetting, 'N', kClearingHouse);
    s.setGlobal("today", Date(2026, 6, 15));
}

// A charge slab of `ccprdtrn`.
inline void slab(Session& s, int64_t set, const char* from, int fromIncl, const char* to,
                 int toIncl, const char* charge)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table("ccprdtrn"),
                      {{"prdmstid", set}, {"famount", money(from)}, {"finclude", fromIncl},
                       {"tamount", money(to)}, {"tinclude", toIncl},
                       {"amount", Decimal::fromString(charge)}});
}

// An instrument entered with its action 0 on `dt`; `parent` 0 for a base.
inline int64_t instrument(Session& s, int64_t id, const char* no, int64_t kind,
                          const char* amount, int64_t parent = 0, int64_t base = 0,
                          const Date& dt = Date(2026, 6, 1))
{
    auto& y = s.year();
    schema::insertRow(y, *schema::Catalogue::instance().table("ccmast"),
                      {{"ccmastid", id}, {"no", no}, {"vctype", kind},
                       {"billtype", kind + 10}, {"draccode", kSavings}, {"dracno", kSb1},
                       {"craccode", kSavings}, {"cracno", kSb2}, {"amount", money(amount)},
                       {"ccbaseid", base ? base : id}, {"ccparid", parent}});
    schema::insertRow(y, *schema::Catalogue::instance().table("cctrack"),
                      {{"ccmastid", id}, {"ccbaseid", base ? base : id}, {"ccparnid", parent},
                       {"dt", dt}, {"slno", 1}, {"actionid", 0}});
    return id;
}

inline int64_t latestCode(Session& s, int64_t id)
{
    auto row = latestAction(s.year(), id);
    return row ? row->get("actionid").toInt() : -1;
}

// The collection screen's form: the voucher form with its action rows and the collection
// rules, on a workspace of its own.
struct CcForm {
    explicit CcForm(Session& s) : ws(s), form(ws), cc(form)
    {
        form.config.children.push_back(Collection::child());
        cc.configure();
        bar = std::make_unique<forms::RecordToolbar>(ws, form.config, form);
        form.attach(*bar);
        form.Init();
        cc.readHeads();
    }
    forms::Workspace ws;
    VoucherForm form;
    Collection cc;
    std::unique_ptr<forms::RecordToolbar> bar;

    // Add (when not editing), the instrument's kind, bill type and number chosen, and Find.
    void pick(int64_t kind, int64_t id, const Date& dt = Date(2026, 6, 15))
    {
        if (!form.editmode()) {
            ASSERT_TRUE(form.clickAdd());
            form.ebillmast().set("dt", dt);
        }
        cc.setKind(kind);
        cc.setBillType(kind + 10);
        cc.choose(id);
        ASSERT_EQ(cc.find(), std::nullopt);
    }
    bool save() { return form.clickAdd(); }
    int64_t lp() { return form.ebillmast().get("lp").toInt(); }
};

}  // namespace vemora::vouchers::test
