// `textbound`: a member number typed under a member head. The visible box `actor` takes
// the number; the hidden box `CONTROLER` holds the member's code that is bound to the field.
#pragma once

#include "controls/SubNo.h"

namespace vemora::controls {

class TextBound : public QWidget {
    Q_OBJECT
public:
    explicit TextBound(Session& s, QWidget* parent = nullptr);

    // The member head under which the number is looked up (head 8 at design).
    void setSearchprefix(int64_t head) { actor->searchprefix = head; }
    int64_t searchprefix() const { return actor->searchprefix; }
    // Binds the member code field (`mno`, `dacno`).
    void bind(forms::EditBuffer* buffer, const std::string& field);

    SubNo* actor;
    QLineEdit* CONTROLER;  // the code as text, hidden

private:
    void mirror();
};

}  // namespace vemora::controls
