// The member master's Kannada page: the record's twin `Ekacmast`, six Roman-letter boxes each
// transliterated into its Kannada box at every change, the Kannada names of the village,
// post and taluk, and a reference box showing the English page's value of the field typed.
#pragma once

#include "controls/KannadaPair.h"
#include "member/MemberSettings.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QLineEdit>

namespace vemora::member {

class KannadaPage : public QWidget {
    Q_OBJECT
public:
    KannadaPage(widgets::OurForm& form, forms::EditBuffer& ekacmast,
                forms::EditBuffer& eacmast, const MemberSettings& settings,
                controls::Transliterate transliterate, QWidget* parent = nullptr);

    // In the order of the twin's pairs: name, pname, houseno, add, add1, add5.
    std::vector<controls::KannadaPair*> pairs;
    controls::KannadaPair* pair(const std::string& english) const;
    std::vector<controls::KannadaField*> places;  // kadd2, kadd3, kadd4
    std::vector<QLabel*> placeLabels;             // village, post, taluk
    QLineEdit* reference;                         // the English page's value while typing

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    forms::EditBuffer& m_eacmast;
};

}  // namespace vemora::member
