#include "controls/Lookups.h"

#include "controls/Choices.h"
#include "controls/Declared.h"
#include "controls/RowSources.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::controls {

const char* const kNumberInUse = kNumberTaken;

namespace {

}  // namespace

int64_t accountUnderHead(Session& s, int64_t head, const std::string& typed)
{
    std::string plain = db::upper(trim(typed));
    if (plain.empty() || head == 0)
        return 0;
    const auto& t = declared("acmast");
    int width = t.field("account")->width;
    std::string canonical = rtrim(splitNumber(plain, width).text());
    Value found = s.year().scalar(
        fmt::format("SELECT {} FROM {} WHERE {} = ? AND (rtrim({}) = ? OR rtrim({}) = ?) "
                    "ORDER BY {}",
                    col(t, "accode"), tab(t), col(t, "groupcode"), col(t, "account"),
                    col(t, "account"), col(t, "accode")),
        {head, plain, canonical});
    return found.toInt();
}

std::string accountText(Session& s, int64_t accode)
{
    const auto& t = declared("acmast");
    return s.year()
        .scalar(fmt::format("SELECT {} FROM {} WHERE {} = ?", col(t, "account"), tab(t),
                            col(t, "accode")),
                {accode})
        .toText();
}

int64_t addAllmastItem(Session& s, int64_t mastergroup, const std::string& name)
{
    const auto& t = declared("allmast");
    int64_t id = NewID(s, "ALLMAST");
    schema::insertRow(s.year(), t,
                      {{"id", id}, {"type", 2}, {"mastergrp", mastergroup}, {"ccode", id},
                       {"name", db::upper(trim(name))}});
    return id;
}

std::string numberInUse(Session& s, NumberedTable table, int64_t noid, const NumberParts& p,
                        const Value& ownKey)
{
    if (p.tooManyDigits)
        return kTooManyDigits;
    return numberTaken(s, table, noid, p, ownKey) ? kNumberInUse : std::string();
}

}  // namespace vemora::controls
