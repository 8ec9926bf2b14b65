// An unusable store file is kept aside and replaced by a fresh store; other failures leave it alone.
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sqlite3.h>

#include "StoreFixture.h"

namespace eng::test {
namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A linear congruential generator, so a given seed yields the same bytes on every run. Unsigned
// arithmetic wraps on overflow, and the byte comes from bits 16 to 23 because the low bits repeat
// quickly. Seed 1 becomes 1103527590, which shifted right by 16 is 16838, giving the byte 0xC6.
std::string junk(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<char>(seed >> 16);
  }
  return bytes;
}

void overwriteAt(const std::filesystem::path& path, std::streamoff offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the existing contents, so only the bytes from the
  // offset on are replaced.
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(offset);
  f << bytes;
}

void runSql(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Empty text is refused, so a backup name ending in a bare "-" does not count.
bool digitsOnly(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "prefs.db.corrupt-YYYYMMDD-HHMMSS", optionally followed by "-N".
bool isBackupName(const std::string& name) {
  const std::string prefix = "prefs.db.corrupt-";
  if (name.rfind(prefix, 0) != 0) return false;
  std::string stamp = name.substr(prefix.size());
  // Eight digits, a dash and six digits make 15 characters. The length is tested first so that the
  // later positions exist. "12345678-123456-2" leaves "-2" as the rest and passes.
  if (stamp.size() < 15 || !digitsOnly(stamp.substr(0, 8)) || stamp[8] != '-' || !digitsOnly(stamp.substr(9, 6))) {
    return false;
  }
  std::string rest = stamp.substr(15);
  return rest.empty() || (rest[0] == '-' && digitsOnly(rest.substr(1)));
}

std::vector<std::filesystem::path> backupsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (isBackupName(entry.path().filename().string())) found.push_back(entry.path());
  }
  return found;
}

class StoreRecovery : public StoreFixture {
 protected:
  std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) const {
    // Joined as text, because the path operator / would put a separator before the suffix.
    return p.string() + suffix;
  }
};

struct Damage {
  const char* label;
  std::function<void(const std::filesystem::path& file)> apply;
};

TEST_F(StoreRecovery, UnusableFileIsMovedAsideAndAFreshStoreIsUsed) {
  const std::vector<Damage> damages = {
      {"garbage", [](const auto& f) { writeFile(f, junk(4096, 1)); }},
      {"header then garbage", [](const auto& f) { writeFile(f, std::string("SQLite format 3", 16) + junk(8000, 2)); }},
      {"damaged page",
       [](const auto& f) {
         auto store = Store::open(f, nullptr);
         for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
         // The store must be closed first, so that its rows are in the main file and not still in
         // the log.
         store.reset();
         // Bytes 4096 to 16383 are overwritten while the file's header stays intact. The keys and
         // values alone come to 18290 bytes, so the damage falls on pages in use.
         overwriteAt(f, 4096, junk(3 * 4096, 3));
       }},
      {"row of unknown type",
       [](const auto& f) {
         Store::open(f, nullptr)->setInt("good", 1);
         // CHECK constraints are switched off so that this row can get in. The file remains a
         // valid database, and only its content is unusable.
         runSql(f, "PRAGMA ignore_check_constraints = 1; INSERT INTO prefs VALUES ('odd', 9, 1)");
       }},
      {"foreign database",
       [](const auto& f) { runSql(f, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)"); }},
      {"garbage with log and index",
       [](const auto& f) {
         writeFile(f, junk(4096, 4));
         writeFile(f.string() + "-wal", junk(5000, 5));
         writeFile(f.string() + "-shm", junk(32768, 6));
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    TempDir caseDir;
    std::filesystem::path f = caseDir.path() / "prefs.db";
    damage.apply(f);
    std::map<std::string, std::string> before;
    // Recorded before the open, which may move the files. Companion files that do not exist get no
    // entry and are not looked for later.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (std::filesystem::exists(withSuffix(f, suffix))) before[suffix] = readFile(withSuffix(f, suffix));
    }

    std::vector<std::string> lines;
    auto logLine = [&lines](const std::string& line) { lines.push_back(line); };
    auto store = Store::open(f, logLine);

    auto backups = backupsIn(caseDir.path());
    // Must stop the test on failure, since backups[0] is used below.
    ASSERT_EQ(backups.size(), 1u);
    for (const auto& [suffix, bytes] : before) {
      std::filesystem::path kept = withSuffix(backups[0], suffix.c_str());
      ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
      // The -shm index is rebuilt by whoever opens the file first; it holds nothing of its own.
      if (suffix == "-shm") continue;
      std::string keptBytes = readFile(kept);
      EXPECT_TRUE(keptBytes == bytes) << kept << " has " << keptBytes.size() << " bytes, had " << bytes.size();
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is corrupt"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(f.string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(backups[0].string()), std::string::npos) << lines[0];

    EXPECT_TRUE(store->all().empty());
    store->setInt("cash", 100);
    store.reset();
    // Reopening must find the replacement usable: the value is there and no second line is logged.
    store = Store::open(f, logLine);
    EXPECT_EQ(store->getInt("cash"), 100);
    EXPECT_EQ(lines.size(), 1u);
  }
}

TEST_F(StoreRecovery, EachCorruptionKeepsItsOwnCopy) {
  // Quick rounds usually fall within one second, so the timestamped names collide.
  std::set<std::string> written;
  for (const char* round : {"first", "second", "third"}) {
    // The junk is the same in each round, so the prefix is what makes the three contents differ.
    std::string bytes = round + junk(2048, 7);
    writeFile(file, bytes);
    written.insert(bytes);
    openStore();
  }
  std::set<std::string> kept;
  for (const auto& backup : backupsIn(dir.path())) kept.insert(readFile(backup));
  // If a later backup had overwritten an earlier one, fewer contents would be kept than were
  // written.
  EXPECT_EQ(kept, written);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(StoreRecovery, FolderInPlaceOfTheFileIsAnErrorNotCorruption) {
  // A folder at the store's path cannot be opened as a file, yet it must stay in place and not be
  // moved aside as corrupt.
  std::filesystem::create_directory(file);
  try {
    openStore();
    FAIL() << "expected StoreError";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(backupsIn(dir.path()).empty());
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace eng::test
