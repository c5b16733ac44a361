/*
 * Holds the demo's fixed table of names and looks one up by its English text. The table is built
 * once, on the first call, and both functions work on that one copy, so a pointer returned by the
 * lookup stays good while the program runs. A text without an entry gives null, and
 * DemoSociety.cpp then falls back on the English text and stores no Kannada. Adding an entry here
 * gives such a row its Kannada, provided the English spelling matches exactly.
 */
#include "demo/DemoKannada.h"

namespace vemora::demo {

// Capital and small Roman letters are different input, so their case must be kept when an entry is
// edited: in "saalagaLu" the l gives ಲ and the L gives ಳ. The demo builder transliterates and
// stores the Roman text; the intended text has to be changed together with it, or the two no
// longer agree.
const std::vector<KannadaName>& kannadaNames()
{
    // A function-local static is initialised once even when threads race to the first call, and
    // nothing can add to the const vector afterwards, so its elements never move. The English text
    // is the key and has to be unique, since the lookup stops at the first match. The Kannada need
    // not be: AGRICULTURE and AGRICULTURAL share theirs.
    static const std::vector<KannadaName> names = {
        // groups and heads
        {"ACCOUNTS", "KaathegaLu", "ಖಾತೆಗಳು"},
        {"MEMBERS AND SHARES", "sadhasyaru maththu ShErugaLu", "ಸದಸ್ಯರು ಮತ್ತು ಷೇರುಗಳು"},
        {"DEPOSITS", "TEvaNigaLu", "ಠೇವಣಿಗಳು"},
        {"LOANS AND ADVANCES", "saalagaLu maththu muMgadagaLu", "ಸಾಲಗಳು ಮತ್ತು ಮುಂಗಡಗಳು"},
        {"BORROWINGS", "padedha saalagaLu", "ಪಡೆದ ಸಾಲಗಳು"},
        {"DEPOSITS PLACED", "itta TEvaNigaLu", "ಇಟ್ಟ ಠೇವಣಿಗಳು"},
        {"MEMBERS CLASS A", "sadhasyaru e varga", "ಸದಸ್ಯರು ಎ ವರ್ಗ"},
        {"MEMBERS CLASS C", "sadhasyaru si varga", "ಸದಸ್ಯರು ಸಿ ವರ್ಗ"},
        {"CASH", "nagadhu", "ನಗದು"},
        {"DIVIDEND PAYABLE", "kodabEkaadha laaBaaMsha", "ಕೊಡಬೇಕಾದ ಲಾಭಾಂಶ"},
        {"PENAL INTEREST", "dhaMda baddi", "ದಂಡ ಬಡ್ಡಿ"},
        {"LOAN INTEREST", "saaladha baddi", "ಸಾಲದ ಬಡ್ಡಿ"},
        {"NOTICE CHARGES", "nOteesu shulka", "ನೋಟೀಸು ಶುಲ್ಕ"},
        {"DEPOSIT INTEREST PAYABLE", "kodabEkaadha TEvaNi baddi", "ಕೊಡಬೇಕಾದ ಠೇವಣಿ ಬಡ್ಡಿ"},
        {"DEPOSIT INTEREST PAID", "kotta TEvaNi baddi", "ಕೊಟ್ಟ ಠೇವಣಿ ಬಡ್ಡಿ"},
        {"BORROWING INTEREST", "padedha saaladha baddi", "ಪಡೆದ ಸಾಲದ ಬಡ್ಡಿ"},
        {"INVESTMENT INTEREST", "Hoodike baddi", "ಹೂಡಿಕೆ ಬಡ್ಡಿ"},
        {"REGISTERED NOTICE CHARGES", "nOMdhaayitha nOteesu shulka", "ನೋಂದಾಯಿತ ನೋಟೀಸು ಶುಲ್ಕ"},
        {"OTHER CHARGES", "ithara shulka", "ಇತರ ಶುಲ್ಕ"},
        {"INTEREST", "baddi", "ಬಡ್ಡಿ"},
        {"INCOME", "Adhaaya", "ಆದಾಯ"},
        {"EXPENDITURE", "vechcha", "ವೆಚ್ಚ"},
        {"OTHER ASSETS", "ithara AsthigaLu", "ಇತರ ಆಸ್ತಿಗಳು"},
        {"OTHER LIABILITIES", "ithara HoNegaLu", "ಇತರ ಹೊಣೆಗಳು"},
        {"SAVINGS BANK DEPOSITS", "uLithaaya Kaathe TEvaNi", "ಉಳಿತಾಯ ಖಾತೆ ಠೇವಣಿ"},
        {"FIXED DEPOSITS (MEMBERS)", "nishchitha TEvaNi (sadhasyaru)", "ನಿಶ್ಚಿತ ಠೇವಣಿ (ಸದಸ್ಯರು)"},
        {"SURETY LOANS (MEMBERS)", "jaameenu saala (sadhasyaru)", "ಜಾಮೀನು ಸಾಲ (ಸದಸ್ಯರು)"},
        {"GOLD LOANS (MEMBERS)", "chinnaaBaraNa saala (sadhasyaru)",
         "ಚಿನ್ನಾಭರಣ ಸಾಲ (ಸದಸ್ಯರು)"},
        {"DCC BANK CURRENT ACCOUNT", "disisi byaaMk chaalthi Kaathe", "ಡಿಸಿಸಿ ಬ್ಯಾಂಕ್ ಚಾಲ್ತಿ ಖಾತೆ"},
        {"FURNITURE AND FIXTURES", "peeTOpakaraNagaLu", "ಪೀಠೋಪಕರಣಗಳು"},
        {"SALARIES", "saMbaLa", "ಸಂಬಳ"},
        {"STATIONERY AND PRINTING", "lEKana saamagri maththu mudhraNa",
         "ಲೇಖನ ಸಾಮಗ್ರಿ ಮತ್ತು ಮುದ್ರಣ"},
        {"COMMISSION RECEIVED", "baMdha kamiShan", "ಬಂದ ಕಮಿಷನ್"},
        {"POSTAGE RECOVERED", "vasUlaadha aMche vechcha", "ವಸೂಲಾದ ಅಂಚೆ ವೆಚ್ಚ"},
        {"SERVICE TAX PAYABLE", "kodabEkaadha sEvaa therige", "ಕೊಡಬೇಕಾದ ಸೇವಾ ತೆರಿಗೆ"},
        {"RESERVE FUND", "meesalu niDhi", "ಮೀಸಲು ನಿಧಿ"},
        // code-list items
        {"HOSAHALLI", "HosaHaLLi", "ಹೊಸಹಳ್ಳಿ"},
        {"KERUR", "kerUru", "ಕೆರೂರು"},
        {"SIDDAPURA", "sidhdhaapura", "ಸಿದ್ದಾಪುರ"},
        {"BELUR", "bElUru", "ಬೇಲೂರು"},
        {"SRI", "shree", "ಶ್ರೀ"},
        {"SMT", "shreemathi", "ಶ್ರೀಮತಿ"},
        {"KUM", "kumaari", "ಕುಮಾರಿ"},
        {"WIFE", "HeMdathi", "ಹೆಂಡತಿ"},
        {"HUSBAND", "gaMda", "ಗಂಡ"},
        {"SON", "maga", "ಮಗ"},
        {"DAUGHTER", "magaLu", "ಮಗಳು"},
        {"AGRICULTURE", "kRShi", "ಕೃಷಿ"},
        {"BUSINESS", "vyaapaara", "ವ್ಯಾಪಾರ"},
        {"SERVICE", "sEve", "ಸೇವೆ"},
        {"CROP LOAN", "beLe saala", "ಬೆಳೆ ಸಾಲ"},
        {"HOUSE REPAIR", "mane dhurasthi", "ಮನೆ ದುರಸ್ತಿ"},
        {"EDUCATION", "shixaNa", "ಶಿಕ್ಷಣ"},
        {"PADDY", "Baththa", "ಭತ್ತ"},
        {"ARECANUT", "adike", "ಅಡಿಕೆ"},
        {"BEING CASH RECEIVED", "nagadhu sveekarisalaagidhe", "ನಗದು ಸ್ವೀಕರಿಸಲಾಗಿದೆ"},
        {"BEING CASH PAID", "nagadhu paavathisalaagidhe", "ನಗದು ಪಾವತಿಸಲಾಗಿದೆ"},
        {"GENERAL", "saamaanya", "ಸಾಮಾನ್ಯ"},
        {"BACKWARD CLASS", "HiMdhuLidha varga", "ಹಿಂದುಳಿದ ವರ್ಗ"},
        {"FARMERS", "raitharu", "ರೈತರು"},
        {"ARTISANS", "kushalakarmigaLu", "ಕುಶಲಕರ್ಮಿಗಳು"},
        {"AGRICULTURAL", "kRShi", "ಕೃಷಿ"},
        // members and their parents
        {"RAMAPPA GOWDA", "raamappa gauda", "ರಾಮಪ್ಪ ಗೌಡ"},
        {"SIDDAPPA GOWDA", "sidhdhappa gauda", "ಸಿದ್ದಪ್ಪ ಗೌಡ"},
        {"LAKSHMAMMA", "laxMamMa", "ಲಕ್ಷ್ಮಮ್ಮ"},
        {"MANJUNATH K", "maMjunaaTh ke", "ಮಂಜುನಾಥ್ ಕೆ"},
        {"KRISHNAPPA", "kRShNappa", "ಕೃಷ್ಣಪ್ಪ"},
        {"SHARADA DEVI", "shaaradhaa dhEvi", "ಶಾರದಾ ದೇವಿ"},
        {"NAGARAJ", "naagaraaj", "ನಾಗರಾಜ್"},
        {"BASAVARAJ H", "basavaraaj ech", "ಬಸವರಾಜ್ ಎಚ್"},
        {"HANUMANTHAPPA", "HanumaMthappa", "ಹನುಮಂತಪ್ಪ"},
        {"GEETHA S", "geethaa es", "ಗೀತಾ ಎಸ್"},
        {"SHIVAKUMAR", "shivakumaar", "ಶಿವಕುಮಾರ್"},
        {"NARAYANA BHAT", "naaraayaNa Bat", "ನಾರಾಯಣ ಭಟ್"},
        {"GANAPATHI BHAT", "gaNapathi Bat", "ಗಣಪತಿ ಭಟ್"},
        {"SAVITHRI", "saavithri", "ಸಾವಿತ್ರಿ"},
        {"PRAKASH M", "prakaash eM", "ಪ್ರಕಾಶ್ ಎಂ"},
        {"MUNIYAPPA", "muniyappa", "ಮುನಿಯಪ್ಪ"},
        {"KAVERI R", "kaavEri Ar", "ಕಾವೇರಿ ಆರ್"},
        {"RANGASWAMY", "raMgasvaami", "ರಂಗಸ್ವಾಮಿ"},
        // streets
        {"TEMPLE STREET", "dhEvasThaana rasthe", "ದೇವಸ್ಥಾನ ರಸ್ತೆ"},
        {"MAIN ROAD", "muKya rasthe", "ಮುಖ್ಯ ರಸ್ತೆ"},
        {"SCHOOL ROAD", "shaalaa rasthe", "ಶಾಲಾ ರಸ್ತೆ"},
        {"MARKET LANE", "maarukatte beedhi", "ಮಾರುಕಟ್ಟೆ ಬೀದಿ"},
        {"TANK BUND ROAD", "kere Eri rasthe", "ಕೆರೆ ಏರಿ ರಸ್ತೆ"},
        {"AGRAHARA", "agraHaara", "ಅಗ್ರಹಾರ"},
        {"STATION ROAD", "nildhaaNa rasthe", "ನಿಲ್ದಾಣ ರಸ್ತೆ"},
        {"FORT ROAD", "kOte rasthe", "ಕೋಟೆ ರಸ್ತೆ"},
    };
    return names;
}

// The match is exact in case, spaces and punctuation: "CASH" finds the entry typed as "nagadhu",
// while "Cash" finds nothing. The caller must test for null before reading a field and must not
// free the result.
const KannadaName* kannadaName(const std::string& english)
{
    // The loop variable has to be a reference: with a copy, &n would point at a local that is gone
    // once the function returns. The comparison is of characters, not pointers, because one side
    // is a std::string.
    for (const auto& n : kannadaNames())
        if (english == n.english)
            return &n;
    // Null is an ordinary answer: the head "SALES OF GOODS" has no entry, so headTwins() passes it
    // over.
    return nullptr;
}

}  // namespace vemora::demo
