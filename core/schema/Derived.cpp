/*
 * Turns declarations of kept rows (Follow) and inherited fields (Inherit) into trigger SQL for
 * SQLite or PostgreSQL, installs it and repairs the kept data. Small builders at the top produce
 * SQL fragments, the engine emitters put them together into triggers, and `emit` adds the
 * reconcile statements. `install` compares the joined create text with the text stored in
 * `schemaobj` and, on a difference or a missing trigger, runs drop, create, reconcile and record
 * in that order. Triggers, guards, reconcile statements and `verify` share the same match
 * conditions, so they agree on which target rows belong; a change to one of those builders reaches
 * them all.
 */
#include "schema/Derived.h"

#include "schema/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vemora::schema {

namespace {

using db::Engine;

std::string q(std::string_view name) { return ident(name); }

// Doubles each single quote so that a message can stand inside SQL text: it's becomes 'it''s'.
std::string literal(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

std::string join(const std::vector<std::string>& parts, const char* sep)
{
    return fmt::format("{}", fmt::join(parts, sep));
}

// `a` equals `b`, empty values (NULL dates) included.
std::string same(Engine e, const std::string& a, const std::string& b)
{
    return a + (e == Engine::Sqlite ? " IS " : " IS NOT DISTINCT FROM ") + b;
}

// Plain <> gives NULL when one side is NULL, so a change from or to an empty value would go
// unnoticed; these operators answer true or false in that case too.
std::string differs(Engine e, const std::string& a, const std::string& b)
{
    return a + (e == Engine::Sqlite ? " IS NOT " : " IS DISTINCT FROM ") + b;
}

// Quotes the field but not the alias. The alias may be `s`, NEW or OLD, and a caller that passes a
// table name must quote it with `q` first.
std::string col(const std::string& alias, const std::string& field)
{
    return alias + "." + q(field);
}

std::string test(const FieldTest& t, const std::string& alias)
{
    // Other operators stop the emitting with an exception, before any SQL has been run. A NULL
    // field meets neither of the two accepted operators, so such a row does not pass the test.
    if (t.op != "=" && t.op != "<>")
        throw std::logic_error("a derived-row test compares with = or <>: " + t.op);
    return fmt::format("{} {} {}", col(alias, t.field), t.op, t.value);
}

// ---- Follow ----------------------------------------------------------------------------

std::string whenOf(const Follow::Rule& r, const std::string& src)
{
    std::vector<std::string> parts;
    for (const auto& t : r.when)
        parts.push_back(test(t, src));
    // Callers append AND to the result, so a rule without tests needs a condition that holds for
    // each row instead of an empty string.
    return parts.empty() ? "1 = 1" : join(parts, " AND ");
}

std::string valueOf(const Take& t, const std::string& src)
{
    // An empty field name selects the constant: a take with constant 4 yields the text 4, the same
    // for each source row.
    return t.field.empty() ? std::to_string(t.constant) : col(src, t.field);
}

// The target columns a rule writes, and their values from the source row `src`.
std::vector<std::string> columnsOf(const Follow& f, const Follow::Rule& r)
{
    // The key columns come first, then the taken ones in declared order. `valuesOf` must walk the
    // same two lists in the same order, since INSERT pairs names and values by position.
    std::vector<std::string> cols;
    for (const auto& [field, column] : f.key)
        cols.push_back(q(column));
    for (const auto& t : r.take)
        cols.push_back(q(t.column));
    return cols;
}

std::vector<std::string> valuesOf(const Follow& f, const Follow::Rule& r, const std::string& src)
{
    std::vector<std::string> vals;
    for (const auto& [field, column] : f.key)
        vals.push_back(col(src, field));
    for (const auto& t : r.take)
        vals.push_back(valueOf(t, src));
    return vals;
}

// Compares with plain =, unlike the taken values, so a NULL in the key matches no row.
std::string keyOf(const Follow& f, const std::string& src, const std::string& tgt)
{
    std::vector<std::string> parts;
    for (const auto& [field, column] : f.key)
        parts.push_back(col(tgt, column) + " = " + col(src, field));
    return join(parts, " AND ");
}

// Rule `r` yields, for the source row `src`, a row with the values of `tgt` (key aside).
std::string valuesMatch(Engine e, const Follow::Rule& r, const std::string& src,
                        const std::string& tgt)
{
    // The rule's own tests are part of the match: a source row that no longer meets them stands
    // for no target row, even when all values still agree. Target columns that the rule does not
    // take are not compared.
    std::vector<std::string> parts{whenOf(r, src)};
    for (const auto& t : r.take)
        parts.push_back(same(e, col(tgt, t.column), valueOf(t, src)));
    return join(parts, " AND ");
}

// The target row `tgt` is the row that rule `r` yields for the source row `src`.
std::string matchOf(Engine e, const Follow& f, const Follow::Rule& r, const std::string& src,
                    const std::string& tgt)
{
    return keyOf(f, src, tgt) + " AND " + valuesMatch(e, r, src, tgt);
}

// ... by any rule; the key comes first so that the source's key index finds the row.
std::string anyRule(Engine e, const Follow& f, const std::string& src, const std::string& tgt)
{
    // Each rule is bracketed because AND and OR are mixed. For two rules the result has the form
    // key AND ((tests AND values) OR (tests AND values)).
    std::vector<std::string> parts;
    for (const auto& r : f.rules)
        parts.push_back("(" + valuesMatch(e, r, src, tgt) + ")");
    return keyOf(f, src, tgt) + " AND (" + join(parts, " OR ") + ")";
}

// A source row `s` that the target row `tgt` stands for.
std::string sourceOf(Engine e, const Follow& f, const std::string& tgt)
{
    // The source is aliased `s`, so `tgt` must be another name: NEW or OLD in the guards, the
    // quoted target table in a correlated subquery.
    return fmt::format("SELECT 1 FROM {} s WHERE {}", q(f.source), anyRule(e, f, "s", tgt));
}

// Builds the insert of one rule for one row or for the whole source. In a trigger `src` is NEW and
// the SELECT has no FROM, so it gives one row or none; with `fromTable` it reads the source table
// under the alias `src`.
std::string insertFor(Engine e, const Follow& f, const Follow::Rule& r, const std::string& src,
                      bool fromTable)
{
    // Skips a row that is already there. An update that leaves a kept row correct therefore does
    // not double it, and two rules that yield the same row for a source row in a trigger leave
    // one.
    std::string missing = fmt::format("NOT EXISTS (SELECT 1 FROM {} t WHERE {})", q(f.target),
                                      matchOf(e, f, r, src, "t"));
    return fmt::format("INSERT INTO {} ({}) SELECT {}{} WHERE {} AND {}", q(f.target),
                       join(columnsOf(f, r), ", "), join(valuesOf(f, r, src), ", "),
                       fromTable ? fmt::format(" FROM {} {}", q(f.source), src) : "",
                       whenOf(r, src), missing);
}

// Deletes target rows that no source row yields. With `oldRow` set it looks only at rows under
// that row's key, which keeps the work of a row trigger small; an empty `oldRow` covers the whole
// table.
std::string deleteStale(Engine e, const Follow& f, const std::string& oldRow)
{
    std::string tgt = q(f.target);
    std::string scope = oldRow.empty() ? "" : keyOf(f, oldRow, tgt) + " AND ";
    return fmt::format("DELETE FROM {} WHERE {}NOT EXISTS ({})", tgt, scope,
                       sourceOf(e, f, tgt));
}

// Serves the deletion of a source row, where no rule needs to be tested: whatever was kept under
// its key goes.
std::string deleteAll(const Follow& f, const std::string& oldRow)
{
    return fmt::format("DELETE FROM {} WHERE {}", q(f.target), keyOf(f, oldRow, q(f.target)));
}

// Every source field that a rule or the key reads: the columns whose change matters.
std::vector<std::string> sourceFields(const Follow& f)
{
    // Lists each field once, in the order first met: a key on `a` with a rule that tests `b` and
    // takes `a` gives `a`, `b`. Constants have an empty field name and are left out. The order
    // ends up in the trigger text, so it must stay the same from run to run or `install` would see
    // a change.
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& n) {
        if (!n.empty() && seen.insert(n).second)
            out.push_back(q(n));
    };
    for (const auto& [field, column] : f.key)
        add(field);
    for (const auto& r : f.rules) {
        for (const auto& t : r.when)
            add(t.field);
        for (const auto& t : r.take)
            add(t.field);
    }
    return out;
}

Emitted emitSqlite(const Follow& f)
{
    const Engine e = Engine::Sqlite;
    const std::string base = f.source + "_" + f.target;
    Emitted out;
    out.name = "follow " + f.source + " > " + f.target;
    // The statements below pick these names by position, so a new name must not shift the existing
    // ones.
    out.triggers = {base + "_ins", base + "_del", base + "_upd", f.target + "_guard_ins",
                    f.target + "_guard_upd", f.target + "_guard_del"};
    // ABORT undoes the statement that broke the rule and leaves the surrounding transaction open.
    std::string raise = fmt::format("SELECT RAISE(ABORT, {});", literal(f.refusal));

    // One insert per rule, shared by the insert and update triggers.
    std::string ins;
    for (const auto& r : f.rules)
        ins += " " + insertFor(e, f, r, "NEW", false) + ";";
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER INSERT ON {} BEGIN{} END",
                                     q(out.triggers[0]), q(f.source), ins));
    // Runs after the source row is gone, so the delete guard finds no row standing for the kept
    // ones and lets them go.
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER DELETE ON {} BEGIN {}; END",
                                     q(out.triggers[1]), q(f.source), deleteAll(f, "OLD")));
    // Stale rows go before new ones are inserted. If a key changes from 5 to 6, the delete clears
    // what was kept under 5 and the inserts then write under 6; kept rows that still match are
    // left alone. Updates that name none of the listed columns do not fire it.
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER UPDATE OF {} ON {} BEGIN {};{} END",
                                     q(out.triggers[2]), join(sourceFields(f), ", "),
                                     q(f.source), deleteStale(e, f, "OLD"), ins));
    // Accepts an insert only when some source row yields exactly that row. The inserts of the
    // source triggers pass because they run after the source has been written.
    out.create.push_back(fmt::format(
        "CREATE TRIGGER {} BEFORE INSERT ON {} WHEN NOT EXISTS ({}) BEGIN {} END",
        q(out.triggers[3]), q(f.target), sourceOf(e, f, "NEW"), raise));
    // Refuses each update, whatever its values. The source triggers therefore never update a kept
    // row; they replace it by a delete and an insert.
    out.create.push_back(fmt::format("CREATE TRIGGER {} BEFORE UPDATE ON {} BEGIN {} END",
                                     q(out.triggers[4]), q(f.target), raise));
    // Refuses to delete a row that a source row still stands for, so a kept row can go only after
    // its source has changed or gone.
    out.create.push_back(fmt::format(
        "CREATE TRIGGER {} BEFORE DELETE ON {} WHEN EXISTS ({}) BEGIN {} END",
        q(out.triggers[5]), q(f.target), sourceOf(e, f, "OLD"), raise));
    for (const auto& t : out.triggers)
        out.drop.push_back("DROP TRIGGER IF EXISTS " + q(t));
    return out;
}

// Wraps trigger statements in a function without arguments. The $body$ quoting lets the statements
// hold single quotes as they are, but the text $body$ itself must not occur in them.
std::string plpgsql(const std::string& name, const std::string& body)
{
    // The tables named in the body are those of the schema the function is made in.
    return fmt::format("CREATE OR REPLACE FUNCTION {}() RETURNS trigger LANGUAGE plpgsql "
                       "SET search_path FROM CURRENT AS $body$\nBEGIN\n{}END\n$body$",
                       q(name), body);
}

Emitted emitPostgres(const Follow& f)
{
    const Engine e = Engine::Postgres;
    const std::string follow = f.source + "_" + f.target + "_follow";
    const std::string guard = f.target + "_guard";
    Emitted out;
    out.name = "follow " + f.source + " > " + f.target;
    out.triggers = {follow, guard};
    std::string raise = fmt::format(
        "RAISE EXCEPTION USING MESSAGE = {}, ERRCODE = 'check_violation';", literal(f.refusal));

    // One function serves all three events. The DELETE branch must return before the inserts,
    // which read NEW, and an UPDATE falls through to them after clearing stale rows. The trigger
    // runs after the row is written, so its NULL result has no effect on the write.
    std::string body = fmt::format("  IF TG_OP = 'DELETE' THEN\n    {};\n    RETURN NULL;\n"
                                   "  END IF;\n  IF TG_OP = 'UPDATE' THEN\n    {};\n  END IF;\n",
                                   deleteAll(f, "OLD"), deleteStale(e, f, "OLD"));
    for (const auto& r : f.rules)
        body += "  " + insertFor(e, f, r, "NEW", false) + ";\n";
    body += "  RETURN NULL;\n";
    out.create.push_back(plpgsql(follow, body));
    // The function is replaced in place but a plain CREATE TRIGGER fails on an existing name, so
    // the old trigger is dropped just before.
    out.create.push_back(fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(follow), q(f.source)));
    out.create.push_back(fmt::format(
        "CREATE TRIGGER {} AFTER INSERT OR DELETE OR UPDATE OF {} ON {} FOR EACH ROW "
        "EXECUTE FUNCTION {}()",
        q(follow), join(sourceFields(f), ", "), q(f.source), q(follow)));

    // A BEFORE row trigger that returns NULL silently skips the write, so an accepted insert must
    // return NEW and an accepted delete OLD. The INSERT branch returns early because OLD holds no
    // row there.
    std::string gbody = fmt::format(
        "  IF TG_OP = 'UPDATE' THEN\n    {}\n  END IF;\n  IF TG_OP = 'INSERT' THEN\n"
        "    IF NOT EXISTS ({}) THEN\n      {}\n    END IF;\n    RETURN NEW;\n  END IF;\n"
        "  IF EXISTS ({}) THEN\n    {}\n  END IF;\n  RETURN OLD;\n",
        raise, sourceOf(e, f, "NEW"), raise, sourceOf(e, f, "OLD"), raise);
    out.create.push_back(plpgsql(guard, gbody));
    out.create.push_back(fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(guard), q(f.target)));
    out.create.push_back(fmt::format(
        "CREATE TRIGGER {} BEFORE INSERT OR UPDATE OR DELETE ON {} FOR EACH ROW "
        "EXECUTE FUNCTION {}()",
        q(guard), q(f.target), q(guard)));

    // TRUNCATE passes the row triggers by: emptying the source empties the target (the
    // guard lets those deletes through, no row standing for a line any more); the target
    // itself is never truncated.
    const std::string emptied = f.source + "_" + f.target + "_truncate";
    const std::string untruncated = f.target + "_guard_truncate";
    out.triggers.push_back(emptied);
    out.triggers.push_back(untruncated);
    // A statement trigger has no OLD row, hence the empty scope: the whole target is compared with
    // the source, which is empty by then.
    out.create.push_back(
        plpgsql(emptied, fmt::format("  {};\n  RETURN NULL;\n", deleteStale(e, f, ""))));
    out.create.push_back(fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(emptied), q(f.source)));
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER TRUNCATE ON {} FOR EACH STATEMENT "
                                     "EXECUTE FUNCTION {}()",
                                     q(emptied), q(f.source), q(emptied)));
    out.create.push_back(plpgsql(untruncated, "  " + raise + "\n  RETURN NULL;\n"));
    out.create.push_back(
        fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(untruncated), q(f.target)));
    out.create.push_back(fmt::format("CREATE TRIGGER {} BEFORE TRUNCATE ON {} FOR EACH STATEMENT "
                                     "EXECUTE FUNCTION {}()",
                                     q(untruncated), q(f.target), q(untruncated)));

    // Triggers go before functions, since PostgreSQL refuses to drop a function that a trigger
    // still uses.
    out.drop = {fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(follow), q(f.source)),
                fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(guard), q(f.target)),
                fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(emptied), q(f.source)),
                fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(untruncated), q(f.target)),
                fmt::format("DROP FUNCTION IF EXISTS {}()", q(follow)),
                fmt::format("DROP FUNCTION IF EXISTS {}()", q(guard)),
                fmt::format("DROP FUNCTION IF EXISTS {}()", q(emptied)),
                fmt::format("DROP FUNCTION IF EXISTS {}()", q(untruncated))};
    return out;
}

// ---- Inherit ---------------------------------------------------------------------------

// The parent row `p` of the child row `child`.
std::string parentOf(const Inherit& i, const std::string& child)
{
    return fmt::format("FROM {} p WHERE p.{} = {}", q(i.table), q(i.parentKey),
                       col(child, i.parentLink));
}

// Sets the inherited fields of the child row `child` (NEW, or the table itself) from its
// parent, when a parent exists and any field differs.
std::string takeFromParent(Engine e, const Inherit& i, const std::string& child,
                           const std::string& scope)
{
    // Without the EXISTS condition a child with no parent would have its fields set to NULL by the
    // empty subqueries. The difference test keeps unchanged rows from being written, which also
    // ends the chain when this update fires the triggers again.
    std::vector<std::string> sets, diffs;
    // Parent and child live in the same table, so the child's columns are qualified with the table
    // name to tell them from those of `p`.
    const std::string self = q(i.table);
    for (const auto& fld : i.fields) {
        sets.push_back(fmt::format("{} = (SELECT p.{} {})", q(fld), q(fld), parentOf(i, child)));
        diffs.push_back(differs(e, "p." + q(fld), col(self, fld)));
    }
    return fmt::format("UPDATE {} SET {} WHERE {}EXISTS (SELECT 1 {} AND ({}))", self,
                       join(sets, ", "), scope, parentOf(i, child), join(diffs, " OR "));
}

// Gives the children of the row NEW its inherited fields.
std::string pushToChildren(Engine e, const Inherit& i)
{
    // Touches only rows that link to NEW, pass the child test and differ in at least one field. If
    // a parent has three children and two already hold its values, one row is written.
    std::vector<std::string> sets, diffs;
    for (const auto& fld : i.fields) {
        sets.push_back(fmt::format("{} = NEW.{}", q(fld), q(fld)));
        diffs.push_back(differs(e, q(fld), "NEW." + q(fld)));
    }
    return fmt::format("UPDATE {} SET {} WHERE {} = NEW.{} AND {} {} {} AND ({})", q(i.table),
                       join(sets, ", "), q(i.parentLink), q(i.parentKey), q(i.child.field),
                       i.child.op, i.child.value, join(diffs, " OR "));
}

std::vector<std::string> inheritFields(const Inherit& i)
{
    // The inherited fields are listed too, so writing one directly on a child fires the trigger,
    // which sets it back to the parent's value.
    std::vector<std::string> out{q(i.parentLink), q(i.parentKey), q(i.child.field)};
    for (const auto& f : i.fields)
        out.push_back(q(f));
    return out;
}

Emitted emitSqlite(const Inherit& i)
{
    const Engine e = Engine::Sqlite;
    const std::string base = i.table + "_inherit";
    Emitted out;
    out.name = "inherit " + i.table;
    out.triggers = {base + "_child_ins", base + "_child_upd", base + "_parent_ins",
                    base + "_parent_upd"};
    // Limits the update to the row just written; without it the statement would reach every row of
    // the table that differs from NEW's parent.
    std::string self = fmt::format("{} = NEW.{} AND ", q(i.parentKey), q(i.parentKey));
    std::string fix = takeFromParent(e, i, "NEW", self);
    std::string when = test(i.child, "NEW");
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER INSERT ON {} WHEN {} BEGIN {}; END",
                                     q(out.triggers[0]), q(i.table), when, fix));
    out.create.push_back(
        fmt::format("CREATE TRIGGER {} AFTER UPDATE OF {} ON {} WHEN {} BEGIN {}; END",
                    q(out.triggers[1]), join(inheritFields(i), ", "), q(i.table), when, fix));
    // Has no WHEN, as any row may turn out to be a parent. It serves children written before their
    // parent: they get their fields once the parent arrives.
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER INSERT ON {} BEGIN {}; END",
                                     q(out.triggers[2]), q(i.table), pushToChildren(e, i)));
    std::vector<std::string> parentFields{q(i.parentKey)};
    for (const auto& f : i.fields)
        parentFields.push_back(q(f));
    out.create.push_back(fmt::format("CREATE TRIGGER {} AFTER UPDATE OF {} ON {} BEGIN {}; END",
                                     q(out.triggers[3]), join(parentFields, ", "), q(i.table),
                                     pushToChildren(e, i)));
    for (const auto& t : out.triggers)
        out.drop.push_back("DROP TRIGGER IF EXISTS " + q(t));
    return out;
}

Emitted emitPostgres(const Inherit& i)
{
    const Engine e = Engine::Postgres;
    const std::string name = i.table + "_inherit";
    Emitted out;
    out.name = "inherit " + i.table;
    out.triggers = {name};
    std::string self = fmt::format("{} = NEW.{} AND ", q(i.parentKey), q(i.parentKey));
    // A single trigger does the work of the four SQLite ones: the child test becomes an IF around
    // the take from the parent, and the push to children runs for each row.
    std::string body = fmt::format("  IF {} THEN\n    {};\n  END IF;\n  {};\n  RETURN NULL;\n",
                                   test(i.child, "NEW"), takeFromParent(e, i, "NEW", self),
                                   pushToChildren(e, i));
    out.create.push_back(plpgsql(name, body));
    out.create.push_back(fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(name), q(i.table)));
    out.create.push_back(fmt::format(
        "CREATE TRIGGER {} AFTER INSERT OR UPDATE OF {} ON {} FOR EACH ROW EXECUTE FUNCTION {}()",
        q(name), join(inheritFields(i), ", "), q(i.table), q(name)));
    out.drop = {fmt::format("DROP TRIGGER IF EXISTS {} ON {}", q(name), q(i.table)),
                fmt::format("DROP FUNCTION IF EXISTS {}()", q(name))};
    return out;
}

bool triggerExists(db::Connection& conn, const std::string& name)
{
    // Trigger names can recur in other PostgreSQL schemas, so only the current schema counts.
    const char* sql = conn.engine() == Engine::Sqlite
        ? "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"
        : "SELECT count(*) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
          "JOIN pg_namespace n ON n.oid = c.relnamespace "
          "WHERE t.tgname = ? AND n.nspname = current_schema()";
    return conn.scalar(sql, {name}).toInt() > 0;
}

}  // namespace

Emitted emit(const Follow& f, db::Engine engine)
{
    Emitted out = engine == Engine::Sqlite ? emitSqlite(f) : emitPostgres(f);
    // Stale rows are removed first, then each rule inserts what is missing. Both steps pass the
    // guards when these are installed: a deleted row has no source and an inserted one has.
    out.reconcile.push_back(deleteStale(engine, f, ""));
    for (const auto& r : f.rules)
        out.reconcile.push_back(insertFor(engine, f, r, "s", true));
    return out;
}

Emitted emit(const Inherit& i, db::Engine engine)
{
    Emitted out = engine == Engine::Sqlite ? emitSqlite(i) : emitPostgres(i);
    // Here the updated table itself plays the child, so the subqueries relate to each row in turn,
    // and the child test takes the place of the single-row key condition.
    std::string scope = fmt::format("{} AND ", test(i.child, q(i.table)));
    out.reconcile.push_back(takeFromParent(engine, i, q(i.table), scope));
    return out;
}

FollowCheck verify(db::Connection& conn, const Follow& f)
{
    const Engine e = conn.engine();
    FollowCheck c;
    // Counted rule by rule, so a source row that lacks the rows of two rules adds 2. A kept row
    // with a wrong value counts on both sides: if the source yields 5 and the target holds 6,
    // `missing` is 1 and `stale` is 1.
    for (const auto& r : f.rules)
        c.missing += conn.scalar(fmt::format("SELECT count(*) FROM {} s WHERE {} AND NOT EXISTS "
                                             "(SELECT 1 FROM {} t WHERE {})",
                                             q(f.source), whenOf(r, "s"), q(f.target),
                                             matchOf(e, f, r, "s", "t")))
                         .toInt();
    c.stale = conn.scalar(fmt::format("SELECT count(*) FROM {} WHERE NOT EXISTS ({})",
                                      q(f.target), sourceOf(e, f, q(f.target))))
                  .toInt();
    return c;
}

std::vector<int64_t> differingCodes(db::Connection& conn, const Follow& f,
                                    const std::string& column)
{
    const Engine e = conn.engine();
    std::vector<int64_t> out;
    auto add = [&](const std::string& sql) {
        auto c = conn.query(sql);
        for (const auto& r : c.rows())
            out.push_back(r[0].toInt());
    };
    // Looks for `column` among the taken columns of each rule; a rule that fills it with a
    // constant contributes that constant.
    for (const auto& r : f.rules)
        for (const auto& t : r.take)
            if (t.column == column)
                add(fmt::format("SELECT DISTINCT {} FROM {} s WHERE {} AND NOT EXISTS "
                                "(SELECT 1 FROM {} t WHERE {})",
                                valueOf(t, "s"), q(f.source), whenOf(r, "s"), q(f.target),
                                matchOf(e, f, r, "s", "t")));
    add(fmt::format("SELECT DISTINCT {} FROM {} WHERE NOT EXISTS ({})", q(column), q(f.target),
                    sourceOf(e, f, q(f.target))));
    // A code can come from several rules and from both kinds of difference; `unique` removes only
    // neighbours, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

FollowCheck verify(db::Connection& conn, std::string_view target)
{
    const Follow* rule = followOf(target);
    if (!rule)
        throw std::logic_error("no rule keeps the rows of " + std::string(target));
    return verify(conn, *rule);
}

const Follow* followOf(std::string_view target)
{
    // The result points at the catalogue's entry, which the caller does not own.
    for (const auto& f : Catalogue::instance().follows())
        if (f.target == target)
            return &f;
    return nullptr;
}

const Table& schemaObjects()
{
    static const Table t = table("schemaobj").f("name", C(60)).f("ddl", M()).key({"name"});
    return t;
}

bool recordedAs(db::Connection& conn, const std::string& name, const std::string& ddl)
{
    // In a database where nothing has been recorded yet the table is absent; that counts as not
    // recorded instead of failing in the query.
    if (!conn.tableExists(schemaObjects().name))
        return false;
    auto stored = conn.query("SELECT ddl FROM schemaobj WHERE name = ?", {name});
    return !stored.empty() && stored.at(0, 0).toText() == ddl;
}

// Creates the table on first use, then deletes and inserts, which replaces an earlier text under
// the same name on both engines. The call is written `schema::ddl` because the parameter `ddl`
// hides the function.
void record(db::Connection& conn, const std::string& name, const std::string& ddl)
{
    if (!conn.tableExists(schemaObjects().name))
        for (const auto& stmt : schema::ddl(schemaObjects(), conn.engine()))
            conn.script(stmt);
    conn.execute("DELETE FROM schemaobj WHERE name = ?", {name});
    insertRow(conn, schemaObjects(), {{"name", name}, {"ddl", ddl}});
}

bool install(db::Connection& conn, const Emitted& e)
{
    // The full create text is the fingerprint, so even a change of spacing in an emitter leads to
    // a new installation. The drop and reconcile statements are not part of it.
    std::string ddl = join(e.create, ";\n");
    bool current = recordedAs(conn, e.name, ddl);
    // A matching text does not prove that the triggers still exist, so each one is looked up as
    // well; the lookups stop at the first one missing.
    for (const auto& t : e.triggers)
        current = current && triggerExists(conn, t);
    if (current)
        return false;
    db::Transaction tx(conn);
    // Dropping comes first because the SQLite create statements fail on a trigger that exists.
    // Reconciling follows the create, so its writes run with the new triggers in force.
    for (const auto& stmt : e.drop)
        conn.script(stmt);
    for (const auto& stmt : e.create)
        conn.script(stmt);
    for (const auto& stmt : e.reconcile)
        conn.execute(stmt);
    record(conn, e.name, ddl);
    tx.commit();
    return true;
}

namespace {

Home homeOf(const std::string& table)
{
    const Table* t = Catalogue::instance().table(table);
    // A table that the catalogue does not know counts as belonging to Home::Year.
    return t ? t->home : Home::Year;
}

// The emitted declarations of a home's tables, in the order they are installed.
std::vector<Emitted> emittedOf(db::Engine engine, Home home)
{
    const auto& c = Catalogue::instance();
    std::vector<Emitted> out;
    for (const auto& i : c.inherits())
        if (homeOf(i.table) == home)
            out.push_back(emit(i, engine));
    for (const auto& f : c.follows())
        if (homeOf(f.target) == home)
            out.push_back(emit(f, engine));
    return out;
}

}  // namespace

void installDerived(db::Connection& conn, Home home)
{
    const auto& c = Catalogue::instance();
    // Inherited fields are settled before the Follow rows, so a rule that reads such a field finds
    // its final value.
    for (const auto& i : c.inherits())
        if (homeOf(i.table) == home)
            install(conn, emit(i, conn.engine()));
    for (const auto& f : c.follows()) {
        if (homeOf(f.target) != home)
            continue;
        // Emitted once and used twice. When `install` returns true it has already reconciled, so
        // `verify` is not run; the check is for triggers that were found up to date.
        Emitted e = emit(f, conn.engine());
        // Kept rows that disagree with their sources (a run of an older program, a write
        // that passed the triggers by) are made again from the sources.
        if (!install(conn, e) && !verify(conn, f).ok())
            for (const auto& stmt : e.reconcile)
                conn.execute(stmt);
    }
}

// Leaves the recorded texts in `schemaobj`. A later `installDerived` still puts everything back,
// because `install` finds the triggers missing, and it reconciles the data at the same time.
void dropDerived(db::Connection& conn, Home home)
{
    for (const auto& e : emittedOf(conn.engine(), home))
        for (const auto& stmt : e.drop)
            conn.script(stmt);
}

}  // namespace vemora::schema
