/*
 * Runs an engine frame by frame and compares the callbacks that `Probe` components write into a
 * shared trace with the exact order expected. Objects enter either through a prepared scene, whose
 * probes can record from `created` on, or through `spawn` on the live engine. Many tests first run
 * a frame to get start-up callbacks out of the way, clear the trace, and then act, so that the
 * compared lines come from the action alone. Later tests cover messages, lookups and copied
 * references with the same fixture.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace eng;
using probe::Probe;
using probe::Trace;

namespace {

// The copy test points `target` at an object inside the template and `outside` at one that is not
// part of it, to tell the two cases apart.
struct Holder : Component {
  static constexpr const char* kTypeName = "Holder";
  static void describe(TypeBuilder<Holder>& b) {
    b.field("target", &Holder::target).field("outside", &Holder::outside);
  }
  Ref<GameObject> target;
  Ref<GameObject> outside;
};

constexpr double kDt = 0.02;

struct LifecycleTest : ::testing::Test {
  Engine engine;
  Trace trace;

  void SetUp() override {
    // Log text is kept in memory and off the console, so a test can search it for an expected
    // message.
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.addSystem(std::make_unique<probe::FrameMarks>(trace));
  }
  std::unique_ptr<Scene> newScene(const std::string& name = "S") { return std::make_unique<Scene>(name, -1); }
  Probe& probeOf(GameObject& o) { return *o.getComponent<Probe>(); }
  // The trace is attached only after `addComponent` returns, so callbacks that run inside that
  // call find a null trace and are not recorded. Tests that need the `created` line use
  // `probe::addProbeObject` or a copied template instead.
  Probe& spawn(const std::string& name) {
    GameObject& o = engine.createObject(name);
    auto* p = o.addComponent<Probe>();
    p->trace = &trace;
    return *p;
  }
};

TEST_F(LifecycleTest, SceneLoadCreatesActiveObjectsAndStartsOnlyEnabledOnes) {
  auto s = newScene();
  probe::addProbeObject(engine, *s, "A", trace);
  probe::addProbeObject(engine, *s, "B", trace, /*active=*/false);
  probe::addProbeObject(engine, *s, "C", trace, true, /*enabled=*/false);
  engine.replaceScene(std::move(s));
  engine.frame(kDt);

  std::vector<std::string> lifecycle;
  for (const auto& l : trace.lines)
    if (l.find("created") != std::string::npos || l.find("enabled") != std::string::npos ||
        l.find("started") != std::string::npos)
      lifecycle.push_back(l);
  // B is inactive and gets no callback at all. C is active but its component is disabled, so it is
  // created and then neither enabled nor started.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"A.created", "A.enabled", "C.created", "A.started"}));
  EXPECT_EQ(trace.only("B.").size(), 0u);
  EXPECT_EQ(trace.only("C.update").size(), 0u);
}

TEST_F(LifecycleTest, OneFrameRunsCallbacksInEngineOrder) {
  Probe& a = spawn("A");
  // The sequence starts in the first frame and waits for the next one, so its first tick falls in
  // the second frame, the only one compared.
  a.onStarted = [](Probe& p) { p.startSequence("Ticker"); };
  engine.frame(kDt);
  trace.lines.clear();
  engine.frame(kDt);
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"A.physicsStep", "A.update", "A.tick", "A.lateUpdate", "render", "endFrame"}));
}

// A copy made during `update` runs `created` and `enabled` inside the `instantiate` call, hence
// before "after copy". It is started later in the same frame and joins `lateUpdate`, but its first
// `update` waits for the next frame.
TEST_F(LifecycleTest, TemplateCopiedInUpdateStartsAndLateUpdatesThatFrame) {
  auto tpl = engine.makeDetached("T");
  static_cast<Probe*>(tpl->addComponent(engine.types().add<Probe>()))->trace = &trace;
  Probe& a = spawn("A");
  bool copied = false;
  a.onUpdate = [&](Probe& p) {
    // Without this guard each later update would add another clone, and the count of exactly one
    // clone update would no longer hold.
    if (copied) return;
    copied = true;
    p.engine().instantiate(*tpl);
    p.rec("after copy");
  };
  engine.frame(kDt);
  auto i = [&](const std::string& l) { return trace.indexOf(l); };
  EXPECT_LT(i("T(Clone).created"), i("T(Clone).enabled"));
  EXPECT_LT(i("T(Clone).enabled"), i("A.after copy"));
  EXPECT_LT(i("A.after copy"), i("T(Clone).started"));
  EXPECT_LT(i("T(Clone).started"), i("T(Clone).lateUpdate"));
  EXPECT_EQ(trace.count("T(Clone).update"), 0u);
  engine.frame(kDt);
  EXPECT_EQ(trace.count("T(Clone).update"), 1u);
  EXPECT_EQ(trace.count("T.created"), 0u) << "the template itself is never brought to life";
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeAndReactivationEnablesAgain) {
  Probe& p = spawn("P");
  GameObject& k = engine.createObject("K");
  k.addComponent<Probe>()->trace = &trace;
  k.setParent(&p.gameObject());
  engine.frame(kDt);
  trace.lines.clear();

  p.gameObject().setActive(false);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"P.disabled", "K.disabled"}));
  // The child keeps its own flag and is inactive only through its parent, which is why
  // reactivating the parent is enough to enable it again.
  EXPECT_TRUE(k.activeSelf());
  EXPECT_FALSE(k.activeInHierarchy());
  trace.lines.clear();
  p.gameObject().setActive(true);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"P.enabled", "K.enabled"}));
}

TEST_F(LifecycleTest, ObjectActivatedLaterIsCreatedThenAndStartedBeforeItsFirstUpdate) {
  auto s = newScene();
  GameObject& late = probe::addProbeObject(engine, *s, "Late", trace, false);
  engine.replaceScene(std::move(s));
  engine.frame(kDt);
  // Two lines in total means the inactive object has not even been created yet.
  EXPECT_TRUE(trace.lines.size() == 2u) << "only render and endFrame so far";
  late.setActive(true);
  EXPECT_EQ(trace.only("Late."), (std::vector<std::string>{"Late.created", "Late.enabled"}));
  engine.frame(kDt);
  // The trace was not cleared, so entries 0 and 1 are still `created` and `enabled` from the
  // activation, and the new frame begins at entry 2.
  auto lines = trace.only("Late.");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Late.started");
  EXPECT_EQ(lines[3], "Late.physicsStep");
}

// Destruction is deferred: right after `destroy` the lookup still finds the component. It then
// misses `lateUpdate`, and its teardown is complete before `render` of the same frame.
TEST_F(LifecycleTest, DestroyInUpdateSkipsLateUpdateAndFinishesBeforeRender) {
  Probe& x = spawn("X");
  engine.frame(kDt);
  trace.lines.clear();
  bool foundAfterDestroy = false;
  Ref<GameObject> handle = &x.gameObject();
  x.onUpdate = [&](Probe& p) {
    p.engine().destroy(p.gameObject());
    foundAfterDestroy = p.engine().findFirst<Probe>() == &p;
  };
  engine.frame(kDt);
  EXPECT_TRUE(foundAfterDestroy);
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"X.physicsStep", "X.update", "X.disabled", "X.destroyed", "render", "endFrame"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingHierarchyDisablesAllThenDestroysAllInPreOrder) {
  Probe& p = spawn("P");
  GameObject& k = engine.createObject("K");
  k.addComponent<Probe>()->trace = &trace;
  k.setParent(&p.gameObject());
  engine.frame(kDt);
  trace.lines.clear();
  // Called between frames, so the teardown takes place during the next one. K needs no call of its
  // own because it goes with its parent.
  engine.destroy(p.gameObject());
  engine.frame(kDt);
  std::vector<std::string> teardown;
  for (const auto& l : trace.lines)
    if (l.ends_with("disabled") || l.ends_with("destroyed")) teardown.push_back(l);
  EXPECT_EQ(teardown, (std::vector<std::string>{"P.disabled", "K.disabled", "P.destroyed", "K.destroyed"}));
}

// Four frames of 0.02 add up to 0.08, short of the 0.1 delay; the fifth reaches it. Deactivating
// the object in between neither stops nor cancels the countdown.
TEST_F(LifecycleTest, TimedDestroyHappensAfterItsDelayEvenWhileInactive) {
  Probe& x = spawn("X");
  Ref<GameObject> handle = &x.gameObject();
  engine.destroy(x.gameObject(), 0.1);
  x.gameObject().setActive(false);
  for (int i = 0; i < 4; ++i) engine.frame(kDt);
  EXPECT_TRUE(handle);
  engine.frame(kDt);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FirstSceneComponentsGetAppPauseFalseRightAfterCreatedOnlyOnce) {
  auto s = newScene();
  probe::addProbeObject(engine, *s, "A", trace);
  engine.replaceScene(std::move(s));
  // No frame has run yet: `replaceScene` itself brings the objects to life, and the notice falls
  // between `created` and `enabled`.
  EXPECT_EQ(trace.only("A."), (std::vector<std::string>{"A.created", "A.appPause(false)", "A.enabled"}));
  trace.lines.clear();
  auto s2 = newScene();
  probe::addProbeObject(engine, *s2, "B", trace);
  engine.replaceScene(std::move(s2));
  EXPECT_EQ(trace.count("B.appPause(false)"), 0u);
}

TEST_F(LifecycleTest, PauseNoticesArriveBetweenFramesToActiveObjects) {
  spawn("A");
  Probe& off = spawn("Off");
  off.gameObject().setActive(false);
  engine.frame(kDt);
  // The notice is held back until the next frame begins its work, so nothing is recorded at the
  // time of the call.
  engine.notifyPause(true);
  EXPECT_EQ(trace.count("A.appPause(true)"), 0u);
  engine.frame(kDt);
  EXPECT_EQ(trace.count("A.appPause(true)"), 1u);
  EXPECT_EQ(trace.count("Off.appPause(true)"), 0u);
}

TEST_F(LifecycleTest, NamedMessagesReachEveryComponentIncludingDisabledButNotInactiveObjects) {
  Probe& a = spawn("A");
  auto* second = a.gameObject().addComponent<Probe>();
  second->trace = &trace;
  second->setEnabled(false);
  a.gameObject().sendMessage("Say", std::string("hi"));
  // Both probes sit on the same object and write the same text, so a count of two shows that the
  // disabled one was reached as well.
  EXPECT_EQ(trace.count("A.Say hi"), 2u);

  a.gameObject().sendMessage("Nope");
  EXPECT_TRUE(engine.log().contains("SendMessage Nope has no receiver on object A"));

  a.gameObject().setActive(false);
  // Ping is a known operation, so the missing line comes from the object being inactive and not
  // from an unknown name.
  a.gameObject().sendMessage("Ping");
  EXPECT_EQ(trace.count("A.Ping"), 0u);
}

TEST_F(LifecycleTest, LookupsSkipInactiveObjectsAndFollowCreationOrder) {
  Probe& first = spawn("First");
  Probe& second = spawn("Second");
  second.gameObject().setTag("Prey");
  EXPECT_EQ(engine.findFirst<Probe>(), &first);
  first.gameObject().setActive(false);
  EXPECT_EQ(engine.findFirst<Probe>(), &second);
  EXPECT_EQ(engine.findByName("First"), nullptr);
  EXPECT_EQ(engine.findWithTag("Prey"), &second.gameObject());
}

// Lookups keep what they found between changes: a component that joins, leaves or is copied in after a
// lookup is seen by the next one, through both the exact type and a base type.
TEST_F(LifecycleTest, LookupsFollowComponentsComingAndGoing) {
  Probe& first = spawn("First");
  EXPECT_EQ(engine.findAll<Probe>(), std::vector<Probe*>{&first});
  Probe& second = spawn("Second");
  EXPECT_EQ(engine.findAll<Probe>(), (std::vector<Probe*>{&first, &second}));
  // Asking for the base type finds both probes, so a new component has to show up under its base
  // type too.
  EXPECT_EQ(engine.findAll<Component>().size(), 2u);
  GameObject& copy = engine.instantiate(second.gameObject());
  Probe* copied = copy.getComponent<Probe>();
  EXPECT_EQ(engine.findAll<Probe>(), (std::vector<Probe*>{&first, &second, copied}));
  engine.destroy(first.gameObject());
  engine.frame(kDt);
  EXPECT_EQ(engine.findAll<Probe>(), (std::vector<Probe*>{&second, copied}));
  EXPECT_EQ(engine.findFirst<Probe>(), &second);
  // This lookup finds nothing on purpose: if an empty result were kept after the component is
  // added below, the last check would fail.
  EXPECT_EQ(engine.findFirst<Holder>(), nullptr);
  copy.addComponent<Holder>();
  EXPECT_EQ(engine.findFirst<Holder>(), copy.getComponent<Holder>());
}

TEST_F(LifecycleTest, CopiedReferencesInsideTemplateFollowTheCopy) {
  GameObject& elsewhere = engine.createObject("Elsewhere");
  auto root = engine.makeDetached("Tpl");
  GameObject& child = root->addChild(engine.makeDetached("Child"));
  auto* h = root->addComponent<Holder>();
  h->target = &child;
  h->outside = &elsewhere;
  GameObject* childRaw = &child;
  GameObject& copy = engine.instantiate(*root, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  auto* ch = copy.getComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  // A reference into the template is redirected to the matching child of the copy, while one to an
  // object outside the template still points to that same object.
  EXPECT_EQ(ch->target.get(), copy.child(0));
  EXPECT_NE(ch->target.get(), childRaw);
  EXPECT_EQ(ch->outside.get(), &elsewhere);
  EXPECT_EQ(copy.transform().position(), Vec3(1, 2, 3));
}

}  // namespace
