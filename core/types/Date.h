// Calendar dates without time: a day number with an "empty date" state, ISO text for
// storage and day/month/year text for clerks. Dates run from 01/01/0001 to 31/12/9999; an
// operation whose result lies outside throws std::out_of_range.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vemora {

class Date {
public:
    Date() = default;  // the empty date
    Date(int year, int month, int day);  // throws std::invalid_argument when there is none
    static Date fromDays(long days);   // days since 1970-01-01
    static Date today();
    // The local time of day now as the slips and invoices print it, "hh:mm:ss".
    static std::string timeNow();
    static std::optional<Date> fromIso(std::string_view text);  // "YYYY-MM-DD"; "" -> empty
    // "dd/mm/yyyy" (also "-" or "." as separator, or none: "ddmmyyyy", "ddmmyy"). A two-digit
    // year is the year of the 100 years ending 20 years after the working date that ends in
    // those digits: with a working date in 2026, "65" is 1965 and "30" is 2030. An empty
    // working date counts as today.
    static std::optional<Date> fromDmy(std::string_view text, const Date& workingDate);
    static std::optional<Date> fromDmy(std::string_view text) { return fromDmy(text, today()); }
    // The year that a two-digit year stands for around the working year.
    static int fullYear(int twoDigits, int workingYear);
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
    // Throws std::domain_error when either date is empty.
    long daysTo(const Date& later) const;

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
