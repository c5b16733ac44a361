/*
 * Drives a screen's record cycle over edit buffers held in the workspace. Moving sets the current
 * key, loads the master buffer by it, then fills the children from the master's key. The mode
 * decides what the two toggling buttons do: clickAdd starts a record or saves, clickEdit starts an
 * edit or reverts. Save and delete write master and children in one transaction, and the current
 * key and mode change only after its commit. During an add the current key still names the row
 * shown before, which is where a revert returns.
 */
#include "forms/RecordToolbar.h"

#include "settings/Counters.h"

#include <fmt/format.h>

namespace vemora::forms {

const char* const kNoEditRight = "You have no right to edit records.";
const char* const kNoDeleteRight = "You have no right to delete records.";
const char* const kDeleteQuestion = "Delete this record?";

namespace {

// Zero, false, an empty date and text of spaces alone count as empty, as null does. A key of 0 is
// therefore taken as not yet given, and an amount of 0.00 as not filled in.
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

// m_order keeps a reference to the configuration, so it is given the member and not the moved-from
// parameter. m_config must stay declared before m_order, as members are built in that order.
RecordToolbar::RecordToolbar(Workspace& ws, ToolbarConfig config, ToolbarHooks& hooks)
    : m_ws(ws), m_config(std::move(config)), m_hooks(hooks), m_order(m_ws, m_config)
{
}

EditBuffer& RecordToolbar::master()
{
    return m_ws.buffer(m_config.masterAlias);
}

// Read from the buffer, so during an add this is the new row's key and not the one in m_current.
Value RecordToolbar::keyvalue()
{
    return master().get(m_config.keyField);
}

// Needs a current key. The row may be gone from the table, which leaves the buffer empty, so
// callers that can meet this test master().empty() afterwards.
void RecordToolbar::loadMaster()
{
    master().load(m_ws.year(), {{m_config.keyField, *m_current}});
}

// The master is cleared before viewrefresh, which empties the children when it finds no master
// row.
void RecordToolbar::showNone()
{
    m_current.reset();
    m_unread = false;
    master().clear();
    m_mode = Mode::Empty;
    viewrefresh();
}

void RecordToolbar::Init()
{
    // Save advances the record version to detect another clerk's change, so a master table without
    // one is refused at the start.
    if (!master().table().versioned())
        throw std::logic_error("The master table " + master().table().name
                               + " of a record toolbar carries no record version.");
    m_order.reset();
    m_current.reset();
    m_unread = false;
    master().clear();
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).clear();
    m_mode = Mode::Empty;
}

bool RecordToolbar::navigate(Direction d)
{
    // Loading would overwrite values typed but not saved, so moving is refused until the edit is
    // saved or reverted.
    if (editmode())
        return false;
    std::optional<Value> to;
    switch (d) {
    case Direction::First: to = m_order.first(); break;
    case Direction::Last: to = m_order.last(); break;
    case Direction::Next:
    case Direction::Previous:
        // With no row shown there is no place to step from, so Next and Previous both go to the
        // last row.
        if (!m_current) {
            to = m_order.last();
            break;
        }
        // The order values come from the buffer as shown, while the key is the one the toolbar
        // stands on, which a screen's own list is searched by.
        auto at = m_order.placeOf(master());
        at.key = *m_current;
        to = d == Direction::Next ? m_order.next(at) : m_order.previous(at);
        if (!to)
            to = m_current;  // at the end: the same row, read again
        break;
    }
    if (!to)
        return false;
    m_current = to;
    loadMaster();
    if (master().empty()) {  // deleted since it was shown
        m_current = m_order.last();
        if (!m_current) {
            showNone();
            return false;
        }
        loadMaster();
    }
    m_unread = false;
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

bool RecordToolbar::seek(const Value& key)
{
    if (editmode())
        return false;
    // Checked before anything is loaded, so a key outside the toolbar's rows leaves the shown
    // record untouched.
    if (!m_order.holds(key))
        return false;
    master().load(m_ws.year(), {{m_config.keyField, key}});
    if (master().empty()) {  // deleted meanwhile: stay where we were
        // The failed load has already replaced the master buffer. m_current still holds the old
        // key, since it is changed only after a successful load, so the old row can be read again.
        if (m_current)
            loadMaster();
        if (master().empty())
            showNone();
        return false;
    }
    m_current = key;
    m_unread = false;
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

// The screen's requery hook is asked first for each child, and only its false leads to the plain
// load by link field. With no master row the hook is not called.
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
    // Set anew on each click, so that an earlier refusal by the hook does not block this one.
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

// Ordinary children get one blank row to type into, while view children start without rows.
// m_current is left alone for a later revert.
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

// A child without a nonblankField counts all its rows. With one, a row whose field is blank or
// zero is not written, and a stored row emptied that way is deleted by the save.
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

// Rows that will not be written take no number, and a row that has a key keeps it.
void RecordToolbar::givekeys()
{
    Session& s = m_ws.session();
    for (const auto& c : m_config.children) {
        if (c.ownKey.empty())
            continue;
        auto& b = m_ws.buffer(c.alias);
        for (int r = 0; r < b.rowCount(); ++r)
            if (counts(c, b.row(r)) && isEmptyValue(b.get(r, c.ownKey)))
                b.set(r, c.ownKey, Value(NewID(s, b.table().name)));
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
        // A key already in the field, typed or set by the screen, is kept.
        if (adding && isEmptyValue(key)) {
            key = Value(NewID(s, m.table().name));
            m.set(m_config.keyField, key);
        }
        // The links need the master key, so this follows its issue. Both links and own keys are in
        // place when insave runs its checks.
        filllink(key);
        givekeys();
        m_hooks.insave(m_ws.year());
        // The record as a whole: the master row as read is advanced to its next version first,
        // also when only children changed, so that another clerk's save or delete since the
        // read refuses this save before any child row is written.
        if (!adding)
            m.set(schema::kVersion, Value(m.original(0).get(schema::kVersion).toInt() + 1));
        // For a row read at version 4 the buffer now holds 5 while its original still says 4, and
        // the write is made against the original.
        m.save(m_ws.year());
        for (const auto& c : m_config.children)
            m_ws.buffer(c.alias).save(m_ws.year(),
                                      [&](const schema::Row& r) { return counts(c, r); });
        // Still before the commit, so an exception here refuses the whole save, rows written above
        // included.
        m_hooks.updateit(m_ws.year());
        tx.commit();
    } catch (const std::exception& e) {
        if (!adding)  // nothing was advanced
            m.set(schema::kVersion, m.original(0).get(schema::kVersion));
        m_hooks.saveFailed();
        s.msgbox(e.what(), mb::IconExclamation);
        return false;  // the mode and every typed value stay
    }
    // Saved: the buffers hold what is stored now, and the clerk is told it was saved whatever
    // the read-back does.
    m.acceptSaved();
    // The same counting rule as in the save, so that the buffers agree with what was written.
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).acceptSaved([&](const schema::Row& r) { return counts(c, r); });
    // Set before the read-back, so that its failure leaves the toolbar on the saved record. The
    // result is not passed on, because the save itself stands.
    m_current = key;
    m_mode = Mode::Browse;
    readBack(key);
    return true;
}

bool RecordToolbar::readBack(const Value& key)
{
    Session& s = m_ws.session();
    for (int tries = 1;; ++tries) {
        // A load that fails may leave the buffer changed, so the saved row is kept aside and put
        // back in the handler.
        EditBuffer kept = master();
        try {
            // As stored (triggers keep some fields, such as an account's master group), so
            // that the next save starts from the record as it is; navrefresh reads the
            // children.
            master().load(m_ws.year(), {{m_config.keyField, key}});
            navrefresh();
            m_unread = false;
            return true;
        } catch (const std::exception& e) {
            master() = kept;
            const auto* db = dynamic_cast<const db::DbError*>(&e);
            // At most three reads are made: retryable failures of the first and second go round
            // again, and the third is reported. Other errors are reported at once.
            if (db && db->retryable() && tries < 3)
                continue;  // a deadlock or serialization failure: the engine gave up at once
            m_unread = true;
            s.msgbox(m_hooks.savedCaption(key) + " was saved, but it could not be read back "
                         "to be shown: " + e.what(),
                     mb::IconExclamation);
            return false;
        }
    }
}

void RecordToolbar::revert()
{
    master().revert();
    for (const auto& c : m_config.children)
        m_ws.buffer(c.alias).revert();
    // A revert out of an add started from record 12 shows record 12 again. If no row was shown
    // before, the screen goes back to empty.
    if (m_current) {
        loadMaster();  // the stored row as it stands now
        if (master().empty()) {
            showNone();
            return;
        }
        m_unread = false;
        m_mode = Mode::Browse;
        navrefresh();
    } else {
        showNone();
    }
}

// A table without the field has no locks, and owner 0 means free. An owner whose name is not found
// is given by number, such as "user 7".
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
    // The screen has then applied right and lock itself, so asking here would repeat its messages.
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
    // m_unread is set only for a record just saved, so m_current holds its key here. A repeated
    // failure shows its own message.
    if (m_unread && !readBack(*m_current))
        return false;  // never edit a record not read as stored
    if (!editAllowed() || !m_hooks.mayStartEdit())
        return false;
    m_mode = Mode::Edit;
    for (const auto& c : m_config.children) {
        auto& b = m_ws.buffer(c.alias);
        // A record stored without its row in such a child gets a blank one to type into. At save
        // it is written only if it counts.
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
    // Taken before the delete empties the buffer, since the neighbours are sought from this place
    // once the row is gone.
    auto at = m_order.placeOf(master());
    try {
        // The master row first, only as it was read (its version with it): a record changed
        // or deleted since is refused before any child row goes.
        db::Transaction tx(m_ws.year());
        m_hooks.indelete(m_ws.year());
        master().removeRow(0);
        master().save(m_ws.year());
        for (const auto& c : m_config.children) {
            auto& b = m_ws.buffer(c.alias);
            // Removing a row takes it out of the buffer's rows, so the next one becomes row 0
            // until none is left.
            while (!b.empty())
                b.removeRow(0);
            b.save(m_ws.year());
        }
        tx.commit();
    } catch (const std::exception& e) {
        s.msgbox(e.what(), mb::IconExclamation);
        revert();  // the record as it is stored now, if it still is
        return false;
    }
    // With keys 4, 7 and 9, deleting 7 shows 9, and deleting 9 shows 7.
    m_current = m_order.next(at);  // the row that followed it, else the one before
    if (!m_current)
        m_current = m_order.previous(at);
    // Only after both steps, because a screen's cached list must still contain the deleted key for
    // its neighbours to be found.
    m_order.reset();
    if (!m_current) {
        Init();
        return true;
    }
    loadMaster();
    m_mode = Mode::Browse;
    navrefresh();
    return true;
}

}  // namespace vemora::forms
