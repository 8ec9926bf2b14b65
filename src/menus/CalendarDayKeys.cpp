/*
 * Reads and writes both day keys, and trusts the whole date when it is there.
 */
#include "menus/CalendarDayKeys.h"

#include "engine/store/Prefs.h"

bool CalendarDayKeys::isLaterDay(const eng::Prefs& prefs, const eng::Date& today) const {
  // A clock set back gives a smaller number, so no later day.
  if (saved::has(prefs, epochDayKey)) return today.daysSinceEpoch() > saved::read(prefs, epochDayKey, 0);
  return today.day != saved::read(prefs, dayOfMonthKey, 0);
}

void CalendarDayKeys::store(eng::Prefs& prefs, const eng::Date& today) const {
  saved::write(prefs, dayOfMonthKey, today.day);
  saved::write(prefs, epochDayKey, static_cast<int>(today.daysSinceEpoch()));
}
