/*
 * Turns calendar fields into a count of days from 1970-01-01 and back; that count and a valid flag
 * are all a date holds. Text readers and month arithmetic check or clip the fields, then build
 * through the checking constructor, while day arithmetic goes through fromDays, so a non-empty
 * date stays within the supported years. Accessors and formatters work the fields out again from
 * the count when asked. Test for the empty date before asking for its fields, because its count of
 * 0 reads as 1970-01-01.
 */
#include "types/Date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace vemora {
namespace {

// Days from civil and back (proleptic Gregorian), after H. Hinnant's algorithms.
constexpr long daysFromCivil(int y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the counted year, where it shifts no other month.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The fraction gives the days before a month in a year that starts in March: 0 for March, 155
    // / 5 = 31 for April, 308 / 5 = 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant makes 1970-01-01 day 0: its era 4 gives 584388 and its day of the era is
    // 135080, together 719468.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    // Division cuts towards zero, so a negative count is first moved down to make the era round
    // downwards.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365; otherwise the days late in an era would run
    // over into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(long(yoe) + era * 400 + (m <= 2));
}

constexpr int kFirstYear = 1, kLastYear = 9999;
// Constant-initialised, so that dates made during another file's static initialisation work.
constexpr long kFirstDay = daysFromCivil(kFirstYear, 1, 1);
constexpr long kLastDay = daysFromCivil(kLastYear, 12, 31);

[[noreturn]] void outOfRange()
{
    throw std::out_of_range("The date lies outside the years 1 to 9999.");
}

// Takes one to four digits and no sign, so the sum cannot overflow. On failure `out` may be unset
// or half read.
bool readInt(std::string_view s, int& out)
{
    if (s.empty() || s.size() > 4)
        return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool Date::isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int Date::daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table; callers test it first.
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

Date::Date(int y, int m, int d)
{
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        throw std::invalid_argument("no such date");
    m_days = daysFromCivil(y, unsigned(m), unsigned(d));
    m_valid = true;
}

Date Date::fromDays(long days)
{
    if (days < kFirstDay || days > kLastDay)
        outOfRange();
    Date r;
    r.m_days = days;
    r.m_valid = true;
    return r;
}

Date Date::today()
{
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string Date::timeNow()
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    // The remainders bound the fields to two digits, so the text fits the buffer; % 62 lets a leap
    // second of 60 through.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned(local.tm_hour) % 24,
                  unsigned(local.tm_min) % 60, unsigned(local.tm_sec) % 62);
    return text;
}

std::optional<Date> Date::fromIso(std::string_view s)
{
    if (s.empty())
        return Date();
    int y, m, d;
    // Fixed positions demand leading zeros. Four digits cannot pass 9999, so only year 0 is left
    // to refuse below.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !readInt(s.substr(0, 4), y)
        || !readInt(s.substr(5, 2), m) || !readInt(s.substr(8, 2), d))
        return std::nullopt;
    if (y < kFirstYear || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return Date(y, m, d);
}

int Date::fullYear(int twoDigits, int workingYear)
{
    int last = workingYear + 20;  // the window's last year
    // For working year 2026 the last year is 2046: 65 gives 2046 - 81 = 1965, 46 gives 2046 and 47
    // gives 1947. Adding 100 keeps the remainder from going negative when `last` is the smaller
    // number.
    int y = last - ((last - twoDigits) % 100 + 100) % 100;
    return y;
}

std::optional<Date> Date::fromDmy(std::string_view s, const Date& workingDate)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty() || s == "/  /" || s == "//")
        return Date();
    // digits alone, as typed into a date box: ddmmyyyy or ddmmyy
    std::string separated;
    if ((s.size() == 8 || s.size() == 6)
        && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        separated = std::string(s.substr(0, 2)) + "/" + std::string(s.substr(2, 2)) + "/"
                    + std::string(s.substr(4));
        // `s` now points into `separated`, which is declared outside this block so that it
        // outlives the loop below.
        s = separated;
    }
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        // The third part takes all the remaining text, so a further separator makes readInt refuse
        // it.
        size_t sep = i < 2 ? s.find_first_of("/-.") : s.size();
        if (sep == std::string_view::npos || !readInt(s.substr(0, sep), parts[i]))
            return std::nullopt;
        s.remove_prefix(i < 2 ? sep + 1 : sep);
    }
    int d = parts[0], m = parts[1], y = parts[2];
    // The value decides, not the number of digits typed: "0026" is treated like "26".
    if (y < 100)
        y = fullYear(y, (workingDate.isEmpty() ? today() : workingDate).year());
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return Date(y, m, d);
}

int Date::year() const
{
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    return y;
}

int Date::month() const
{
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    return m;
}

int Date::day() const
{
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    return d;
}

Date Date::addDays(long n) const
{
    long days = 0;
    if (isEmpty())
        return *this;
    // The sum is checked for overflow before fromDays can compare it with the first and last day.
    if (__builtin_add_overflow(m_days, n, &days))
        outOfRange();
    return fromDays(days);
}

long Date::daysTo(const Date& later) const
{
    if (isEmpty() || later.isEmpty())
        throw std::domain_error("No number of days can be counted from or to an empty date.");
    return later.m_days - m_days;
}

Date Date::addMonths(int n) const
{
    if (isEmpty())
        return *this;
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    // Months are counted from year 0. For 31/01/2026 plus 1 the total is 24313, which gives year
    // 2026 and remainder 1, February, and the day is clipped to 28.
    long total = long(y) * 12 + (m - 1) + n;
    if (total < long(kFirstYear) * 12 || total > long(kLastYear) * 12 + 11)
        outOfRange();
    int ny = int(total / 12), nm = int(total % 12) + 1;
    return Date(ny, nm, std::min(d, daysInMonth(ny, nm)));
}

Date Date::lastDayOfMonth() const
{
    if (isEmpty())
        return *this;
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    return Date(y, m, daysInMonth(y, m));
}

std::string Date::toIso() const
{
    if (isEmpty())
        return {};
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    return buf;
}

std::string Date::toDmy() const
{
    if (isEmpty())
        return {};
    int y, m, d;
    civilFromDays(m_days, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
    return buf;
}

std::strong_ordering Date::operator<=>(const Date& o) const
{
    if (m_valid != o.m_valid)
        return m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
    if (!m_valid)
        return std::strong_ordering::equal;
    return m_days <=> o.m_days;
}

}  // namespace vemora
