// `newitem`, "Non accounting Heads": adds and changes the items of one code list with their
// Kannada names through the record toolbar; items are never deleted here. A save is refused,
// with nothing written and no code drawn, when the name is blank or already an item's.
#pragma once

#include "controls/CodeCombo.h"
#include "controls/KannadaPair.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QLabel>

namespace vemora::codelists {

inline constexpr int64_t kDefaultList = 205;

class NewItem : public widgets::OurForm {
    Q_OBJECT
public:
    NewItem(Session& s, int64_t list, controls::Transliterate transliterate,
            QWidget* parent = nullptr);

    int64_t list;
    widgets::TxtBtns* btns;
    widgets::TextBox* txtName;
    QLabel* lblBehave;
    controls::CodeCombo* cboBehave;
    controls::KannadaPair* kannada;

    void addorsave(const std::string& phase) override;
    void updateit(db::Connection& conn) override;
    void focusField(const std::string& field) override;

    // The item finder; `nonacfind` unless replaced.
    std::function<Value()> finder;

private:
    forms::EditBuffer& eallmast() { return workspace().buffer("eallmast"); }
};

}  // namespace vemora::codelists
