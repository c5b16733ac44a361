// Where the record toolbar's rows lie: the first and the last master key and the key before or
// after a row, asked of the master table in its order (one indexed row each time, no list of
// the keys is held), or taken from the screen's own list of keys.
#pragma once

#include "forms/Workspace.h"

#include <optional>

namespace vemora::forms {

struct ToolbarConfig;

class MasterKeys {
public:
    MasterKeys(Workspace& ws, const ToolbarConfig& config) : m_ws(ws), m_config(config) {}

    // A row's place in the order: its key and its order fields as stored.
    struct Place {
        Value key;
        std::vector<Value> stored;
    };
    Place placeOf(const EditBuffer& master) const;

    std::optional<Value> first() { return end(false); }
    std::optional<Value> last() { return end(true); }
    std::optional<Value> next(const Place& at) { return step(at, true); }
    std::optional<Value> previous(const Place& at) { return step(at, false); }
    // Whether `key` is one of the rows (meets the terms, or is in the screen's list).
    bool holds(const Value& key);
    // The screen's list is read again when next asked.
    void reset() { m_listRead = false; }

private:
    std::optional<Value> end(bool last);
    std::optional<Value> step(const Place& at, bool forward);
    // The order fields, with the key last when the order lacks it.
    std::vector<const schema::Field*> orderFields() const;
    std::string terms(db::Params& params) const;
    std::optional<Value> one(const std::string& where, const db::Params& params, bool descending);
    const std::vector<Value>& list();
    int indexOf(const Value& key);

    Workspace& m_ws;
    const ToolbarConfig& m_config;
    std::vector<Value> m_list;
    bool m_listRead = false;
};

}  // namespace vemora::forms
