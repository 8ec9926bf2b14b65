#pragma once
#include <functional>
#include <vector>

#include "MeshBuilder.h"

// Low-poly solids for the world's objects and scenery: boxes, tapered boxes, lathed and lofted
// shapes, each wound outward, to be joined into one mesh per object and flat- or smooth-shaded.
namespace modelgen {

// A box about `centre`; `top` scales the upper face (a cabin that narrows), `shift` moves it.
Mesh box(V3 centre, V3 size, V3 color, V2 top = {1, 1}, V3 shift = {0, 0, 0});

// A solid of revolution about the Y axis through `base`: profile points are (radius, height), bottom
// to top; ends whose radius is not zero are closed with a fan.
Mesh lathe(V3 base, const std::vector<V2>& profile, int segments, const std::function<V3(float height)>& color);

// A cylinder from `a` to `b`.
Mesh rod(V3 a, V3 b, float radius, int segments, V3 color);

// A tube through rings of points, both ends closed with a fan; faces turn away from each ring's centre.
Mesh tube(const std::vector<std::vector<V3>>& rings, V3 color);

// Every triangle gets vertices of its own, so that normals come out per face (hard edges).
Mesh faceted(const Mesh& m);

// Recolours each face of a faceted mesh from its centre and normal.
void paintFaces(Mesh& m, const std::function<V3(V3 centre, V3 normal, V3 color)>& paint);

// Adds the back of every face, for thin shells seen from both sides.
void addBackFaces(Mesh& m);

// Moves every vertex by `offset(p)`: the same displacement for points in one place, so shared
// corners stay shared.
void displace(Mesh& m, const std::function<V3(V3)>& offset);

// Deterministic noise in [0, 1) for a point and a seed, for lumps, jags and colour variation.
float noise3(V3 p, float seed);

}  // namespace modelgen
