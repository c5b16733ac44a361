// The record toolbar's logic: the editing state of a screen (empty, browse, add, edit, find),
// moving through the master rows, and adding, saving, reverting and deleting the master row
// with its child rows in one transaction, through the screen's save protocol hooks.
#pragma once

#include "forms/MasterKeys.h"
#include "forms/Workspace.h"

#include <functional>
#include <optional>

namespace vemora::forms {

struct ChildSpec {
    ChildSpec() = default;
    ChildSpec(std::string alias, bool isView = false, std::string nonblankField = {},
              std::string linkField = {}, std::string ownKey = {})
        : alias(std::move(alias)), isView(isView), nonblankField(std::move(nonblankField)),
          linkField(std::move(linkField)), ownKey(std::move(ownKey))
    {
    }
    std::string alias;         // an edit copy opened in the workspace
    bool isView = false;       // detail rows requeried by key; else one row per master key
    std::string nonblankField; // a row counts only when this field is not empty
    std::string linkField;     // receives the master key; empty: the toolbar's key field
    std::string ownKey;        // a key of the row's own, given to each row without one at save
};

struct ToolbarConfig {
    std::string masterAlias;
    std::string keyField;
    std::vector<ChildSpec> children;
    int64_t source = 0;
    // The rows the toolbar moves through: equality terms and order of the master table.
    Terms masterTerms;
    std::vector<std::string> masterOrder;
    // A row shown among them though it does not meet the terms (a record of another screen
    // opened here); null: none.
    Value alsoKey;
    // Or the screen's own list of master keys, in order.
    std::function<std::vector<Value>(db::Connection&)> masterKeys;
    // The screen applies the edit and delete rights and the record's `vuserid` lock itself,
    // before the toolbar's part.
    bool screenChecksRights = false;
};

enum class Mode { Empty, Browse, Add, Edit, Find };
enum class Direction { First, Previous, Next, Last };

// What the screen adds to the toolbar: its checks and defaults and the further writes.
class ToolbarHooks {
public:
    virtual ~ToolbarHooks() = default;
    // "ADDORSAVEBEFORE" or "ADDORSAVEAFTER"; clear the toolbar's mdodefaultok to refuse.
    virtual void addorsave(const std::string& phase) { (void)phase; }
    // Numbers, codes and checks that must be taken inside the save's write transaction,
    // before the rows are written (docs/locking.md); throw to refuse the save: the message is
    // shown and nothing is written.
    virtual void insave(db::Connection& conn) { (void)conn; }
    // Further buffered writes inside the save's transaction.
    virtual void updateit(db::Connection& conn) { (void)conn; }
    // After a save that wrote nothing: what insave put into the buffers is taken back.
    virtual void saveFailed() {}
    // The screen's own refusal of a delete (after the delete right), with its message.
    virtual bool mayDelete() { return true; }
    // The screen's own refusal of an edit (after the edit right), with its message.
    virtual bool mayStartEdit() { return true; }
    // Further writes of a delete inside its transaction, before the rows go; throw to refuse
    // it: the message is shown and nothing is deleted.
    virtual void indelete(db::Connection& conn) { (void)conn; }
    // A child's own requery for the master key (further terms, an order, the key of another
    // row); false leaves it to the toolbar: the rows whose link field holds the key.
    virtual bool requery(const ChildSpec& child, EditBuffer& rows, const Value& key)
    {
        (void)child, (void)rows, (void)key;
        return false;
    }
    // After the master row was placed and the children requeried.
    virtual void navrefreshed() {}
    // The focus for add or edit mode, and a field's focus after a refused save.
    virtual void focusField(const std::string& field) { (void)field; }
    // How a saved record is named to the clerk ("Voucher No. 12").
    virtual std::string savedCaption(const Value& key) { return "Record " + key.toText(); }
};

class RecordToolbar {
public:
    RecordToolbar(Workspace& ws, ToolbarConfig config, ToolbarHooks& hooks);

    Mode mode() const { return m_mode; }
    bool addmode() const { return m_mode == Mode::Add; }
    bool editmode() const { return m_mode == Mode::Add || m_mode == Mode::Edit; }
    bool findmode() const { return m_mode == Mode::Find; }
    // No row is shown (past the last).
    bool endfile() const { return !m_current; }
    const ToolbarConfig& config() const { return m_config; }
    ToolbarConfig& config() { return m_config; }
    EditBuffer& master();
    Value keyvalue();

    // The save flag of the protocol; the screen's addorsave clears it to refuse.
    bool mdodefaultok = true;

    // Init: shows no row (endfile).
    void Init();
    bool navigate(Direction d);
    // Places the master on the row of `key` (a finder's result); false when there is none.
    bool seek(const Value& key);
    void setFindMode(bool on);
    void navrefresh();
    void viewrefresh();

    // cmdAdd: Add in browse mode, Save in add or edit mode. True when it went through.
    bool clickAdd();
    // cmdEdit: Edit in browse mode, revert in add or edit mode.
    bool clickEdit();
    // cmdDelete: the master row and its children, after the delete right, the record's
    // `vuserid` lock (as for an edit) and a confirmation.
    bool clickDelete();

    // The name of the user who holds the record's `vuserid` lock; empty when it is free or
    // the logged-in user's own.
    std::string lockedBy();

private:
    bool startAdd();
    bool save();
    void revert();
    bool editAllowed();
    void filllink(const Value& key);
    void givekeys();
    bool counts(const ChildSpec& c, const schema::Row& row) const;
    void loadMaster();
    // Shows no row.
    void showNone();
    // After a save that went through: the record as stored and its children; a failure is
    // reported as one of the read-back, the save stands. False when it could not be read.
    bool readBack(const Value& key);

    Workspace& m_ws;
    ToolbarConfig m_config;
    ToolbarHooks& m_hooks;
    Mode m_mode = Mode::Empty;
    MasterKeys m_order;
    std::optional<Value> m_current;  // the key of the row shown
    bool m_unread = false;           // saved, but its read-back failed
};

// Whether the rows hold one that a child with this counting field saves (the field is not
// empty); the master screens make a detail button bold by it.
bool holdsCountedRows(const EditBuffer& rows, const std::string& nonblankField);

extern const char* const kNoEditRight;
extern const char* const kNoDeleteRight;
extern const char* const kDeleteQuestion;

}  // namespace vemora::forms
