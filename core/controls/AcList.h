// `aclist`, the popup list of heads or accounts that an `acno` box drives: it narrows its rows
// to those beginning with the typed text, and hands back the chosen row's code and text.
#pragma once

#include "controls/IncrementalList.h"
#include "controls/RowSources.h"

#include <QFrame>
#include <QLabel>
#include <QTableView>

#include <functional>

namespace vemora::controls {

class ChoicesModel;

class AcList : public QFrame {
    Q_OBJECT
public:
    explicit AcList(Session& s, QWidget* parent = nullptr);
    ~AcList() override;

    RowSource rowsource;
    void Init();  // runs the row source again

    // Tag text "NOFILTER": all rows stay, the typed text is only sought.
    void setTag(const QString& tag);
    // A key typed in the owning box; "Invalid Selection " when no row begins with the text.
    void typeKey(const QString& text);
    void move(int delta);
    // Takes the current row: sets rcode and rstring and calls `lostmethod`. False on none.
    bool choose();
    void reset();

    const IncrementalList& list() const { return m_list; }
    Value rcode;
    std::string rstring;
    // The screen's step after a choice.
    std::function<void()> lostmethod;

    QTableView* grdCacmast;
    QLabel* TYPEDVAL;

signals:
    void chosen();

private:
    void refresh();

    Session& m_s;
    IncrementalList m_list;
    ChoicesModel* m_model;
};

}  // namespace vemora::controls
