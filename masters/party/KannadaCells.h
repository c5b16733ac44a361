// A grid delegate for a Roman-letter column whose Kannada twin lies in another field of the
// same row: at every change of the cell the whole text is transliterated into the twin, and
// a keystroke whose Kannada would not fit the twin's field is refused with a message.
#pragma once

#include "controls/KannadaText.h"
#include "session/Session.h"

#include <QStyledItemDelegate>

namespace vemora::controls {
class BufferModel;
}

namespace vemora::party {

class KannadaCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    KannadaCells(Session& s, controls::BufferModel& model, controls::Transliterate t,
                 std::string kannadaField, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The Kannada of `english` for the twin field; shows and returns the refusal when it
    // does not fit (the row is then left as it was).
    bool apply(int row, const QString& english) const;

private:
    Session& m_s;
    controls::BufferModel& m_model;
    controls::Transliterate m_t;
    std::string m_kannada;
};

}  // namespace vemora::party
