#pragma once
#include <optional>
#include <string>

namespace eng {

struct Date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  // Days since 1970-01-01, for comparing whole dates across month and year ends.
  long daysSinceEpoch() const;
  std::string iso() const;
  static std::optional<Date> parse(const std::string& iso);  // "YYYY-MM-DD", validated
  friend bool operator==(const Date&, const Date&) = default;
};

// The device's local date; a fixed date can be set for tests and replays.
class LocalDate {
 public:
  Date today() const;
  void setOverride(Date d) { override_ = d; }

 private:
  std::optional<Date> override_;
};

}  // namespace eng
