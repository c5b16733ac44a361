// `lst`: a list box over rows the screen gives; Enter on a row hands it to the screen.
#pragma once

#include "controls/Choices.h"

#include <QListWidget>

#include <functional>

namespace vemora::controls {

class Lst : public QListWidget {
    Q_OBJECT
public:
    explicit Lst(QWidget* parent = nullptr);

    void setRows(Choices rows);
    const Choices& rows() const { return m_rows; }
    // The code of the current row; empty when there is none.
    Value value() const;

signals:
    void entered(int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Choices m_rows;
};

}  // namespace vemora::controls
