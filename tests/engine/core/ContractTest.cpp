/*
 * Makes calls that break the rules of the object tree and of `Ref`, and checks that they are
 * refused. The fixture installs a hook that turns a failed check into an exception,
 * `expectRefused` picks the outcome to expect for the current build, and the tree tests then look
 * at the objects to see that nothing moved.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/core/Core.h"

namespace {

struct BrokenContract : std::logic_error {
  using std::logic_error::logic_error;
};

// Throwing leaves the refused call at the failed check, so the rest of that call does not run. The
// message becomes the exception text.
void throwOnFailure(const char*, const char* message, const char*, int) { throw BrokenContract(message); }

// A checked build reports a broken contract to the hook; a release build returns early and leaves the
// objects as they were. Either way nothing crashes.
class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = eng::Assertions::setHook(throwOnFailure); }
  // Puts back the hook that was there before, so the throwing one does not stay active for other
  // tests in the same program.
  void TearDown() override { eng::Assertions::setHook(previous_); }

  template <class Fn>
  void expectRefused(Fn&& call) {
    if (eng::Assertions::kChecked)
      EXPECT_THROW(call(), BrokenContract);
    else
      EXPECT_NO_THROW(call());
  }

  eng::Engine engine;
  eng::Assertions::Hook previous_ = nullptr;
};

TEST_F(ContractTest, ADetachedRootHasNoSiblingsAndCannotBeMoved) {
  auto root = engine.makeDetached("root");
  auto other = engine.makeDetached("other");
  expectRefused([&] { root->setParent(other.get()); });
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(other->childCount(), 0u);
  expectRefused([&] { (void)root->siblingIndex(); });
}

TEST_F(ContractTest, ADetachedChildCannotBecomeASceneRoot) {
  auto root = engine.makeDetached("root");
  eng::GameObject& child = root->addChild(engine.makeDetached("child"));
  expectRefused([&] { child.setParent(nullptr); });
  EXPECT_EQ(child.parent(), root.get());
  EXPECT_EQ(child.siblingIndex(), 0u);
}

TEST_F(ContractTest, DereferencingAnEmptyRefIsReported) {
  if (!eng::Assertions::kChecked) GTEST_SKIP() << "release builds do not check";
  eng::Ref<eng::GameObject> empty;
  EXPECT_THROW((void)*empty, BrokenContract);
}

}  // namespace
