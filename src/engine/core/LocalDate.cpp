/*
 * Converts calendar dates to day counts and to and from ISO text, and reads the current local date
 * unless an override is set.
 */
#include "engine/core/LocalDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

long Date::daysSinceEpoch() const {
  using namespace std::chrono;
  return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)),
                                 std::chrono::day(unsigned(day))))
      .time_since_epoch()
      .count();
}

std::string Date::iso() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

std::optional<Date> Date::parse(const std::string& iso) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches leftovers: "2024-03-5x" has ten characters but converts four items, so it
  // is refused.
  if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return {};
  std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(unsigned(m)), std::chrono::day(unsigned(d))};
  // Rejects days the month lacks, such as 30 February.
  if (!ymd.ok()) return {};
  return Date{y, m, d};
}

Date LocalDate::today() const {
  if (override_) return *override_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace eng
