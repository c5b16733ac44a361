#include "party/KannadaTwin.h"

#include "party/PartyFields.h"
#include "party/PartyLookups.h"

namespace vemora::party {

const std::vector<TwinPair>& twinPairs()
{
    static const std::vector<TwinPair> pairs{
        {"name", "kname", {"Hesaru", "ಹೆಸರು"}},
        {"pname", "kpname", {"thaMdhe/pOShakara Hesaru", "ತಂದೆ/ಪೋಷಕರ ಹೆಸರು"}},
        {"houseno", "khouseno", {"mane naMbar", "ಮನೆ ನಂಬರ್"}},
        {"add", "kadd", {"viLaasa", "ವಿಳಾಸ"}},
        {"add1", "kadd1", {"viLaasa 2", "ವಿಳಾಸ 2"}},
        {"add5", "kadd5", {"pin", "ಪಿನ್"}},
    };
    return pairs;
}

const std::vector<PlaceCaption>& placeCaptions()
{
    static const std::vector<PlaceCaption> places{
        {"kadd2", {"graama", "ಗ್ರಾಮ"}},
        {"kadd3", {"paMchaayathi", "ಪಂಚಾಯತಿ"}},
        {"kadd4", {"thaalUku", "ತಾಲೂಕು"}},
    };
    return places;
}

std::vector<controls::KannadaCaption> partyKannadaCaptions()
{
    std::vector<controls::KannadaCaption> all;
    for (const auto& p : twinPairs())
        all.push_back(p.label);
    for (const auto& p : placeCaptions())
        all.push_back(p.label);
    return all;
}

void fillKannadaPlaces(Session& s, const forms::EditBuffer& eacmast,
                       forms::EditBuffer& ekacmast)
{
    struct Place {
        int64_t list;
        const char* code;
        const char* kannada;
    };
    const Place places[] = {{list::Village, "vcode", "kadd2"},
                            {list::Post, "pcode", "kadd3"},
                            {list::Taluk, "tcode", "kadd4"}};
    for (const Place& p : places) {
        int64_t code = eacmast.get(p.code).toInt();
        auto item = placeItem(s, p.list, code);
        ekacmast.set(p.kannada, Value(Bytes{item ? item->kname : std::string()}));
        ekacmast.set(p.code, Value(code));
    }
}

}  // namespace vemora::party
