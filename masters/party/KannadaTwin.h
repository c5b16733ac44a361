// The Kannada twin of a party (`Ekacmast`): the six Roman-letter boxes and the Kannada field
// each is transliterated into, and the Kannada names of the village, post and taluk, which
// come from their code-list items.
#pragma once

#include "controls/KannadaPair.h"
#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <vector>

namespace vemora::party {

struct TwinPair {
    const char* english;  // the Roman-letter copy typed
    const char* kannada;  // the Kannada field made from it
    controls::KannadaCaption label;
};
const std::vector<TwinPair>& twinPairs();

// The captions of the village, post and taluk rows of the Kannada address, and every Kannada
// caption of the party screens (the pairs' and those).
struct PlaceCaption {
    const char* field;  // kadd2, kadd3, kadd4
    controls::KannadaCaption label;
};
const std::vector<PlaceCaption>& placeCaptions();
std::vector<controls::KannadaCaption> partyKannadaCaptions();

// kadd2, kadd3, kadd4 := the Kannada names of the items of the account's village, post and
// taluk codes (empty when the list has no such item); vcode, pcode, tcode := those codes.
void fillKannadaPlaces(Session& s, const forms::EditBuffer& eacmast,
                       forms::EditBuffer& ekacmast);

}  // namespace vemora::party
