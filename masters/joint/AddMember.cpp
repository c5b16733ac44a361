/*
 * Shows one account's joint members or its land in a read-only grid. The constructor opens one of
 * two views by account code, rewrites some cell texts in the fetched cursor for display, then
 * moves that cursor into the model behind the visible grid. A column table for each list drives
 * the fields, the captions and the rewriting. addmember opens the window on the heap without
 * blocking.
 */
#include "joint/AddMember.h"

#include "finders/FinderRows.h"
#include "party/KAddress.h"
#include "schema/OpenView.h"
#include "ui/CursorModel.h"

#include "kanpad/kannada_box.h"
#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::joint {

const char* const kMembersCaption = "Additional member's Information";
const char* const kLandCaption = "Members Land Details";

namespace {

struct Col {
    const char* field;
    controls::KannadaCaption caption;
    bool upper;
};

const Col kMemberCols[] = {{"account", {"sadhasya saMKye", "ಸದಸ್ಯ ಸಂಖ್ಯೆ"}, false},
                           {"name", {"Hesaru", "ಹೆಸರು"}, false},
                           {"pname", {"thaMdhe/paalakaru", "ತಂದೆ/ಪಾಲಕರು"}, false},
                           {"add", {"viLaasa", "ವಿಳಾಸ"}, false}};
const Col kLandCols[] = {{"sarveno", {"sarve naMbar", "ಸರ್ವೆ ನಂಬರ್"}, true},
                         {"hissa", {"Hissaa", "ಹಿಸ್ಸಾ"}, true},
                         {"wet", {"neeraavari", "ನೀರಾವರಿ"}, true},
                         {"graden", {"thOta", "ತೋಟ"}, true},
                         {"dry", {"KuShki", "ಖುಷ್ಕಿ"}, true},
                         {"acre", {"ekare", "ಎಕರೆ"}, true},
                         {"kisam", {"kisam", "ಕಿಸಮ್"}, false},
                         {"thirve", {"thirve", "ತಿರ್ವೆ"}, false},
                         {"remarks", {"Sharaa", "ಷರಾ"}, false}};

}  // namespace

// The four member captions come first, then the nine land ones, 13 in all. They come from the same
// tables as the grid headers, so a column added there shows up here too.
std::vector<controls::KannadaCaption> jointKannadaCaptions()
{
    std::vector<controls::KannadaCaption> all;
    for (const auto& c : kMemberCols)
        all.push_back(c.caption);
    for (const auto& c : kLandCols)
        all.push_back(c.caption);
    return all;
}

AddMember::AddMember(Session& s, int64_t accode, bool land,
                     const controls::Transliterate& transliterate, QWidget* parent)
    : OurForm(s, parent), members(new QTableView(this)), landGrid(new QTableView(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this))
{
    members->setObjectName("members");
    landGrid->setObjectName("landGrid");
    cmdClose->setObjectName("cmdClose");
    setWindowTitle(land ? kLandCaption : kMembersCaption);
    db::Cursor rows = schema::openView(s.year(), land ? "vland" : "vaddmember",
                                       {{"paramcode", Value(accode)}});
    QStringList names, captions;
    auto columns = land ? std::vector<Col>(std::begin(kLandCols), std::end(kLandCols))
                        : std::vector<Col>(std::begin(kMemberCols), std::end(kMemberCols));
    for (const auto& c : columns) {
        names << c.field;
        // Without a transliterator the header falls back to the bare field name.
        captions << (transliterate ? kanpad::kannadaDisplayText(transliterate(c.caption.roman))
                                   : QString(c.field));
        // A negative index means the view has no such column; the loop condition then skips it
        // instead of reading a bad cell.
        int col = rows.column(c.field);
        for (int r = 0; col >= 0 && r < rows.rowCount(); ++r) {
            std::string text = rows.at(r, col).toText();
            // A land cell such as "12/a" is shown as "12/A". In the members list the account
            // number alone is rewritten, into its shown form.
            if (c.upper)
                rows.set(r, col, Value(db::upper(text)));
            else if (std::string(c.field) == "account")
                rows.set(r, col, Value(finders::shownAccount(text)));
        }
    }
    // The cursor is moved away here, so the cell changes above must come first; rows() reads it
    // back from the model.
    m_model->setCursor(std::move(rows));
    m_model->setColumns(names, captions);
    // One model serves whichever grid is shown; the other grid stays hidden and gets no model.
    QTableView* shown = land ? landGrid : members;
    shown->setModel(m_model);
    shown->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widgets::fitColumns(shown);
    members->setVisible(!land);
    landGrid->setVisible(land);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* box = new QVBoxLayout(this);
    box->addWidget(members);
    box->addWidget(landGrid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(760, 300);
}

const db::Cursor& AddMember::rows() const { return m_model->cursor(); }

AddMember* addmember(Session& s, int64_t accode, bool land, QWidget* parent)
{
    auto* viewer = new AddMember(s, accode, land, party::programTransliterator(), parent);
    // The caller may use the returned pointer only until the window closes. The Close button ends
    // in QDialog::accept, which honours this attribute as well.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(false);
    viewer->show();
    return viewer;
}

}  // namespace vemora::joint
