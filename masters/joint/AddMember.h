// `addmember`, "Additional member's Information": a read-only viewer of an account's joint
// members, or, with the flag, of its land ("Members Land Details"), each from views of its
// own that close with it. Column captions are Kannada.
#pragma once

#include "controls/KannadaPair.h"
#include "controls/KannadaText.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QTableView>

namespace vemora::ui {
class CursorModel;
}

namespace vemora::joint {

extern const char* const kMembersCaption;
extern const char* const kLandCaption;

// The Kannada column captions of the members and land lists.
std::vector<controls::KannadaCaption> jointKannadaCaptions();

class AddMember : public widgets::OurForm {
    Q_OBJECT
public:
    // `transliterate` makes the Kannada captions from their Roman-letter spelling.
    AddMember(Session& s, int64_t accode, bool land, const controls::Transliterate& transliterate,
              QWidget* parent = nullptr);

    QTableView* members;
    QTableView* landGrid;
    QPushButton* cmdClose;
    const db::Cursor& rows() const;

private:
    ui::CursorModel* m_model;
};

// Opens the viewer without waiting; it deletes itself when closed.
AddMember* addmember(Session& s, int64_t accode, bool land = false, QWidget* parent = nullptr);

}  // namespace vemora::joint
