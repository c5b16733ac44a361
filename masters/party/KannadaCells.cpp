#include "party/KannadaCells.h"

#include "controls/BufferModel.h"

#include <QLineEdit>
#include <QValidator>

namespace vemora::party {

namespace {

// Refuses the keystroke whose Kannada would not fit; otherwise writes the row's twin.
class KannadaFitCell : public QValidator {
public:
    KannadaFitCell(const KannadaCells& cells, int row, QObject* parent)
        : QValidator(parent), m_cells(cells), m_row(row)
    {
    }
    State validate(QString& input, int&) const override
    {
        return m_cells.apply(m_row, input) ? Acceptable : Invalid;
    }

private:
    const KannadaCells& m_cells;
    int m_row;
};

}  // namespace

KannadaCells::KannadaCells(Session& s, controls::BufferModel& model, controls::Transliterate t,
                           std::string kannadaField, QObject* parent)
    : QStyledItemDelegate(parent), m_s(s), m_model(model), m_t(std::move(t)),
      m_kannada(std::move(kannadaField))
{
}

QWidget* KannadaCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setValidator(new KannadaFitCell(*this, index.row(), line));
    return w;
}

bool KannadaCells::apply(int row, const QString& english) const
{
    forms::EditBuffer* b = m_model.buffer();
    if (!b || row < 0 || row >= b->rowCount())
        return false;
    const schema::Field* f = b->table().field(m_kannada);
    auto r = controls::kannadaOf(m_t, english.toStdString(), f ? f->width : 0, m_kannada);
    if (!r.refusal.empty()) {
        m_s.msgbox(r.refusal);
        return false;
    }
    if (b->get(row, m_kannada).toBytes().data != r.glyphs) {
        b->set(row, m_kannada, Value(Bytes{r.glyphs}));
        for (int c = 0; c < m_model.columnCount(); ++c)
            if (db::lower(m_model.columns()[size_t(c)].field) == db::lower(m_kannada))
                emit m_model.dataChanged(m_model.index(row, c), m_model.index(row, c));
    }
    return true;
}

}  // namespace vemora::party
