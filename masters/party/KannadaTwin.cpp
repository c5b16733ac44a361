#include "party/KannadaTwin.h"

#include "party/PartyFields.h"
#include "party/PartyLookups.h"

namespace vemora::party {

const std::vector<TwinPair>& twinPairs()
{
    static const std::vector<TwinPair> pairs{
        {"name", "kname", "hesaru"},
        {"pname", "kpname", "taMde/poShakara hesaru"},
        {"houseno", "khouseno", "mane naMbar"},
        {"add", "kadd", "vilAsa"},
        {"add1", "kadd1", "vilAsa 2"},
        {"add5", "kadd5", "pin"},
    };
    return pairs;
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
