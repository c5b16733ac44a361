/*
 * Finds, names and adds the entries that code boxes refer to, with queries on the session's year
 * database. The account search goes from the strictest match to the loosest and stops at the first
 * hit. The number check leaves the series search to numberTaken and turns its answer into a
 * message.
 */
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
    // Without a number or a head there is nothing to search, and 0 means no account.
    if (plain.empty() || head == 0)
        return 0;
    const auto& t = declared("acmast");
    int width = t.field("account")->width;
    NumberParts parts = splitNumber(plain, width);
    // Both sides are compared without trailing blanks, so padding in the stored number does not
    // matter. If several accounts match, the lowest accode sorts first.
    auto seek = [&](const std::string& canonical) {
        return s.year()
            .scalar(fmt::format("SELECT {} FROM {} WHERE {} = ? AND (rtrim({}) = ? OR rtrim({}) "
                                "= ?) ORDER BY {}",
                                col(t, "accode"), tab(t), col(t, "groupcode"), col(t, "account"),
                                col(t, "account"), col(t, "accode")),
                    {head, plain, canonical})
            .toInt();
    };
    if (int64_t found = seek(rtrim(parts.text())))
        return found;
    // The looser searches are only for a bare number: a typed prefix has to match as it stands,
    // and text without a number has nothing more to match.
    if (!parts.pfix.empty() || parts.vcno == 0)
        return 0;
    // typed without its prefix: the head's prefix is known ("1" finds A-1)
    NumberParts prefixed = withHeadPrefix(parts, headPrefix(s, head));
    // When the head adds no prefix the text is unchanged, and a second search would repeat the
    // first.
    if (prefixed.pfix != parts.pfix)
        if (int64_t found = seek(rtrim(prefixed.text())))
            return found;
    // else the one account of the head with that number, whatever its prefix
    auto same = s.year().query(
        fmt::format("SELECT {} FROM {} WHERE {} = ? AND {} = ? AND coalesce({}, '') = ? AND "
                    "{} = 3",
                    col(t, "accode"), tab(t), col(t, "groupcode"), col(t, "vcno"),
                    col(t, "sfix"), col(t, "type")),
        {head, parts.vcno, parts.sfix});
    // Two accounts such as A-1 and B-1 under one head make "1" ambiguous, so the result is 0 and
    // neither is picked.
    return same.rowCount() == 1 ? same.at(0, 0).toInt() : 0;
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
    // The one new id fills both id and ccode, so the returned code is right whichever of the two
    // columns a list is keyed by.
    int64_t id = NewID(s, "ALLMAST");
    schema::insertRow(s.year(), t,
                      {{"id", id}, {"type", 2}, {"mastergrp", mastergroup}, {"ccode", id},
                       {"name", db::upper(trim(name))}});
    return id;
}

std::string numberInUse(Session& s, NumberedTable table, int64_t noid, const NumberParts& p,
                        const Value& ownKey)
{
    // A number with too many digits is refused before the series is searched.
    if (p.tooManyDigits)
        return kTooManyDigits;
    return numberTaken(s, table, noid, p, ownKey) ? kNumberInUse : std::string();
}

}  // namespace vemora::controls
