/*
 * Connects the typed keys to the settings store: the key's type picks the overload, and so the
 * store's matching getter or setter. The engine overloads look up the store and pass the call on
 * to these.
 */
#include "state/SavedKeys.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

namespace saved {

// The key is built anew on each call and returned by value; for n = 3 its name is "SharkId_3", and
// its fallback 0 reads as not owned.
IntKey sharkOwned(int n) { return {"SharkId_" + std::to_string(n), 0}; }

IntKey rewardDay(int n) { return {"Day_" + std::to_string(n), 0}; }

bool has(const eng::Prefs& prefs, const IntKey& key) { return prefs.has(key.name); }
bool has(const eng::Prefs& prefs, const FloatKey& key) { return prefs.has(key.name); }
bool has(const eng::Prefs& prefs, const StringKey& key) { return prefs.has(key.name); }

// The default passed in wins over key.fallback, which applies only when the caller leaves the
// default out.
int read(const eng::Prefs& prefs, const IntKey& key, int def) { return prefs.getInt(key.name, def); }
float read(const eng::Prefs& prefs, const FloatKey& key, float def) { return prefs.getFloat(key.name, def); }
std::string read(const eng::Prefs& prefs, const StringKey& key, const std::string& def) {
  return prefs.getString(key.name, def);
}

void write(eng::Prefs& prefs, const IntKey& key, int value) { prefs.setInt(key.name, value); }
void write(eng::Prefs& prefs, const FloatKey& key, float value) { prefs.setFloat(key.name, value); }
void write(eng::Prefs& prefs, const StringKey& key, const std::string& value) { prefs.setString(key.name, value); }

int read(const eng::Engine& engine, const IntKey& key, int def) {
  const eng::Prefs* prefs = engine.system<eng::Prefs>();
  return prefs ? read(*prefs, key, def) : def;
}

void write(eng::Engine& engine, const IntKey& key, int value) {
  if (eng::Prefs* prefs = engine.system<eng::Prefs>()) write(*prefs, key, value);
}

}  // namespace saved
