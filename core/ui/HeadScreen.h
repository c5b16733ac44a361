// The chart of groups, heads and master groups: a tree of them beside the fields of the one
// chosen, edited through the record toolbar. A change of a group's classification is carried
// down its whole subtree in the same save; a head that has accounts or posted lines is kept.
// Find finds one by its code or name; Print prints the chart.
#pragma once

#include "controls/CodeCombo.h"
#include "controls/KannadaPair.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QTreeWidget>

namespace vemora::ui {

class HeadScreen : public widgets::OurForm {
    Q_OBJECT
public:
    explicit HeadScreen(Session& s, QWidget* parent = nullptr);

    widgets::TxtBtns* toolbar() const { return m_btns; }
    QTreeWidget* tree() const { return m_tree; }
    widgets::TextBox* box(const std::string& field) const;
    controls::CodeCombo* typeBox() const { return m_type; }
    controls::KannadaPair* kannada() const { return m_kannada; }

    void addorsave(const std::string& phase) override;
    void updateit(db::Connection& conn) override;
    bool mayDelete() override;
    void navrefreshed() override;

private:
    void reloadTree();
    forms::EditBuffer& head();

    widgets::TxtBtns* m_btns;
    QTreeWidget* m_tree;
    controls::CodeCombo* m_type;
    controls::KannadaPair* m_kannada;
    std::vector<widgets::TextBox*> m_boxes;
};

extern const char* const kHeadNameMissing;
extern const char* const kHeadParentMissing;
extern const char* const kHeadInUse;

}  // namespace vemora::ui
