#pragma once
// Component classes the scene-loader fixtures name. Lifecycle callbacks write "<object>.<Type>.<callback>"
// lines to the engine log, so tests can see whether and in what order they ran.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace scenetest {

class TestTarget : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TestTarget";
  static void describe(eng::TypeBuilder<TestTarget>& b) {
    b.op("Ping", &TestTarget::ping).op("Take", &TestTarget::take).op("Grab", &TestTarget::grab);
  }
  void created() override { note("created"); }
  void enabled() override { note("enabled"); }
  void ping() { note("Ping"); }
  void take(int n) { note("Take " + std::to_string(n)); }
  void grab(eng::GameObject* o) { note("Grab " + (o ? o->name() : std::string("none"))); }

 private:
  void note(const std::string& what) { log().line(gameObject().name() + ".TestTarget." + what); }
};

class TestMover : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TestMover";
  static void describe(eng::TypeBuilder<TestMover>& b) {
    b.field("speed", &TestMover::speed)
        .field("lives", &TestMover::lives)
        .field("flying", &TestMover::flying)
        .field("label", &TestMover::label)
        .field("offset", &TestMover::offset)
        .field("tint", &TestMover::tint)
        .field("steps", &TestMover::steps)
        .field("path", &TestMover::path)
        .field("target", &TestMover::target)
        .field("partner", &TestMover::partner)
        .field("friends", &TestMover::friends)
        .field("onHit", &TestMover::onHit)
        .field("ammo", &TestMover::ammo);
  }

  // Live instances, so a test can tell that a failed load left no component behind.
  inline static int live = 0;

  void created() override { log().line(gameObject().name() + ".TestMover.created"); }
  void enabled() override { log().line(gameObject().name() + ".TestMover.enabled"); }

  float speed = 1;
  int lives = 3;
  bool flying = false;
  std::string label = "none";
  eng::Vec3 offset{0, 0, 0};
  eng::Color tint = eng::Color::white;
  std::vector<int> steps{9};
  std::vector<eng::Vec3> path;
  eng::Ref<eng::GameObject> target;
  eng::Ref<TestTarget> partner;
  std::vector<eng::Ref<eng::GameObject>> friends;
  eng::Event onHit;
  eng::Ref<eng::GameObject> ammo;

 private:
  struct LiveCount {
    LiveCount() { ++live; }
    LiveCount(const LiveCount&) { ++live; }
    ~LiveCount() { --live; }
  } liveCount_;
};

// Holds something that cannot be copied, so it cannot be part of a prefab.
class TestUnique : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TestUnique";
  std::unique_ptr<int> value = std::make_unique<int>(1);
};

}  // namespace scenetest
