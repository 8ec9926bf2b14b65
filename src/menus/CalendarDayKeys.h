#pragma once
#include <string>

#include "engine/core/LocalDate.h"
#include "state/SavedKeys.h"

namespace eng {
class Prefs;
}

// A stored calendar day under two keys: the day of the month, which older saves and other readers
// rely on, and the whole date as a day number since 1970-01-01, so that "a later day" holds across
// month and year ends (a claim on the 31st is followed by a new day on the 1st).
struct CalendarDayKeys {
  IntKey dayOfMonthKey;
  IntKey epochDayKey;

  // Whether `today` comes after the stored day. A save from before the whole-date key knows only the
  // day of the month: any other day of the month counts as later, the same one as not.
  bool isLaterDay(const eng::Prefs& prefs, const eng::Date& today) const;
  void store(eng::Prefs& prefs, const eng::Date& today) const;
};
