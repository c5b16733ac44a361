#include "forms/RecordToolbar.h"

#include "settings/Counters.h"

#include <fmt/format.h>

namespace vemora::forms {

const char* const kNoEditRight = "You have no right to edit records.";
const char* const kNoDeleteRight = "You have no right to delete records.";
const char* const kDeleteQuestion = "Delete this record?";

namespace {

bool isEmptyValue(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Text: return v.toText().find_first_not_of(' ') == std::string::npos;
    case Value::Kind::Int:
    case Value::Kind::Decimal:
    case Value::Kind::Bool: return v.toDecimal().isZero();
    case Value::Kind::Date: return v.toDate().isEmpty();
    case Value::Kind::Bytes: return v.toBytes().data.find_first_not_of(' ') == std::string::npos;
    }
    return true;
}

}  // namespace

bool holdsCountedRows(const EditBuffer& rows, const std::string& nonblankField)
{
    for (int r = 0; r < rows.rowCount(); ++r)
        if (!isEmptyValue(rows.get(r, nonblankField)))
            return true;
    return false;
}

RecordToolbar::RecordToolbar(Workspace& ws, ToolbarConfig config, ToolbarHooks& hooks)
    : m_ws(ws), m_config(std::move(config)), m_hooks(hooks)
{
}

EditBuffer& RecordToolbar::master()
{
    return m_ws.buffer(m_config.masterAlias);
}

Value RecordToolbar::keyvalue()
{
    return master().get(m_config.keyField);
}

void RecordToolbar::loadKeys()
{
    if (m_config.masterKeys) {
        m_keys = m_config.masterKeys(m_ws.year());
        return;
    }
    const auto& t = master().table();
    const auto* key = t.field(m_config.keyField);
    std::string where, orderBy;
    db::Params params;
    for (const auto& [field, value] : m_config.masterTerms) {
        const auto* f = t.field(field);
        if (!f)
            throw std::invalid_argument(t.name + " has no field " + field);
        where += (where.empty() ? " WHERE " : " AND ") + schema::ident(f->name) + " = ?";
        params.push_back(schema::toStored(t, *f, value));
    }
    for (const auto& o : m_config.masterOrder.empty() ? std::vector{m_config.keyField}
                                                       : m_config.masterOrder)
        if (t.hasField(o))
            orderBy += (orderBy.empty() ? " ORDER BY " : ", ") + schema::ident(db::lower(o));
    auto c = m_ws.year().query(fmt::format("SELECT {} FROM {}{}{}", schema::ident(key->name),
                                           schema::ident(t.name), where, orderBy),
                               params);
    m_keys.clear();
    for (auto& r : c.rows())
        m_keys.push_back(schema::fromStored(*key, r[0]));
}

void RecordToolbar::loadMaster()
{
    master().load(m_ws.year(), {{m_config.keyField, m_keys.at(m_pos)}});
}

void RecordToolbar::Init()
{
    if (!master().table().versioned())
        throw std::logic_error("The master table " + master().table().name
                               + " of a record toolbar carries no record version.");
    loadKeys();
    m_pos = int(m_keys.size());
    master().clear();
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).clear();
    m_mode = Mode::Empty;
}

bool RecordToolbar::navigate(Direction d)
{
    if (editmode() || m_keys.empty())
        return false;
    int last = int(m_keys.size()) - 1;
    switch (d) {
    case Direction::First: m_pos = 0; break;
    case Direction::Last: m_pos = last; break;
    case Direction::Next: m_pos = std::min(endfile() ? last : m_pos + 1, last); break;
    case Direction::Previous: m_pos = std::max(endfile() ? last : m_pos - 1, 0); break;
    }
    loadMaster();
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

int RecordToolbar::position(const Value& key) const
{
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key)
            return int(i);
    return -1;
}

void RecordToolbar::reloadKeys(const Value& current)
{
    loadKeys();
    int at = position(current);
    m_pos = at >= 0 ? at : int(m_keys.size());
    if (at < 0 && m_mode == Mode::Browse) {
        master().clear();
        m_mode = Mode::Empty;
        viewrefresh();
    }
}

bool RecordToolbar::seek(const Value& key)
{
    if (editmode())
        return false;
    Value current = master().empty() ? Value() : keyvalue();
    int at = position(key);
    if (at < 0) {  // a row added since the keys were read
        reloadKeys(current);
        at = position(key);
        if (at < 0)
            return false;
    }
    master().load(m_ws.year(), {{m_config.keyField, key}});
    if (master().empty()) {  // deleted since the keys were read: stay where we were
        if (!current.isNull())
            master().load(m_ws.year(), {{m_config.keyField, current}});
        reloadKeys(current);
        return false;
    }
    m_pos = at;
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

void RecordToolbar::setFindMode(bool on)
{
    if (editmode())
        return;
    if (on)
        m_mode = Mode::Find;
    else
        m_mode = endfile() ? Mode::Empty : Mode::Browse;
}

void RecordToolbar::navrefresh()
{
    viewrefresh();
    m_hooks.navrefreshed();
}

void RecordToolbar::viewrefresh()
{
    Value key = keyvalue();
    for (const auto& c : m_config.children) {
        auto& b = m_ws.buffer(c.alias);
        if (master().empty())
            b.clear();
        else if (!m_hooks.requery(c, b, key))
            b.load(m_ws.year(), {{c.linkField.empty() ? m_config.keyField : c.linkField, key}});
    }
}

bool RecordToolbar::clickAdd()
{
    mdodefaultok = true;
    m_hooks.addorsave("ADDORSAVEBEFORE");
    if (!mdodefaultok)
        return false;
    if (editmode()) {
        if (!save())
            return false;
    } else if (!startAdd()) {
        return false;
    }
    m_hooks.addorsave("ADDORSAVEAFTER");
    return true;
}

bool RecordToolbar::startAdd()
{
    master().clear();
    master().appendBlank();
    for (const auto& c : m_config.children) {
        auto& b = m_ws.buffer(c.alias);
        b.clear();
        if (!c.isView)
            b.appendBlank();
    }
    m_mode = Mode::Add;
    return true;
}

bool RecordToolbar::counts(const ChildSpec& c, const schema::Row& row) const
{
    return c.nonblankField.empty() || !isEmptyValue(row.get(c.nonblankField));
}

void RecordToolbar::filllink(const Value& key)
{
    for (const auto& c : m_config.children) {
        auto& b = m_ws.buffer(c.alias);
        std::string link = c.linkField.empty() ? m_config.keyField : c.linkField;
        for (int r = 0; r < b.rowCount(); ++r)
            b.set(r, link, key);
    }
}

bool RecordToolbar::save()
{
    Session& s = m_ws.session();
    EditBuffer& m = master();
    const bool adding = addmode();
    Value key = keyvalue();
    try {
        db::Transaction tx(m_ws.year());
        if (adding && isEmptyValue(key)) {
            key = Value(NewID(s, m.table().name));
            m.set(m_config.keyField, key);
        }
        filllink(key);
        m_hooks.insave(m_ws.year());
        // The record as a whole: the master row as read is advanced to its next version first,
        // also when only children changed, so that another clerk's save or delete since the
        // read refuses this save before any child row is written.
        if (!adding)
            m.set(schema::kVersion, Value(m.original(0).get(schema::kVersion).toInt() + 1));
        m.save(m_ws.year());
        for (const auto& c : m_config.children)
            m_ws.buffer(c.alias).save(m_ws.year(),
                                      [&](const schema::Row& r) { return counts(c, r); });
        m_hooks.updateit(m_ws.year());
        tx.commit();
    } catch (const std::exception& e) {
        if (!adding)  // nothing was advanced
            m.set(schema::kVersion, m.original(0).get(schema::kVersion));
        m_hooks.saveFailed();
        s.msgbox(e.what(), mb::IconExclamation);
        return false;  // the mode and every typed value stay
    }
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).acceptSaved([&](const schema::Row& r) { return counts(c, r); });
    // Read back as stored (triggers keep some fields, such as an account's master group), so
    // that the next save starts from the record as it is; navrefresh reads the children.
    m.load(m_ws.year(), {{m_config.keyField, key}});
    placeSaved(key, adding);
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

namespace {

// a before b, for keys of one kind (numbers by value, else by text).
bool keyBefore(const Value& a, const Value& b)
{
    bool numbers = a.kind() != Value::Kind::Text && b.kind() != Value::Kind::Text;
    return numbers ? a.toDecimal() < b.toDecimal() : a.toText() < b.toText();
}

}  // namespace

void RecordToolbar::placeSaved(const Value& key, bool added)
{
    // The keys in key order need no new read when the saved row is among them or joins them
    // at their end (a new key is the highest); any other case reads them again.
    bool keyOrder = !m_config.masterKeys
        && (m_config.masterOrder.empty()
            || (m_config.masterOrder.size() == 1
                && db::lower(m_config.masterOrder[0]) == db::lower(m_config.keyField)));
    bool meetsTerms = true;
    for (const auto& [field, value] : m_config.masterTerms)
        meetsTerms = meetsTerms && master().get(field) == value;
    if (keyOrder && meetsTerms) {
        if (int at = position(key); at >= 0) {
            m_pos = at;
            return;
        }
        if (added && (m_keys.empty() || keyBefore(m_keys.back(), key))) {
            m_keys.push_back(key);
            m_pos = int(m_keys.size()) - 1;
            return;
        }
    }
    loadKeys();
    if (int at = position(key); at >= 0)
        m_pos = at;
}

void RecordToolbar::revert()
{
    master().revert();
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).revert();
    if (m_pos >= 0 && m_pos < int(m_keys.size())) {
        loadMaster();  // the stored row as it stands now
        m_mode = Mode::Browse;
        navrefresh();
    } else {
        master().clear();
        m_mode = Mode::Empty;
        viewrefresh();
    }
}

std::string RecordToolbar::lockedBy()
{
    if (!master().table().hasField("vuserid"))
        return {};
    Session& s = m_ws.session();
    int64_t owner = master().get("vuserid").toInt();
    if (owner == 0 || owner == s.userId())
        return {};
    std::string name =
        s.app().scalar("SELECT username FROM \"user\" WHERE userid = ?", {owner}).toText();
    return name.empty() ? "user " + std::to_string(owner) : name;
}

bool RecordToolbar::editAllowed()
{
    Session& s = m_ws.session();
    if (master().empty())
        return false;
    if (m_config.screenChecksRights)
        return true;
    if (!s.mayEdit()) {
        s.msgbox(kNoEditRight, mb::IconExclamation);
        return false;
    }
    if (std::string owner = lockedBy(); !owner.empty()) {
        s.msgbox("This record is locked by " + owner + "; only that user may edit it.",
                 mb::IconExclamation);
        return false;
    }
    return true;
}

bool RecordToolbar::clickEdit()
{
    if (editmode()) {
        revert();
        return true;
    }
    if (!editAllowed())
        return false;
    m_mode = Mode::Edit;
    for (const auto& c : m_config.children) {
        auto& b = m_ws.buffer(c.alias);
        if (!c.isView && b.empty()) {
            b.appendBlank();
            b.set(c.linkField.empty() ? m_config.keyField : c.linkField, keyvalue());
        }
    }
    return true;
}

bool RecordToolbar::clickDelete()
{
    Session& s = m_ws.session();
    if (editmode() || master().empty())
        return false;
    if (!m_config.screenChecksRights) {
        if (!s.mayDelete()) {
            s.msgbox(kNoDeleteRight, mb::IconExclamation);
            return false;
        }
        if (std::string owner = lockedBy(); !owner.empty()) {
            s.msgbox("This record is locked by " + owner + "; only that user may delete it.",
                     mb::IconExclamation);
            return false;
        }
    }
    if (!m_hooks.mayDelete())
        return false;
    if (s.msgbox(kDeleteQuestion, mb::YesNo | mb::IconQuestion | mb::Default2) != mb::ResultYes)
        return false;
    Value key = keyvalue();
    try {
        // The master row first, only as it was read (its version with it): a record changed
        // or deleted since is refused before any child row goes.
        db::Transaction tx(m_ws.year());
        m_hooks.indelete(m_ws.year());
        master().removeRow(0);
        master().save(m_ws.year());
        for (const auto& c : m_config.children) {
            auto& b = m_ws.buffer(c.alias);
            while (!b.empty())
                b.removeRow(0);
            b.save(m_ws.year());
        }
        tx.commit();
    } catch (const std::exception& e) {
        s.msgbox(e.what(), mb::IconExclamation);
        revert();  // the record as it is stored now, if it still is
        if (master().empty())
            reloadKeys(key);
        return false;
    }
    loadKeys();
    if (m_keys.empty()) {
        Init();
        return true;
    }
    m_pos = std::min(m_pos, int(m_keys.size()) - 1);
    loadMaster();
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

}  // namespace vemora::forms
