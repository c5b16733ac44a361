// The code combo boxes of the screens: `allmastcombo` (code-list items; a typed new name
// becomes a new item), `tsifcombo` (heads with incremental search and a linked sub-account
// box), `byto` (the line side) and `accombo` (the member head with its companion box).
#pragma once

#include "controls/CodeCombo.h"

#include <QLineEdit>

#include <functional>

namespace vemora::controls {

class SubNo;

class AllMastCombo : public CodeCombo {
    Q_OBJECT
public:
    // Over the items of `mastergroup`, or of `groupcode` within it when that is not 0.
    AllMastCombo(Session& s, int64_t mastergroup, QWidget* parent = nullptr);

    int64_t mastergroup;
    int64_t groupcode = 0;
    bool askkannada = false;
    // The new-item dialog for the Kannada name, given the new item's `id`.
    std::function<void(int64_t id)> onNewItem;

protected:
    std::optional<Value> acceptNew(const std::string& name) override;
};

class TsifCombo : public CodeCombo {
    Q_OBJECT
public:
    explicit TsifCombo(Session& s, QWidget* parent = nullptr);

    std::string ctag = "ACCOUNT";
    SubNo* linkedchild = nullptr;
    int64_t noid = 0;  // the screens keep the chosen head's number series here
    int objid = 0;

protected:
    void changed() override;
};

class ByTo : public CodeCombo {
    Q_OBJECT
public:
    explicit ByTo(Session& s, QWidget* parent = nullptr);
};

class AcCombo : public QWidget {
    Q_OBJECT
public:
    explicit AcCombo(Session& s, QWidget* parent = nullptr);
    CodeCombo* combotext;
    QLineEdit* dummy;
};

}  // namespace vemora::controls
