// `cnar`, "MASTER CREATIONS": the items of one code list to pick from (the name for the
// narrations of list 500, the `id` for every other list, 501 showing the Kannada narrations),
// or in list-of-lists mode the lists, whose choice opens the item editor.
#pragma once

#include "controls/KannadaText.h"
#include "controls/Lst.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::codelists {

class Cnar : public widgets::OurForm {
    Q_OBJECT
public:
    Cnar(Session& s, int64_t list, bool listOfLists, controls::Transliterate transliterate,
         QWidget* parent = nullptr);

    int64_t list;
    bool listOfLists;
    controls::Lst* lst;
    QPushButton *cmdOk, *cmdCancel;
    const db::Cursor& stpoint() { return workspace().cursor("STPOINT"); }

public slots:
    void choose();

protected:
    void reject() override;

private:
    controls::Transliterate m_transliterate;
};

// Opens the pick list modally. Without a list and without the flag it does not open. Returns
// the name (list 500) or the `id` chosen; true when cancelled or in list-of-lists mode.
Value cnar(Session& s, const Value& list, bool listOfLists, controls::Transliterate t,
           QWidget* parent = nullptr);

}  // namespace vemora::codelists
