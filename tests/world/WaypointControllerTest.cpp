#include "HeadlessWorld.h"
#include "world/WaypointController.h"

namespace {

using worldtest::nearVec;

struct WaypointControllerTest : worldtest::HeadlessWorld {
  // A mover starting at (9, 9, 9) with the loop W0 (0,0,0), W1 (6,0,0), W2 (6,0,6), trimmed to `points`.
  void mountLoop(int points, const std::string& moverFields) {
    std::string list;
    for (int i = 0; i < points; ++i) list += std::string(i ? ", " : "") + "\"/Route/W" + std::to_string(i) + "\"";
    mount(R"([
      { "name": "Route", "children": [
          { "name": "W0" }, { "name": "W1", "position": [6, 0, 0] }, { "name": "W2", "position": [6, 0, 6] } ] },
      { "name": "Mover", "position": [9, 9, 9], "components": [
          { "type": "WaypointController", "fields": { "waypoints": [)" +
          list + "], " + moverFields + R"( } } ] }
    ])");
  }
  WaypointController& mover(const std::string& path = "Mover") { return get<WaypointController>(path); }
};

TEST_F(WaypointControllerTest, OneWaypointHoldsTheMoverOnItAndWrapsAtEveryArrival) {
  mountLoop(1, R"("movementSpeed": 3)");
  for (int i = 0; i < 5; ++i) {
    frames();
    EXPECT_TRUE(nearVec(position("Mover"), {0, 0, 0}));
    EXPECT_EQ(mover().targetWaypointIndex, 0);
    EXPECT_EQ(mover().lastWaypointIndex, 0);
    EXPECT_EQ(mover().targetWaypoint.get(), &object("Route/W0"));
  }
}

TEST_F(WaypointControllerTest, ThreeWaypointsFromIndexTwoTravelTwoZeroOneTwoZero) {
  // 0.6 units a frame: each leg of 6 (or 8.49 back to W0) takes 10 to 15 frames.
  mountLoop(3, R"("targetWaypointIndex": 2, "movementSpeed": 30)");
  const eng::Vec3 corners[] = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
  frames();
  // Placed on W2 at start, it arrives there at once and already heads for W0.
  ASSERT_EQ(mover().targetWaypointIndex, 0);
  EXPECT_TRUE(nearVec(position("Mover"), corners[2] + 0.6f * glm::normalize(corners[0] - corners[2])));
  std::vector<int> visited{2, 0};
  int leftFrom = 2;
  for (int i = 0; i < 150; ++i) {
    frames();
    if (mover().targetWaypointIndex != visited.back()) {
      leftFrom = visited.back();
      visited.push_back(mover().targetWaypointIndex);
    }
    // On the straight leg between the waypoint it left and the one it heads for, give or take the
    // arrival distance by which it may turn before reaching a waypoint.
    const eng::Vec3 a = corners[leftFrom], b = corners[visited.back()], p = position("Mover");
    const float along = eng::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    EXPECT_LE(glm::length(p - (a + along * (b - a))), 0.1f) << "frame " << i;
  }
  ASSERT_GE(visited.size(), 7u);
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 7), (std::vector<int>{2, 0, 1, 2, 0, 1, 2}));
}

TEST_F(WaypointControllerTest, TurnsTowardTheTargetByTheRotationRate) {
  mountLoop(2, R"("movementSpeed": 3, "rotationSpeed": 2)");
  frames();  // on W0; it arrives there at once and heads for W1 at +X
  float before = eng::angle(object("Mover").transform().rotation(), eng::lookRotation({1, 0, 0}));
  frames();
  float after = eng::angle(object("Mover").transform().rotation(), eng::lookRotation({1, 0, 0}));
  // slerp by 2 x 0.02 of the remaining turn
  EXPECT_NEAR(before - after, before * 0.04f, 0.05f);
  EXPECT_GT(before - after, 0);
}

TEST_F(WaypointControllerTest, ArrivalWithinMinDistanceAdvancesAndMovesOnInTheSameFrame) {
  struct Case {
    float speed;
    eng::Vec3 expected;  // after one frame from 0.05 short of W1
  };
  const eng::Vec3 start{5.95f, 0, 0};
  const eng::Vec3 w2{6, 0, 6};
  for (Case c : {Case{3, start + 0.06f * glm::normalize(w2 - start)}, Case{600, w2}}) {
    SCOPED_TRACE(c.speed);
    mountLoop(3, R"("movementSpeed": )" + std::to_string(c.speed));
    frames();
    mover().targetWaypointIndex = 1;
    mover().targetWaypoint = &object("Route/W1");
    place("Mover", start);
    frames();
    EXPECT_EQ(mover().targetWaypointIndex, 2);
    EXPECT_TRUE(nearVec(position("Mover"), c.expected));  // 12 units a frame still stops on W2
  }
}

// The mover as it was first written: a slerp toward the look rotation every frame. The mover now keeps its
// heading per leg and blends toward it; its path must stay the same and its turn within a few degrees.
struct SlerpMover {
  std::vector<eng::Vec3> points;
  int target = 0;
  eng::Vec3 position{0};
  eng::Quat rotation{eng::kIdentityQuat};

  void frame(float speed, float rotationSpeed, float dt) {
    const eng::Vec3 toTarget = points[size_t(target)] - position;
    if (glm::dot(toTarget, toTarget) > 1e-6f)
      rotation = eng::slerp(rotation, eng::lookRotation(toTarget), rotationSpeed * dt);
    if (glm::length(toTarget) <= 0.1f) target = (target + 1) % int(points.size());
    position = eng::moveTowards(position, points[size_t(target)], speed * dt);
  }
};

TEST_F(WaypointControllerTest, FollowsTheSamePathAsTheSlerpFormulaAlongALoopInATurnedGroup) {
  mount(R"([
    { "name": "Bay", "position": [40, -3, 12], "rotation": [0, 35, 0], "children": [
        { "name": "Route", "children": [
            { "name": "W0" }, { "name": "W1", "position": [6, 0, 0] }, { "name": "W2", "position": [6, 2, 6] },
            { "name": "W3", "position": [-1, 0, 4] } ] },
        { "name": "Mover", "components": [
            { "type": "WaypointController", "fields": { "movementSpeed": 4, "rotationSpeed": 3,
                "targetWaypointIndex": 1,
                "waypoints": ["/Bay/Route/W0", "/Bay/Route/W1", "/Bay/Route/W2", "/Bay/Route/W3"] } } ] } ] }
  ])");
  SlerpMover reference;
  for (const char* w : {"Bay/Route/W0", "Bay/Route/W1", "Bay/Route/W2", "Bay/Route/W3"})
    reference.points.push_back(position(w));
  reference.target = 1;
  reference.position = reference.points[1];  // where the first frame puts it
  reference.rotation = object("Bay/Mover").transform().rotation();
  float worstTurn = 0;
  for (int i = 0; i < 600; ++i) {  // three times round
    frames();
    reference.frame(4, 3, float(worldtest::kFrame));
    ASSERT_TRUE(nearVec(position("Bay/Mover"), reference.position, 1e-3f)) << "frame " << i;
    ASSERT_EQ(mover("Bay/Mover").targetWaypointIndex, reference.target) << "frame " << i;
    worstTurn = std::max(worstTurn, eng::angle(object("Bay/Mover").transform().rotation(), reference.rotation));
  }
  EXPECT_LT(worstTurn, 2.f);
}

TEST_F(WaypointControllerTest, ReEnablingPutsTheMoverBackOnItsCurrentTarget) {
  mountLoop(3, R"("movementSpeed": 3)");
  frames(20);
  ASSERT_EQ(mover().targetWaypointIndex, 1);
  mover().setEnabled(false);
  place("Mover", {2, 5, 2});
  frames(5);
  EXPECT_TRUE(nearVec(position("Mover"), {2, 5, 2}));
  mover().setEnabled(true);
  EXPECT_TRUE(nearVec(position("Mover"), {6, 0, 0}));
}

TEST_F(WaypointControllerTest, IsDeathStandsStill) {
  mountLoop(3, R"("movementSpeed": 3)");
  frames(5);
  mover().isDeath = true;
  eng::Vec3 held = position("Mover");
  frames(20);
  EXPECT_TRUE(nearVec(position("Mover"), held));
}

TEST_F(WaypointControllerTest, AnEmptyLoopOrAStartIndexOutsideItDoesNotReadPastTheList) {
  struct Case {
    int points;
    int index;
    eng::Vec3 expected;
  };
  // Placed on W0, it arrives at once and moves 0.06 toward W1 in the same frame.
  for (Case c : {Case{0, 0, {9, 9, 9}}, Case{2, 5, {0.06f, 0, 0}}, Case{2, -1, {0.06f, 0, 0}}}) {
    SCOPED_TRACE(c.points * 10 + c.index);
    mountLoop(c.points, R"("targetWaypointIndex": )" + std::to_string(c.index));
    frames(1);
    EXPECT_TRUE(nearVec(position("Mover"), c.expected));
    if (c.points) {
      EXPECT_EQ(mover().targetWaypointIndex, 1);  // started on W0, heading for W1
    }
  }
}

}  // namespace
