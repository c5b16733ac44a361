// `showtext`, "Note": a text shown read-only in upper case in a resizable window.
#pragma once

#include "widgets/OurForm.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace vemora::pickers {

class ShowText : public widgets::OurForm {
    Q_OBJECT
public:
    ShowText(Session& s, const std::string& text, QWidget* parent = nullptr);

    QPlainTextEdit* edit;
    QPushButton* cmdClose;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace vemora::pickers
