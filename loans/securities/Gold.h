// `golddetail` "Gold/Product particulars": a grid over the loan master's `vgldloan` in its
// workspace, in the English layout (the description typed in upper case) or the Kannada one
// (typed in Roman letters, made Kannada at every keystroke); the amount follows net weight x
// rate, and a box below shows the current row's description. It saves nothing.
#pragma once

#include "controls/KannadaText.h"
#include "securities/SecurityGrid.h"

#include <QLabel>

namespace vemora::party {
class KannadaCells;
}

namespace vemora::securities {

class Gold : public SecurityGrid {
    Q_OBJECT
public:
    // `isenable` true: read-only; `mbashe` "K" the Kannada layout, else the English one.
    Gold(forms::Workspace& callers, bool isenable, const std::string& mbashe,
         controls::Transliterate transliterate, QWidget* parent = nullptr);

    bool kannada() const { return m_kannada; }
    QLabel* lblDetail;  // the current row's description
    // The translator text of a row typed: its Kannada made from the whole text.
    bool typeTranslator(int row, const QString& text);

protected:
    void cellLeft(int row, int column) override;
    void cellEntered(int row, int column) override;

private:
    int column(const char* field) const;
    void showDetail(int row);

    bool m_kannada;
    Decimal m_rate;
    party::KannadaCells* m_translator = nullptr;
};

void golddetail(forms::Workspace& callers, bool isenable, const std::string& mbashe,
                QWidget* parent = nullptr);

}  // namespace vemora::securities
