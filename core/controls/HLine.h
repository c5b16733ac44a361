// `hline`: a horizontal line that divides a screen.
#pragma once

#include <QFrame>

namespace vemora::controls {

class HLine : public QFrame {
    Q_OBJECT
public:
    explicit HLine(QWidget* parent = nullptr) : QFrame(parent)
    {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
};

}  // namespace vemora::controls
