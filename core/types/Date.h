// Calendar dates without time: a day number with an "empty date" state, ISO text for
// storage and day/month/year text for clerks.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vemora {

class Date {
public:
    Date() = default;  // the empty date
    Date(int year, int month, int day);
    static Date fromDays(long days);   // days since 1970-01-01
    static Date today();
    static std::optional<Date> fromIso(std::string_view text);  // "YYYY-MM-DD"; "" -> empty
    // "dd/mm/yyyy" (also "-" or "." as separator, two-digit years taken as 20yy).
    static std::optional<Date> fromDmy(std::string_view text);
    static bool isLeap(int year);
    static int daysInMonth(int year, int month);

    bool isEmpty() const { return !m_valid; }
    int year() const;
    int month() const;
    int day() const;
    long days() const { return m_days; }

    Date addDays(long n) const;
    // Same day n months on, clipped to the month's last day.
    Date addMonths(int n) const;
    Date lastDayOfMonth() const;
    long daysTo(const Date& later) const { return later.m_days - m_days; }

    std::string toIso() const;  // "" for the empty date
    std::string toDmy() const;  // "dd/mm/yyyy", "" for the empty date

    // The empty date sorts before every date.
    std::strong_ordering operator<=>(const Date& o) const;
    bool operator==(const Date& o) const { return (*this <=> o) == 0; }

private:
    long m_days = 0;
    bool m_valid = false;
};

}  // namespace vemora
