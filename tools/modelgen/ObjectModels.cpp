/*
 * Models boats, a wreck, crates and pickups out of simple solids and collects them into named
 * parts. A builder typically joins boxes, rods, lathes and tubes, splits them into flat faces with
 * faceted, and only then recolours them with paintFaces, since painting faces that share vertices
 * would spill colour onto neighbours. Parts::add then computes the normals and pairs the mesh with
 * a node. Variation comes from noise3, which depends only on its arguments, so the same shapes
 * come out on each run.
 */
#include "ObjectModels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ObjectShapes.h"

namespace modelgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float smooth(float a, float b, float x) {
  // Clamped, with zero slope at both ends: smooth(0, 1, 0.25) gives 0.0625 * 2.5, about 0.16. The
  // bounds a and b must differ.
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A model of meshes that each sit under a node of their own name at the origin.
struct Parts {
  Model model;
  void add(const std::string& name, Mesh mesh, bool hardEdges = true) {
    // Splitting shared vertices makes computeNormals give each face its own flat normal. Callers
    // pass false either because the mesh is already faceted or, for the ring and the balloon, to
    // keep shared vertices and smooth shading.
    Mesh m = hardEdges ? faceted(mesh) : mesh;
    m.name = name;
    m.computeNormals();
    model.meshes.push_back(std::move(m));
    // The mesh must be pushed first, because the node refers to it as the last one in the list.
    model.nodes.push_back({name, V3(0), -1, int(model.meshes.size() - 1)});
  }
};

// The result has neither name nor normals; Parts::add supplies both.
Mesh join(std::initializer_list<Mesh> parts) {
  Mesh m;
  for (const Mesh& p : parts) m.append(p);
  return m;
}

// The cross-sections of a hull from the transom (z0) to the bow tip (z1): `beam` half width, the
// deck's `sheer` height and the keel's depth, narrowing to the stem.
struct HullShape {
  float z0, z1, beam, deck, keel;
  float bowFrom;      // where the sides start to curve in
  float bowRise;      // how much the deck and keel rise at the bow
  bool open = false;  // a shell without its deck
};

// Gives stations + 1 rings of seven points, each running from the +X gunwale down round the keel
// and up to the -X gunwale. bowFrom must differ from z1, which is divided by their distance.
std::vector<std::vector<V3>> hullRings(const HullShape& h, int stations) {
  std::vector<std::vector<V3>> rings;
  for (int i = 0; i <= stations; ++i) {
    float z = h.z0 + (h.z1 - h.z0) * float(i) / float(stations);
    float u = (z - h.bowFrom) / (h.z1 - h.bowFrom);
    // The sides follow a quarter ellipse from bowFrom to the tip. For the speedboat (beam 1,
    // bowFrom 0.5, z1 2.9), z 1.7 gives u 0.5 and a half width of 0.87.
    float w = z <= h.bowFrom ? h.beam : h.beam * std::sqrt(std::max(1 - u * u, 0.0f));
    // Keeps some width at the tip, where the ellipse reaches zero and the ring would collapse into
    // a line.
    w = std::max(w, 0.02f);
    float rise = smooth(0.0f, 1.0f, std::max(u, 0.0f));
    float top = h.deck + h.bowRise * 0.5f * rise;
    // The keel rises more than the deck, so the section gets shallower forward: on the speedboat
    // it shrinks from 0.87 high to about 0.42 at the tip.
    float bottom = h.keel + (h.bowRise + (h.deck - h.keel) * 0.35f) * rise;
    float d = top - bottom;
    std::vector<V3> ring = {{w, top, z},    {w * 0.97f, top - 0.45f * d, z},    {w * 0.6f, bottom + 0.12f * d, z},
                            {0, bottom, z}, {-w * 0.6f, bottom + 0.12f * d, z}, {-w * 0.97f, top - 0.45f * d, z},
                            {-w, top, z}};
    rings.push_back(ring);
  }
  return rings;
}

Mesh hull(const HullShape& h, int stations, V3 color) {
  auto rings = hullRings(h, stations);
  // tube joins each ring's last point to its first, and that strip is the deck; its end caps make
  // the transom and the stem.
  if (!h.open) return tube(rings, color);
  Mesh m = loft("", rings, false, [&](std::size_t, std::size_t) { return color; });
  // An open shell encloses no volume, so outward is measured from the centreline at deck height,
  // level with the face along z.
  m.orientOutward([&](V3 c) { return V3(0, h.deck, c.z); });
  return m;
}

// Rails on posts along both sides at `height`, from z0 to z1.
Mesh rails(float x, float height, float z0, float z1, float postFrom, V3 color) {
  Mesh m;
  for (float side : {-1.0f, 1.0f}) {
    m.append(rod({side * x, height, z0}, {side * x, height, z1}, 0.035f, 4, color));
    // The 0.01 of slack keeps the last post despite rounding: from -1.6 to 1.4, posts stand at
    // -1.6, -0.6, 0.4 and 1.4. z1 must be greater than z0, or the step would not advance.
    for (float z = z0; z <= z1 + 0.01f; z += (z1 - z0) / 3)
      m.append(rod({side * x, postFrom, z}, {side * x, height, z}, 0.025f, 4, color));
  }
  return m;
}

Mesh speedboat() {
  const V3 white{0.95f, 0.95f, 0.93f}, glass{0.22f, 0.38f, 0.52f}, black{0.13f, 0.13f, 0.15f};
  const HullShape shape{-2.5f, 2.9f, 1.0f, 0.42f, -0.45f, 0.5f, 0.3f};
  Mesh h = faceted(hull(shape, 10, white));
  // The tests see a face's centre, so a triangle takes one colour as a whole, and the first match
  // wins.
  paintFaces(h, [](V3 c, V3 n, V3 col) {
    if (n.y > 0.7f && c.y > 0.3f) return V3(0.62f, 0.43f, 0.25f);  // teak deck
    if (c.y > 0.04f && c.y < 0.2f) return V3(0.8f, 0.12f, 0.1f);   // stripe
    if (c.y < -0.2f) return V3(0.16f, 0.22f, 0.36f);               // bottom paint
    return col;
  });
  // The last two arguments shape the top: it is scaled to 1.19 by 0.84 and moved 0.15 aft, which
  // slopes the front.
  Mesh cabin =
      faceted(box({0, 0.82f, -0.75f}, {1.4f, 0.8f, 1.2f}, {0.88f, 0.88f, 0.9f}, {0.85f, 0.7f}, {0, 0, -0.15f}));
  Mesh windshield = faceted(box({0, 0.68f, 0.25f}, {1.3f, 0.5f, 0.08f}, glass, {0.9f, 1.0f}, {0, 0, -0.32f}));
  Mesh seats = faceted(join({box({-0.4f, 0.6f, -1.75f}, {0.55f, 0.35f, 0.5f}, {0.75f, 0.2f, 0.15f}),
                             box({0.4f, 0.6f, -1.75f}, {0.55f, 0.35f, 0.5f}, {0.75f, 0.2f, 0.15f})}));
  Mesh motor = faceted(join({box({0, 0.3f, -2.62f}, {0.3f, 0.9f, 0.25f}, black),
                             box({0, 0.9f, -2.68f}, {0.5f, 0.45f, 0.6f}, {0.2f, 0.2f, 0.23f}, {0.9f, 0.8f})}));
  Mesh rail = faceted(rails(0.92f, 0.72f, -1.6f, 1.4f, 0.42f, {0.8f, 0.82f, 0.86f}));
  return join({h, cabin, windshield, seats, motor, rail});
}

Mesh launch() {
  const V3 blue{0.2f, 0.33f, 0.55f}, white{0.92f, 0.92f, 0.9f};
  const HullShape shape{-3.1f, 4.5f, 1.5f, 0.85f, -0.55f, 1.8f, 0.35f};
  Mesh h = faceted(hull(shape, 12, blue));
  paintFaces(h, [](V3 c, V3 n, V3 col) {
    // Has to precede the strake test, whose height range also takes in the deck.
    if (n.y > 0.7f && c.y > 0.7f) return V3(0.72f, 0.55f, 0.35f);  // deck
    if (c.y > 0.55f) return V3(0.92f, 0.92f, 0.9f);                // sheer strake
    if (c.y < -0.15f) return V3(0.55f, 0.13f, 0.1f);               // bottom paint
    return col;
  });
  // A wheelhouse at the stern, clear of the people on deck.
  Mesh house = faceted(join({box({0, 1.35f, -2.35f}, {1.5f, 1.0f, 1.0f}, white),
                             box({0, 1.92f, -2.35f}, {1.75f, 0.12f, 1.25f}, {0.25f, 0.27f, 0.3f}),
                             box({0, 1.48f, -1.84f}, {1.2f, 0.35f, 0.04f}, {0.2f, 0.34f, 0.48f}),
                             rod({0, 1.98f, -2.5f}, {0, 3.0f, -2.5f}, 0.04f, 4, white),
                             box({0.22f, 2.8f, -2.5f}, {0.4f, 0.25f, 0.02f}, {0.9f, 0.75f, 0.15f})}));
  // Starts at -1.7, just forward of the wheelhouse roof, which ends at -1.725; the posts stand on
  // the deck at 0.85.
  Mesh rail = faceted(rails(1.42f, 1.25f, -1.7f, 3.0f, 0.85f, white));
  return join({h, house, rail});
}

// An open hull broken along its top, on its side on the floor.
Mesh wreckHull() {
  const V3 wood{0.36f, 0.27f, 0.2f};
  HullShape shape{-3.1f, 4.0f, 1.45f, 0.8f, -1.0f, 2.2f, 0.4f};
  shape.open = true;
  Mesh h = hull(shape, 12, wood);
  // A jagged gunwale: the top points drop by a random amount.
  displace(h, [](V3 p) {
    // The 0.6 limit picks out the gunwale alone: its points lie at 0.8 or higher, while the next
    // row down peaks at about 0.56 at the bow.
    if (p.y < 0.6f) return V3(0);
    // The noise is keyed on the z step and the side, so the two sides break differently, by up to
    // 0.9.
    return V3(0, -0.9f * noise3(V3(std::round(p.z * 4), float(p.x > 0), 0), 3), 0);
  });
  Mesh ribs;
  for (float z = -2.2f; z < 2.0f; z += 1.05f)
    ribs.append(box({0, -0.55f, z}, {2.3f, 0.14f, 0.16f}, {0.3f, 0.22f, 0.16f}));
  Mesh shell = faceted(h);
  paintFaces(shell, [](V3 c, V3, V3 col) {
    // Flooring the coordinates gives a whole cell one shade, from 0.85 to 1.15: strips about 0.29
    // high and 1.43 long, different on each side.
    float plank = 0.85f + 0.3f * noise3(V3(std::floor(c.y * 3.5f), std::floor(c.z * 0.7f), float(c.x > 0)), 1);
    V3 wood = col * plank;
    return noise3(V3(std::floor(c.z * 1.5f), std::floor(c.y * 2), 0), 7) > 0.78f ? V3(0.24f, 0.36f, 0.2f) : wood;
  });
  // Makes the shell visible from within. It copies the colours as they stand, so it follows the
  // painting; the ribs are solid boxes and need none.
  addBackFaces(shell);
  return join({shell, faceted(ribs)});
}

// Three boards stacked in y, filling the unit box; their ends are ragged, so a piece reads as broken.
Mesh planks() {
  Mesh m;
  for (int i = 0; i < 3; ++i) {
    // Board centres fall at -1/3, 0 and 1/3; a height of 0.31 leaves a thin gap between them.
    float y = -0.5f + (float(i) + 0.5f) / 3;
    // Each end draws in by at most 0.12 from the unit box, so a board stays at least 0.76 long.
    float front = 0.5f - 0.12f * noise3(V3(float(i), 1, 0), 2);
    float back = -0.5f + 0.12f * noise3(V3(float(i), 2, 0), 2);
    float shade = 0.82f + 0.18f * noise3(V3(float(i), 3, 0), 5);
    m.append(box({0, y, (front + back) / 2}, {1.0f - 0.04f * float(i % 2), 0.31f, front - back}, V3(shade), {1, 1},
                 {0, 0, 0.06f * (noise3(V3(float(i), 4, 0), 1) - 0.5f)}));
  }
  return faceted(m);
}

Mesh crate() {
  const V3 wood{0.62f, 0.45f, 0.26f}, batten{0.5f, 0.36f, 0.2f}, iron{0.3f, 0.3f, 0.32f};
  Mesh m = box({0, 0, 0}, {0.96f, 0.96f, 0.96f}, wood);
  // Battens along the twelve edges.
  for (int axis = 0; axis < 3; ++axis)
    for (float a : {-0.45f, 0.45f})
      for (float b : {-0.45f, 0.45f}) {
        // For axis 0 the batten runs along x with y = a and z = b. At 0.45 with a thickness of 0.1
        // it reaches 0.5, the edge of the unit box, and stands 0.02 proud of the 0.96 core.
        V3 c(0), s(0.1f);
        c[(axis + 1) % 3] = a;
        c[(axis + 2) % 3] = b;
        s[axis] = 1.0f;
        m.append(box(c, s, batten));
      }
  for (float y : {-0.375f, 0.375f}) m.append(box({0, y, 0}, {1.03f, 0.08f, 1.03f}, iron));
  Mesh f = faceted(m);
  paintFaces(f, [](V3 c, V3 n, V3 col) {
    // Battens (red 0.5) and iron (0.3) keep their colour; only the wood at 0.62 goes on to be
    // shaded.
    if (col.x < 0.55f) return col;
    // Boards across each face.
    float across = std::abs(n.y) > 0.7f ? c.x : c.y;
    return col * (0.85f + 0.2f * noise3(V3(std::floor(across * 5 + 0.5f), n.x, n.z), 4));
  });
  return f;
}

Mesh ring() {
  // The same size as the torus it replaces: 0.35 to the tube's centre, a tube 0.15 thick.
  constexpr int kAround = 24, kTube = 8;
  constexpr float kR = 0.35f, kr = 0.15f;
  std::vector<std::vector<V3>> rings;
  // loft closes each ring but not the sequence of rings, so the last one repeats the first to
  // complete the circle.
  for (int i = 0; i <= kAround; ++i) {
    float u = 2 * kPi * float(i) / kAround;
    std::vector<V3> ring;
    for (int j = 0; j < kTube; ++j) {
      float w = 2 * kPi * float(j) / kTube;
      float rad = kR + kr * std::cos(w);
      ring.push_back({rad * std::cos(u), kr * std::sin(w), rad * std::sin(u)});
    }
    rings.push_back(ring);
  }
  Mesh m = loft("", rings, true, [&](std::size_t i, std::size_t j) {
    // Rings 0, 1, 6, 7 and so on are white; ring 24 is white as well, matching ring 0 where they
    // meet.
    const bool band = (i / 2) % 3 == 0;  // white bands so the ring reads from afar
    const bool inner = std::cos(2 * kPi * float(j) / kTube) < -0.3f;
    if (band) return V3(1.0f, 0.97f, 0.9f);
    return inner ? V3(0.95f, 0.55f, 0.08f) : V3(1.0f, 0.8f, 0.12f);
  });
  m.orientOutward([&](V3 c) {
    // The reference is the nearest point on the tube's centre circle. Using the ring's middle
    // instead would turn the faces around the hole the wrong way.
    V3 flat(c.x, 0, c.z);
    return glm::length(flat) > 1e-5f ? glm::normalize(flat) * kR : V3(0);
  });
  return m;
}

Mesh chestBase() {
  const V3 wood{0.54f, 0.35f, 0.17f}, iron{0.22f, 0.22f, 0.24f};
  Mesh m;
  for (int i = 0; i < 3; ++i) {
    float shade = 0.9f + 0.12f * float(i % 2);
    m.append(box({0, 0.1f + 0.2f * float(i), 0}, {1.3f - 0.02f * float(i % 2), 0.19f, 0.9f - 0.02f * float(i % 2)},
                 wood * shade));
  }
  for (float x : {-0.63f, 0.63f})
    for (float z : {-0.43f, 0.43f}) m.append(box({x, 0.3f, z}, {0.08f, 0.62f, 0.08f}, iron));
  // The straps are 0.93 deep against the boards' 0.9, so they stand out at front and back.
  for (float x : {-0.4f, 0.4f}) m.append(box({x, 0.3f, 0}, {0.1f, 0.61f, 0.93f}, iron));
  return faceted(m);
}

// The lid about its hinge at the back: from z 0 to the front at 0.92, an arched top.
Mesh chestLid() {
  const V3 wood{0.6f, 0.39f, 0.19f}, iron{0.22f, 0.22f, 0.24f}, gold{0.86f, 0.7f, 0.22f};
  auto arch = [](float x, float grow) {
    std::vector<V3> ring;
    for (int k = 0; k <= 6; ++k) {
      // Sweeps half an ellipse from the hinge at z 0, over the top at y 0.3, to z 0.92. A positive
      // grow widens it about the same centre, which lifts the iron straps 0.02 off the wood.
      float a = kPi * float(k) / 6;
      ring.push_back({x, (0.3f + grow) * std::sin(a), 0.46f - (0.46f + grow) * std::cos(a)});
    }
    return ring;
  };
  // tube closes each arch from its last point to its first, which gives the lid its flat
  // underside.
  Mesh m = tube({arch(-0.66f, 0), arch(0.66f, 0)}, wood);
  for (float x : {-0.4f, 0.4f}) m.append(tube({arch(x - 0.05f, 0.02f), arch(x + 0.05f, 0.02f)}, iron));
  m.append(box({0, 0.02f, 0.93f}, {0.16f, 0.2f, 0.05f}, gold));
  return faceted(m);
}

const V3 kGold{0.96f, 0.77f, 0.2f};

Mesh coin(V3 at, float radius = 0.1f) {
  return faceted(lathe(at, {{radius, 0}, {radius, 0.035f}}, 8, [](float) { return kGold; }));
}

Mesh coinBag() {
  const V3 burlap{0.62f, 0.49f, 0.3f};
  // The last profile point lies below the rim at 1.02, so the mouth dips inwards; its zero radius
  // closes the top without a cap.
  Mesh sack = lathe({0, 0, 0},
                    {{0.28f, 0.02f},
                     {0.42f, 0.12f},
                     {0.47f, 0.32f},
                     {0.43f, 0.52f},
                     {0.3f, 0.68f},
                     {0.13f, 0.8f},
                     {0.1f, 0.86f},
                     {0.2f, 0.97f},
                     {0.13f, 1.02f},
                     {0.0f, 1.0f}},
                    9, [&](float) { return burlap; });
  displace(sack, [](V3 p) {
    // Base and mouth stay put, so the bag still stands flat; between them the cloth moves in or
    // out by up to 0.03.
    if (p.y < 0.05f || p.y > 0.95f) return V3(0);
    V3 out(p.x, 0, p.z);
    return glm::length(out) > 1e-4f ? glm::normalize(out) * (0.06f * (noise3(p, 9) - 0.5f)) : V3(0);
  });
  return faceted(sack);
}

// The cord round the neck and a coin showing at the mouth.
Mesh coinBagTie() {
  Mesh m = faceted(lathe({0, 0.82f, 0}, {{0.14f, 0}, {0.15f, 0.03f}, {0.14f, 0.07f}}, 9,
                         [](float) { return V3(0.42f, 0.3f, 0.16f); }));
  m.append(coin({0.02f, 0.98f, 0}, 0.09f));
  return m;
}

Mesh coinPile() {
  Mesh m;
  // The last coin sits at 0.04, just above the first, which is 0.035 thick.
  for (V3 s :
       {V3(0.5f, 0, 0.2f), V3(0.35f, 0, 0.45f), V3(-0.45f, 0, 0.3f), V3(-0.2f, 0, -0.5f), V3(0.5f, 0.04f, 0.22f)})
    m.append(coin(s));
  return m;
}

// White, so the prefab's colour is the balloon's.
Mesh balloon() {
  const V3 skin(1.0f);
  Mesh envelope = lathe({0, 0, 0},
                        {{0.03f, 0.0f},
                         {0.18f, 0.06f},
                         {0.36f, 0.22f},
                         {0.48f, 0.45f},
                         {0.5f, 0.66f},
                         {0.45f, 0.88f},
                         {0.32f, 1.06f},
                         {0.15f, 1.17f},
                         {0.0f, 1.2f}},
                        12, [&](float) { return skin; });
  // The knot ends at y 0.01, slightly inside the envelope's bottom at y 0, so no gap shows.
  Mesh knot = lathe({0, -0.12f, 0}, {{0.0f, 0}, {0.07f, 0.07f}, {0.03f, 0.13f}}, 6, [&](float) { return V3(0.8f); });
  return join({envelope, knot});
}

Mesh balloonString() {
  const V3 white(0.93f);
  Mesh m;
  const V3 points[] = {{0, -0.1f, 0}, {0.04f, -0.35f, 0.02f}, {-0.03f, -0.62f, -0.02f}, {0.02f, -0.9f, 0.03f}};
  for (int i = 0; i < 3; ++i) m.append(rod(points[i], points[i + 1], 0.012f, 3, white));
  return m;
}

}  // namespace

Model boatsModel() {
  Parts p;
  p.add("Speedboat", speedboat(), false);
  p.add("Launch", launch(), false);
  return p.model;
}

Model wreckModel() {
  Parts p;
  p.add("WreckHull", wreckHull(), false);
  p.add("Planks", planks(), false);
  p.add("Crate", crate(), false);
  return p.model;
}

Model pickupsModel() {
  Parts p;
  p.add("Ring", ring(), false);
  p.add("ChestBase", chestBase(), false);
  p.add("ChestLid", chestLid(), false);
  p.add("CoinBag", coinBag(), false);
  p.add("CoinBagTie", coinBagTie(), false);
  p.add("CoinPile", coinPile(), false);
  p.add("Balloon", balloon(), false);
  // The rods still share vertices here, so add is left to split them.
  p.add("BalloonString", balloonString());
  return p.model;
}

}  // namespace modelgen
