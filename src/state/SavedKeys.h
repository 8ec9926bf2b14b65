#pragma once
#include <string>

namespace eng {
class Engine;
class Prefs;
}  // namespace eng

// One value the game keeps in the settings store: its key, its type and the default it is read with.
template <class T>
struct SavedKey {
  std::string name;
  T fallback{};
};
using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;
using StringKey = SavedKey<std::string>;

// Every key of the saved progress, settings and counters. Code names a key only through these, so a
// misspelt key or a read with the wrong type does not compile.
namespace saved {

// The mode keys: exactly one is 1 once a mode has been picked.
inline const IntKey kHuntingMode{"huntingMode", 0};
inline const IntKey kFunMode{"funMode", 0};
inline const IntKey kFreeMode{"freeMode", 0};
// The selected level of each level mode, from 1 (the completion step reads them with default 0).
inline const IntKey kHuntingLevel{"hLevelSelection", 1};
inline const IntKey kFunLevel{"fLevelSelection", 1};
// How many levels of each mode are unlocked.
inline const IntKey kHuntingUnlocked{"hLevelComplete", 1};
inline const IntKey kFunUnlocked{"fLevelComplete", 1};

inline const IntKey kCash{"cash", 100};
// The selected shark, 1 to 7, and the shark the new-shark panel offers next.
inline const IntKey kSharkNumber{"SharkNumber", 1};
inline const IntKey kRewardShark{"RewardShark", 1};
// "SharkId_" + n: 1 when shark n is owned.
IntKey sharkOwned(int n);

// The daily reward: calendar started, last claimed day, and each day's state (0 locked, 1 ready, 2 claimed).
inline const IntKey kRewardStarted{"StartGame", 0};
inline const IntKey kRewardNumber{"RewardNumber", 0};
// "Day_" + n, n from 1 to 7.
IntKey rewardDay(int n);
// The day of the month of the last claim, and the same day as a day number since 1970-01-01.
inline const IntKey kLastClaimDay{"OldDate", 0};
inline const IntKey kLastClaimEpochDay{"OldDateEpochDay", 0};

// The main menu: run before, the day the daily reward last opened by itself (both forms), and how often.
inline const IntKey kFirstLaunch{"FirstLaunch", 0};
inline const IntKey kAutoOpenDay{"FirstDay", 0};
inline const IntKey kAutoOpenEpochDay{"FirstDayEpochDay", 0};
inline const IntKey kAutoOpenCount{"DayCal", 0};

// "yes" once the player has rated or declined for good.
inline const StringKey kRateUs{"RateUs", ""};
// Which in-house promotion object is shown next, 0 to 3.
inline const IntKey kAdsCounter{"AdsCounter", 0};

// First-run keys that nothing reads; they keep the names older saves have.
inline const FloatKey kFirstRunCash{"Cash", 500.0f};
inline const IntKey kCurrentLevel{"currentLevel", 1};
inline const IntKey kLevelCompleted{"completed", 1};
inline const IntKey kWeapon4{"Gun4", 0};
inline const IntKey kWeapon5{"Gun5", 0};
inline const IntKey kTutorial{"tutorial", 0};

bool has(const eng::Prefs& prefs, const IntKey& key);
bool has(const eng::Prefs& prefs, const FloatKey& key);
bool has(const eng::Prefs& prefs, const StringKey& key);

int read(const eng::Prefs& prefs, const IntKey& key, int def);
float read(const eng::Prefs& prefs, const FloatKey& key, float def);
std::string read(const eng::Prefs& prefs, const StringKey& key, const std::string& def);
template <class T>
T read(const eng::Prefs& prefs, const SavedKey<T>& key) {
  return read(prefs, key, key.fallback);
}

void write(eng::Prefs& prefs, const IntKey& key, int value);
void write(eng::Prefs& prefs, const FloatKey& key, float value);
void write(eng::Prefs& prefs, const StringKey& key, const std::string& value);

// The same through the engine's store, for code that also runs without one: a read then yields the
// default and a write is dropped.
int read(const eng::Engine& engine, const IntKey& key, int def);
inline int read(const eng::Engine& engine, const IntKey& key) { return read(engine, key, key.fallback); }
void write(eng::Engine& engine, const IntKey& key, int value);

}  // namespace saved
