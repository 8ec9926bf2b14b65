#include "menus/CalendarDayKeys.h"

#include "engine/store/Prefs.h"

bool CalendarDayKeys::isLaterDay(const eng::Prefs& prefs, const eng::Date& today) const {
  if (prefs.has(epochDayKey)) return today.daysSinceEpoch() > prefs.getInt(epochDayKey);
  return today.day != prefs.getInt(dayOfMonthKey, 0);
}

void CalendarDayKeys::store(eng::Prefs& prefs, const eng::Date& today) const {
  prefs.setInt(dayOfMonthKey, today.day);
  prefs.setInt(epochDayKey, static_cast<int>(today.daysSinceEpoch()));
}
