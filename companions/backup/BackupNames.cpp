/*
 * Turns one moment into the names and the log line of a backup. dayKeys splits the date once and
 * the other functions put names together from its parts, so everything named from the same keys
 * agrees on the day.
 */
#include "backup/BackupNames.h"

#include "db/Cursor.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace vemora::backup {

const std::vector<std::string> kDataParts = {"_data", "_co1", "_0001"};
const char* const kListPart = "_fil";
const char* const kListFile = "backupset.txt";

Moment Moment::now()
{
    return at(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

Moment Moment::at(std::time_t t)
{
    // tm counts years from 1900 and months from 0, hence the additions.
    std::tm local{};
    localtime_r(&t, &local);
    return {Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour,
            local.tm_min, local.tm_sec};
}

DayKeys dayKeys(const Date& day)
{
    // 5 March gives dd "05", d "5", mm "03" and p 2: archives "05_data.ZIP", day folder
    // "DAY03_05", photos "phot5.ZIP" and month key "2_".
    return {fmt::format("{:02}", day.day()), std::to_string(day.day()),
            fmt::format("{:02}", day.month()), day.month() - 1};
}

std::string archiveName(const std::string& key, const std::string& part)
{
    return key + part + ".ZIP";
}

std::string monthKey(int p)
{
    return p < 10 ? std::to_string(p) + "_" : std::to_string(p);
}

std::string dayFolderName(const DayKeys& k)
{
    return "DAY" + k.mm + "_" + k.dd;
}

std::string photoArchiveName(const DayKeys& k)
{
    return "phot" + k.d + ".ZIP";
}

bool isDayFolderName(const std::string& name)
{
    std::string n = db::upper(name);
    if (!n.starts_with("DAY"))
        return false;
    std::string rest = n.substr(3);
    // The length limit comes first, so stoi sees one or two digits and cannot overflow.
    auto number = [](const std::string& s, int low, int high) {
        if (s.empty() || s.size() > 2)
            return false;
        for (char c : s)
            if (c < '0' || c > '9')
                return false;
        int v = std::stoi(s);
        return v >= low && v <= high;
    };
    if (rest.empty() || (rest.size() <= 2 && rest[0] != '0' && number(rest, 1, 31)))
        return true;
    // The length test guards the index and both substr calls. "DAY03_05" passes; "DAY05" fails
    // above for its leading zero and here for its length.
    return rest.size() == 5 && rest[2] == '_' && number(rest.substr(0, 2), 1, 12)
        && number(rest.substr(3), 1, 31);
}

std::string logLine(const Moment& at, const DayKeys& k, bool monthCopy)
{
    std::string line = fmt::format("#{} {:02}:{:02}:{:02}#,\"{}\"", at.date.toIso(), at.hour,
                                   at.minute, at.second, k.dd);
    if (monthCopy)
        line += "," + std::to_string(k.p);
    return line + "\r\n";
}

}  // namespace vemora::backup
