/*
 * Follows parent codes through the master tables, passes a group's classes down to what lies below
 * it, and finds the form a `source` row opens. `isbelongsto` climbs from child to parent with one
 * query a step, while `chainSubtree` goes down: it loads the subtree into an edit buffer and has
 * `CHAINUPD` reclassify it one group at a time. `navformTarget` builds its arguments with
 * `parseParameterList`. Bad input to the tree checks is reported by `msgbox` and a result of 0,
 * not by an exception.
 */
#include "library/Tree.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <set>

namespace vemora {

namespace {

// Null, blank text and a zero number are empty; the text "0" is not.
bool isEmptyCode(const Value& v)
{
    return v.isNull() || (v.kind() == Value::Kind::Text ? v.toText().find_first_not_of(' ')
                                                              == std::string::npos
                                                        : v.toDecimal().isZero());
}

}  // namespace

// Returns 1 when `parent` is found anywhere above `child`, 2 when the climb reaches the top
// without it, and 0 after a message when the question could not be answered.
int isbelongsto(Session& s, const Value& child, const Value& parent, const std::string& file,
                const std::string& childField, const std::string& parentField)
{
    if (isEmptyCode(child)) {
        s.msgbox("jchild parameter missing in function : ISBELONGSTO()");
        return 0;
    }
    if (isEmptyCode(parent)) {
        s.msgbox("jPARENT parameter missing in function : ISBELONGSTO()");
        return 0;
    }
    std::string table = db::lower(file.empty() ? "acmast" : file);
    std::string cf = childField, pf = parentField;
    // For these two tables the field names passed in are overwritten; any other table needs both
    // from the caller.
    if (table == "acmast") {
        cf = "accode";
        pf = "groupcode";
    } else if (table == "allmast") {
        cf = "id";
        pf = "idgroup";
    } else if (table == "skmast") {
        s.msgbox("THIS FUNCTION IS NOT AVAILABE FOR SKMAST FILE ");
        return 0;
    }
    const auto* t = schema::Catalogue::instance().table(table);
    // Table and field names become part of the SQL text and cannot be bound, so they must exist in
    // the catalogue first.
    if (!t || cf.empty() || pf.empty() || !t->hasField(cf) || !t->hasField(pf)) {
        s.msgbox("ISBELONGSTO() IS FOR ACMAST/ALLMAST, FOR OTHER PARAMETERS ARE REQUIRE OF "
                 "CHILDFIELD,PARENTFIELD NAME ");
        return 0;
    }
    auto st = s.year().prepare(fmt::format("SELECT {} FROM {} WHERE {} = ? LIMIT 1",
                                           schema::ident(db::lower(pf)), schema::ident(t->name),
                                           schema::ident(db::lower(cf))));
    int64_t code = child.toInt();
    const int64_t wanted = parent.toInt();
    std::set<int64_t> walked;
    for (;;) {
        st.bindAll({code});
        // This also ends the climb when a parent code higher up has no row of its own.
        if (!st.next()) {
            s.msgbox(fmt::format("ERROR IN ISBELONGSTO() :SEARCH VALUE : {:>15} IS NOT FOUND IN {}",
                                 code, (s.yearFolder() / t->name).string()));
            return 0;
        }
        int64_t up = st.value(0).toInt();
        // Must come before the test for the top. With 40 under 12 and 12 under 1, asking for
        // parent 1 reads 12, then 1, and answers 1; the other order would answer 2.
        if (up == wanted)
            return 1;
        // A parent of 0, of 1 or of the row itself marks the top of the tree.
        if (up == 0 || up == 1 || up == code)
            return 2;
        // Catches longer loops: with 5 under 6 and 6 under 5, the second visit to 5 fails to
        // insert.
        if (!walked.insert(code).second) {
            s.msgbox(fmt::format("ERROR IN ISBELONGSTO() : THE TREE OF {} LOOPS AT {}",
                                 db::upper(t->name), code));
            return 0;
        }
        code = up;
    }
}

// Changes only the rows directly under `group` and returns how many matched, including those that
// already had these classes. A result of 0 means either no such row or an empty code, which also
// shows a message.
int CHAINUPD(Session& s, forms::EditBuffer& eacmast, const Value& group, const Value& mastergrp,
             const Value& supergrp)
{
    if (isEmptyCode(group) || isEmptyCode(mastergrp) || isEmptyCode(supergrp)) {
        s.msgbox("EMPTY CODE FIND IN CHAINUPD ");
        return 0;
    }
    int changed = 0;
    for (int r = 0; r < eacmast.rowCount(); ++r)
        if (eacmast.get(r, "groupcode").toInt() == group.toInt()) {
            eacmast.set(r, "mastergrp", mastergrp);
            eacmast.set(r, "supergrp", supergrp);
            ++changed;
        }
    return changed;
}

// Replaces the contents of `subtree` with the rows below `group`, sets their classes and returns
// the number of rows set. The classes must not be empty, or `CHAINUPD` changes nothing and shows
// its message for each group.
int chainSubtree(Session& s, forms::EditBuffer& subtree, int64_t group, const Value& mastergrp,
                 const Value& supergrp)
{
    // Every group and head below the group, level by level (a loop in the tree is walked
    // once). Individual accounts take their head's classes by the schema's own rule.
    std::vector<int64_t> codes, level{group};
    // Starting with the group itself keeps its own row out of the buffer, even when the tree loops
    // back to it.
    std::set<int64_t> seen{group};
    auto below = s.year().prepare("SELECT accode FROM acmast WHERE groupcode = ? AND type <> 3");
    while (!level.empty()) {
        std::vector<int64_t> next;
        for (int64_t g : level) {
            below.bindAll({g});
            while (below.next())
                if (int64_t c = below.value(0).toInt(); seen.insert(c).second) {
                    next.push_back(c);
                    codes.push_back(c);
                }
        }
        level = std::move(next);
    }
    subtree.clear();
    for (int64_t c : codes)
        if (auto row = schema::readRow(s.year(), subtree.table(), {c}))
            subtree.addStored(*row);
    int changed = 0;
    std::vector<int64_t> groups{group};
    // The list grows during the loop, hence the index: appending could invalidate an iterator.
    // With 20 and 21 under 10 and 30 under 20, it becomes 10, 20, 21, 30 and the result is 3. Each
    // row has one `groupcode` and `group` is not among the rows, so no code is added twice and the
    // loop ends.
    for (size_t i = 0; i < groups.size(); ++i) {
        changed += CHAINUPD(s, subtree, groups[i], mastergrp, supergrp);
        for (int r = 0; r < subtree.rowCount(); ++r)
            if (subtree.get(r, "groupcode").toInt() == groups[i])
                groups.push_back(subtree.get(r, "accode").toInt());
    }
    return changed;
}

bool headInUse(Session& s, int64_t accode)
{
    auto& c = s.year();
    // A row that is its own parent does not count as a child. The vouchers are searched only when
    // no child is found.
    return c.scalar("SELECT count(*) FROM acmast WHERE groupcode = ? AND accode <> ?",
                    {accode, accode}).toInt() > 0
        || c.scalar("SELECT count(*) FROM voucher WHERE accode = ? OR achead = ? OR acno = ?",
                    {accode, accode, accode}).toInt() > 0;
}

// Splits at commas outside quotes: 12,'A,B',.T. gives a number, the text A,B and true. Blank text
// gives no values, but an empty place between or after commas gives a default `Value`, which keeps
// later arguments in position.
std::vector<Value> parseParameterList(const std::string& text)
{
    std::vector<Value> out;
    if (trim(text).empty())
        return out;
    std::string item;
    char quote = 0;
    auto finish = [&] {
        std::string t = trim(item);
        item.clear();
        // Quotes are tested before logicals and numbers, so '12' and '.T.' stay text; blanks
        // inside the quotes survive, as trimming comes first.
        if (t.empty()) {
            out.emplace_back();
        } else if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'')
                   && t.back() == t.front()) {
            out.emplace_back(t.substr(1, t.size() - 2));
        } else if (db::upper(t) == ".T." || db::upper(t) == ".F.") {
            out.emplace_back(db::upper(t) == ".T.");
        } else if (auto d = Decimal::parse(t); d && t.find(',') == std::string::npos) {
            if (d->scale() == 0)
                out.emplace_back(d->wholePart());
            else
                out.emplace_back(*d);
        } else {
            out.emplace_back(t);  // a word stands for itself, never for code
        }
    };
    for (char c : text) {
        // Only the same mark closes a quote, and the marks stay in `item` for `finish` to
        // recognise. An unclosed quote takes in the rest of the text, commas included.
        if (quote) {
            if (c == quote)
                quote = 0;
            item += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            item += c;
        } else if (c == ',') {
            finish();
        } else {
            item += c;
        }
    }
    finish();
    return out;
}

std::optional<NavTarget> navformTarget(Session& s, int64_t parass, const Value& paralp)
{
    auto row = s.year().query("SELECT fname, parameter FROM source WHERE source = ? LIMIT 1",
                              {parass});
    if (row.empty())
        return std::nullopt;
    std::string name = trim(row.at(0, "fname").toText());
    // Returns before the empty-name test and the stored parameters, so this target carries
    // `paralp` alone.
    if (trim(s.text("dcust")) == "BANK" && parass == 100)
        return NavTarget{name, {paralp}};
    if (name.empty())
        return std::nullopt;
    // Replaces the whole name, not just its beginning: whatever followed ITEMSALES gives way to
    // `menusuf`.
    if (db::upper(name).starts_with("ITEMSALES"))
        name = "ITEMSALES" + s.text("menusuf");
    // `paralp` is always the first argument; the stored parameters follow in their written order.
    NavTarget target{name, {paralp}};
    for (auto& v : parseParameterList(row.at(0, "parameter").toText()))
        target.args.push_back(std::move(v));
    return target;
}

}  // namespace vemora
