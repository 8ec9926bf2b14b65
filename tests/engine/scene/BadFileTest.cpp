/*
 * Loads a table of faulty scene files and checks that each is refused with a SceneLoadError whose
 * message gives the file, the JSON pointer and the reason, on one line. The parameterised test
 * takes one row at a time through the loader of the fixture. Two further tests cover what the
 * table cannot: a prefab that fails twice in a row, and a file too large to keep among the assets.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "LoaderFixture.h"

using namespace eng;

namespace {

// One row of the table: the message must begin with `where` and hold `reason` somewhere.
struct BadCase {
  const char* file;
  // "<file>: <JSON pointer>: " where the problem is; for a problem inside a prefab, that prefab's.
  const char* where;
  // Only a part of the message, so the wording around it can change without breaking the row.
  const char* reason;
};

// The pointers use JSON's own escapes, ~1 for a slash and ~0 for a tilde, so the field "a/b~c"
// shows up as a~1b~0c. Where the fault is inside a prefab, `where` names the prefab and `reason`
// may name the place that uses it.
const BadCase kBadFiles[] = {
    {"bad/invalid_json.json", "bad/invalid_json.json: (root): ", "invalid JSON at byte offset 26"},
    {"bad/not_an_object.json", "bad/not_an_object.json: (root): ", "expected an object"},
    {"bad/does_not_exist.json", "bad/does_not_exist.json: (root): ", "does not exist"},
    {"bad/too_deep.json", "bad/too_deep.json: (root): ", "nesting deeper than 64 levels at byte offset 142"},
    {"bad/missing_objects.json", "bad/missing_objects.json: (root): ", "missing \"objects\""},
    {"bad/unknown_type.json",
     "bad/unknown_type.json: /objects/0/components/0/type: ", "unknown component type \"Laser\""},
    {"bad/wrong_field_type.json",
     "bad/wrong_field_type.json: /objects/0/components/0/fields/speed: ", "expected a number"},
    {"bad/wrong_element_type.json",
     "bad/wrong_element_type.json: /objects/0/children/0/components/0/fields/steps/1: ", "expected an integer"},
    {"bad/unknown_field.json",
     "bad/unknown_field.json: /objects/0/components/1/fields/sped: ", "TestMover has no field \"sped\""},
    {"bad/slash_in_field_name.json",
     "bad/slash_in_field_name.json: /objects/0/components/0/fields/a~1b~0c: ", "has no field \"a/b~c\""},
    {"bad/dangling_ref.json",
     "bad/dangling_ref.json: /objects/2/components/0/fields/friends/1: ", "no object at \"/Player/Tail\""},
    {"bad/missing_component.json", "bad/missing_component.json: /objects/1/components/0/fields/partner: ",
     "\"/Player\": that object has no TestTarget component"},
    {"bad/relative_ref.json",
     "bad/relative_ref.json: /objects/1/components/0/fields/target: ", "\"Player\" is not a path like \"/Root/Child\""},
    {"bad/prefab_lacks_component.json", "bad/prefab_lacks_component.json: /objects/0/components/0/fields/partner: ",
     "the root of that prefab has no TestTarget component"},
    {"bad/missing_prefab.json",
     "bad/missing_prefab.json: /objects/1/prefab: ", "prefab file \"prefabs/nope.json\" not found"},
    {"bad/escaping_prefab.json",
     "bad/escaping_prefab.json: /objects/0/prefab: ", "is not a file name inside the assets folder"},
    {"bad/event_op_unknown.json",
     "bad/event_op_unknown.json: /objects/0/components/1/fields/onHit/1: ", "TestTarget has no operation \"Explode\""},
    {"bad/event_arg_wrong.json",
     "bad/event_arg_wrong.json: /objects/0/components/1/fields/onHit/0: ", "TestTarget.Take takes int, not string"},
    {"bad/bad_name.json", "bad/bad_name.json: /objects/1/name: ", "non-empty and hold no '/'"},
    {"bad/unknown_key.json", "bad/unknown_key.json: /objects/0/postion: ", "unknown key \"postion\""},
    {"bad/overrides_without_prefab.json",
     "bad/overrides_without_prefab.json: /objects/0/overrides: ", "need a \"prefab\""},
    {"bad/override_missing_child.json",
     "bad/override_missing_child.json: /objects/0/overrides/Gun: ", "the prefab instance has no object at \"Gun\""},
    {"bad/huge_number.json", "bad/huge_number.json: /objects/0/position: ", "finite numbers that fit a float"},
    {"bad/wrong_rotation.json", "bad/wrong_rotation.json: /objects/0/rotation: ", "expected an array of 3 numbers"},
    {"bad/named_otherwise.json", "bad/named_otherwise.json: /name: ", "names it \"Elsewhere\""},
    {"bad/broken_prefab_user.json", "prefabs/broken.json: /root/components/0/fields/speed: ",
     "expected a number (in the prefab used at bad/broken_prefab_user.json: /objects/0/children/0/prefab)"},
    {"bad/uncopyable_user.json", "prefabs/uncopyable.json: /root/components/0/type: ",
     "TestUnique cannot be copied, so it cannot be part of a prefab"},
    {"bad/prefab_cycle.json", "prefabs/cycle_b.json: /root/children/0/prefab: ",
     "prefab cycle: prefabs/cycle_a.json -> prefabs/cycle_b.json -> prefabs/cycle_a.json"},
};

// Joins the loader fixture with the table row, so that every row gets a loader of its own.
struct BadFiles : scenetest::LoaderFixture, ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFiles, FailWithOneMessageNamingFileAndJsonPath) {
  const BadCase& c = GetParam();
  // named_otherwise is listed in the build list as "Level1"; the rest are loaded by file name.
  SceneEntry entry{std::string(c.file).find("named_otherwise") != std::string::npos ? "Level1" : c.file, c.file};
  // Caught by hand rather than with EXPECT_THROW, because the message itself is checked.
  try {
    loader.load(entry, 0);
    FAIL() << c.file << " loaded";
  } catch (const SceneLoadError& e) {
    std::string message = e.what();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// Names each test after its file, so "bad/too_deep.json" runs as too_deep. Test names must be
// unique and made of letters, digits and underscores, which binds the file names in the table too.
INSTANTIATE_TEST_SUITE_P(Table, BadFiles, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
  std::string name = std::filesystem::path(info.param.file).stem().string();
  return name;
});

using BadPrefabs = scenetest::LoaderFixture;

TEST_F(BadPrefabs, AFailedPrefabIsNotCachedAndNamesOnlyItself) {
  // The second round would load, or fail in another way, if the first had left a half-built prefab
  // in the cache.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      loader.prefab("prefabs/broken.json");
      FAIL() << "broken prefab loaded";
    } catch (const SceneLoadError& e) {
      // Compared whole: a prefab asked for directly has no user, so the note "in the prefab used
      // at" must be absent.
      EXPECT_STREQ(e.what(), "prefabs/broken.json: /root/components/0/fields/speed: expected a number");
    }
  }
  EXPECT_THROW(loader.prefab("prefabs/absent.json"), SceneLoadError);
}

TEST_F(BadPrefabs, AFileOverTheSizeLimitIsRefusedBeforeParsing) {
  auto path = std::filesystem::temp_directory_path() / ("scene-size-" + std::to_string(::getpid()) + ".json");
  { std::ofstream(path) << "{}"; }
  // 33 MiB, one more than the limit. The stream was closed by the end of its block, so the two
  // bytes are on disk before the file grows.
  std::filesystem::resize_file(path, 33u << 20);  // sparse: costs no disk
  try {
    loader.load({"Big", path.string()}, 0);
    // Unlike FAIL, this does not return, so the file is still removed below.
    ADD_FAILURE() << "oversized file loaded";
  } catch (const SceneLoadError& e) {
    EXPECT_EQ(std::string(e.what()), path.string() + ": (root): the file is larger than the limit of 32 MiB");
  }
  std::filesystem::remove(path);
}

}  // namespace
