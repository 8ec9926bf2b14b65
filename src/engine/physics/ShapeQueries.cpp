/*
 * Answers geometric questions about one placed shape: its bounding box, whether it contains a
 * point, the closest point and the first ray hit. Apart from bounds, each query moves its input
 * into the shape's local frame, solves it there and turns the result back. Rotation keeps lengths,
 * so local distances are world distances. A capsule is treated as all points within radius of an
 * inner segment.
 */
#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kParallel = 1e-8f;

Vec3 axisVector(int axis) {
  Vec3 a(0);
  a[axis] = 1;
  return a;
}

Vec3 toLocal(const WorldShape& s, Vec3 p) { return glm::inverse(s.rotation) * (p - s.position); }

// Closest point to `p` on the capsule's inner segment, in the shape's local frame.
Vec3 segmentPoint(const ShapeForm& form, Vec3 local) {
  Vec3 a = axisVector(form.axis);
  return a * std::clamp(glm::dot(local, a), -form.halfSegment, form.halfSegment);
}

// Solves t*t + 2*b*t + c = 0, which holds only for a unit dir. From (-3,0,0) along +X at a unit
// sphere on the origin, b = -3, c = 8 and disc = 1, so t = 2.
std::optional<ShapeRayHit> raySphere(Vec3 centre, float radius, Vec3 origin, Vec3 dir, float maxDistance) {
  Vec3 m = origin - centre;
  float b = glm::dot(m, dir);
  float c = glm::dot(m, m) - radius * radius;
  if (c <= 0) return std::nullopt;  // starts inside
  if (b > 0) return std::nullopt;   // points away
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return ShapeRayHit{t, glm::normalize(origin + dir * t - centre)};
}

// Intersects the ray with the three pairs of parallel faces: tNear is the last entry, tFar the
// first exit, and the box is missed once entry comes after exit. With half extents 1, a ray from
// (-3,0,0) along +X enters at 2 and leaves at 4, giving normal (-1,0,0).
std::optional<ShapeRayHit> rayBoxLocal(Vec3 h, Vec3 o, Vec3 d, float maxDistance) {
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it either misses at once or is left
    // unlimited by this axis; this also avoids dividing by zero.
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(o[i]) > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i];
    float t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  // A negative tNear means the box was entered behind the origin.
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;
  Vec3 n(0);
  n[nearAxis] = d[nearAxis] > 0 ? -1.f : 1.f;
  return ShapeRayHit{tNear, n};
}

std::optional<ShapeRayHit> rayCapsuleLocal(const ShapeForm& s, Vec3 o, Vec3 d, float maxDistance) {
  Vec3 a = axisVector(s.axis);
  std::optional<ShapeRayHit> best;
  auto keep = [&](std::optional<ShapeRayHit> h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  keep(raySphere(a * s.halfSegment, s.radius, o, d, maxDistance));
  keep(raySphere(-a * s.halfSegment, s.radius, o, d, maxDistance));
  // Removing the part along the axis reduces the side wall to a circle test. dPerp is not unit
  // length, so the quadratic keeps its leading factor qa.
  Vec3 oPerp = o - a * glm::dot(o, a);
  Vec3 dPerp = d - a * glm::dot(d, a);
  float qa = glm::dot(dPerp, dPerp);
  if (qa > kParallel) {
    float qb = glm::dot(oPerp, dPerp);
    float qc = glm::dot(oPerp, oPerp) - s.radius * s.radius;
    float disc = qb * qb - qa * qc;
    // With qc at or below zero the origin is already within the endless cylinder, and only a cap
    // can be met first.
    if (disc >= 0 && qc > 0) {
      float t = (-qb - std::sqrt(disc)) / qa;
      float along = glm::dot(o + d * t, a);
      // Beyond the segment's ends the wall does not exist; the cap spheres cover that part.
      if (t >= 0 && t <= maxDistance && std::abs(along) <= s.halfSegment)
        keep(ShapeRayHit{t, glm::normalize(o + d * t - a * along)});
    }
  }
  return best;
}

}  // namespace

Aabb bounds(const WorldShape& s) {
  const ShapeForm& form = s.form;
  Vec3 reach(0);
  switch (form.kind) {
    case ShapeKind::Box: {
      glm::mat3 r = glm::mat3_cast(s.rotation);
      // Each rotated axis adds its absolute extent, so a box with half extents 1 turned 45 degrees
      // about Y reaches about 1.414 in X and Z.
      for (int i = 0; i < 3; ++i) reach += glm::abs(r[i]) * form.halfExtents[i];
      break;
    }
    case ShapeKind::Sphere: reach = Vec3(form.radius); break;
    case ShapeKind::Capsule:
      reach = glm::abs(s.rotation * axisVector(form.axis)) * form.halfSegment + Vec3(form.radius);
      break;
  }
  return {s.position - reach, s.position + reach};
}

bool contains(const WorldShape& s, Vec3 point) {
  Vec3 local = toLocal(s, point);
  switch (s.form.kind) {
    case ShapeKind::Box: return glm::all(glm::lessThanEqual(glm::abs(local), s.form.halfExtents));
    case ShapeKind::Sphere: return glm::dot(local, local) <= s.form.radius * s.form.radius;
    case ShapeKind::Capsule: {
      Vec3 off = local - segmentPoint(s.form, local);
      return glm::dot(off, off) <= s.form.radius * s.form.radius;
    }
  }
  return false;
}

Vec3 closestPoint(const WorldShape& s, Vec3 point) {
  Vec3 local = toLocal(s, point);
  Vec3 onShape = local;
  switch (s.form.kind) {
    case ShapeKind::Box: onShape = glm::clamp(local, -s.form.halfExtents, s.form.halfExtents); break;
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      Vec3 core = s.form.kind == ShapeKind::Sphere ? Vec3(0) : segmentPoint(s.form, local);
      Vec3 off = local - core;
      float len = glm::length(off);
      // A point within the radius is returned unchanged, which also avoids dividing by a zero
      // length.
      if (len > s.form.radius) onShape = core + off * (s.form.radius / len);
      break;
    }
  }
  return s.position + s.rotation * onShape;
}

std::optional<ShapeRayHit> raycast(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance) {
  // The local solvers rely on the origin being outside the shape.
  if (contains(s, origin)) return std::nullopt;
  Vec3 o = toLocal(s, origin);
  Vec3 d = glm::inverse(s.rotation) * direction;
  std::optional<ShapeRayHit> hit;
  switch (s.form.kind) {
    case ShapeKind::Box: hit = rayBoxLocal(s.form.halfExtents, o, d, maxDistance); break;
    case ShapeKind::Sphere: hit = raySphere(Vec3(0), s.form.radius, o, d, maxDistance); break;
    case ShapeKind::Capsule: hit = rayCapsuleLocal(s.form, o, d, maxDistance); break;
  }
  if (hit) hit->normal = s.rotation * hit->normal;
  return hit;
}

}  // namespace eng
