// `kaddress`, the Kannada address entry of the deposit and loan masters: the six Roman-letter
// boxes of the caller's Kannada twin (`Ekacmast`, in the caller's workspace), each
// transliterated into its Kannada box at every change, and the Kannada names of the village,
// post and taluk. It saves nothing: the caller's record toolbar saves or reverts the twin.
#pragma once

#include "controls/KannadaPair.h"
#include "widgets/OurForm.h"

#include <QPushButton>

namespace vemora::party {

extern const char* const kKAddressCaption;
extern const char* const kOtherSubsidiary;

// The Kannada entry component of the program, for the screens that pass a transliterator.
controls::Transliterate programTransliterator();

class KAddress : public widgets::OurForm {
    Q_OBJECT
public:
    // `heading`: the name shown in the caption (the head's name).
    KAddress(forms::Workspace& callers, const std::string& heading,
             controls::Transliterate transliterate, QWidget* parent = nullptr);

    std::vector<controls::KannadaPair*> pairs;  // in the order of twinPairs()
    std::vector<controls::KannadaField*> places;  // village, post, taluk
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

void kaddress(forms::Workspace& callers, const std::string& heading, QWidget* parent = nullptr);

}  // namespace vemora::party
