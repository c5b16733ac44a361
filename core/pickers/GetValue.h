// `getvalue`, "Input": asks one value with a caption and a remark and returns it as soon as the
// box loses the focus, read as a value of the initial value's kind. Closed without leaving the
// box, it returns the initial value.
#pragma once

#include "widgets/OurForm.h"

#include <QLabel>
#include <QLineEdit>

namespace vemora::pickers {

class GetValue : public widgets::OurForm {
    Q_OBJECT
    // First of the members: events arrive while the widgets below are made.
    bool m_ready = false;

public:
    GetValue(Session& s, const Value& initial, const std::string& caption = {},
             const std::string& remark = {}, QWidget* parent = nullptr);

    Value initialvalue;
    Value returnvalue;  // the text kept when the box lost the focus

    QLineEdit* _textbox1;
    QLabel *_label1, *_label2;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int r) override;

private:
    bool m_kept = false;
};

Value getvalue(Session& s, const Value& initial, const std::string& caption = {},
               const std::string& remark = {}, QWidget* parent = nullptr);

}  // namespace vemora::pickers
