// The names of what a backup writes into its backup folder: the day set of a date (the
// archives of the data folder, the company folder and the year folder, and the set's list
// "_fil" written last), the day folder, the month copies, the photo archive, and the lines
// of the log BACKUP.TXT.
#pragma once

#include "types/Date.h"

#include <ctime>
#include <string>
#include <vector>

namespace vemora::backup {

// A moment of the computer's clock, to the second.
struct Moment {
    Date date;
    int hour = 0, minute = 0, second = 0;
    static Moment now();
    static Moment at(std::time_t t);  // in the computer's time zone
};

// The parts of a set in the order they are packed; the list of the set comes last.
extern const std::vector<std::string> kDataParts;  // "_data", "_co1", "_0001"
extern const char* const kListPart;                 // "_fil"
extern const char* const kListFile;                 // the list's file inside "_fil"

struct DayKeys {
    std::string dd;  // day of the month, two digits
    std::string d;   // day of the month without a leading zero
    std::string mm;  // month, two digits
    int p = 0;       // month number less one
};
DayKeys dayKeys(const Date& day);

// An archive of a set: its two-character key (the day, or a month copy's key), the part, .ZIP.
std::string archiveName(const std::string& key, const std::string& part);
// The key of the month copies: the month number less one, written in two characters ("3_",
// "11"), so that a month copy is named as the day archive with its first two characters
// replaced.
std::string monthKey(int p);
std::string dayFolderName(const DayKeys& k);     // "DAY" MM "_" DD
std::string photoArchiveName(const DayKeys& k);  // "phot" D ".ZIP"
// Folders that a data backup removes: DAY, DAY1 to DAY31, DAYmm_dd (any letter case).
bool isDayFolderName(const std::string& name);

// One line of BACKUP.TXT with its CR LF: the moment between '#', the day in quotes and,
// when a month copy was written, the month number less one.
std::string logLine(const Moment& at, const DayKeys& k, bool monthCopy);

}  // namespace vemora::backup
