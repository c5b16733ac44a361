// `nominee`, the nominees of an account: a grid over the caller's `vnominee` in the caller's
// workspace (name, relation from list 129, the Roman-letter name transliterated into the
// Kannada name at every change, address), read-only when opened so. It saves nothing: rows
// without a name are left out when the caller saves.
#pragma once

#include "controls/GridEntry.h"
#include "controls/KannadaText.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::party {

class Nominee : public widgets::OurForm {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    Nominee(forms::Workspace& callers, bool isenable, controls::Transliterate transliterate,
            QWidget* parent = nullptr);

    controls::GridEntry* grid;
    QPushButton* cmdClose;

    // The relation item chosen for a row: its name into `relation`, and, unless read-only,
    // its `id` into `relationid`.
    void chooseRelation(int row, int64_t id, const std::string& name);
    // The Roman-letter name of a row typed: its Kannada name made from the whole text.
    bool typeRomanName(int row, const QString& text);

private:
    bool m_readOnly;
    class KannadaCells* m_kannada;
};

void nominee(forms::Workspace& callers, bool isenable, QWidget* parent = nullptr);

}  // namespace vemora::party
