// `changepict`: a button that lets the clerk choose a picture file and leaves its path in
// `FILENAME` (empty when the choice is cancelled). The chooser can be replaced in tests.
#pragma once

#include <QPushButton>

#include <functional>

namespace vemora::controls {

class ChangePict : public QPushButton {
    Q_OBJECT
public:
    explicit ChangePict(const QString& caption, QWidget* parent = nullptr);

    QString FILENAME;
    // Returns the chosen file, or an empty text when cancelled; a file dialog by default.
    std::function<QString(QWidget* parent)> chooser;

signals:
    // After each click, with FILENAME set.
    void chosen(const QString& file);

private:
    void choose();
};

}  // namespace vemora::controls
