#include "engine/render/gl/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/gl/IconPainter.h"
#include "engine/render/gl/ImageFill.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/UiBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color greyed(const Color& c) {
  float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {c.r + (l - c.r) * 0.6f, c.g + (l - c.g) * 0.6f, c.b + (l - c.b) * 0.6f, c.a};
}

const Button* owningButton(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (const Button* b = p->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    if (p->getComponent<Canvas>()) break;
  }
  return nullptr;
}

std::optional<ScreenRect> intersect(const ScreenRect& a, const ScreenRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The scroll views above an object cut it to their rectangles.
std::optional<ScreenRect> clipOf(const GameObject& o, const UiSystem& ui) {
  std::optional<ScreenRect> clip;
  for (const GameObject* p = o.parent(); p; p = p->parent()) {
    if (const ScrollView* s = p->getComponent<ScrollView>(); s && s->isActiveAndEnabled())
      if (auto r = ui.screenRectOf(*p)) clip = clip ? intersect(*clip, *r) : r;
    if (p->getComponent<Canvas>()) break;
  }
  return clip;
}

ScreenRect shrunk(const ScreenRect& r, Vec2 centre, float k) {
  return {centre.x + (r.x - centre.x) * k, centre.y + (r.y - centre.y) * k, r.width * k, r.height * k};
}

bool isUnder(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// Where a slider is drawn in the list: after its own object's images and texts, before its
// children's; a slider with neither goes after the rest of its canvas.
size_t sliderSlot(const Slider& s, const std::vector<UiElement>& elements) {
  const GameObject& o = s.gameObject();
  std::optional<size_t> lastOwn, firstChild, lastOfCanvas;
  const Canvas* canvas = UiLayout::canvasOf(o);
  for (size_t i = 0; i < elements.size(); ++i) {
    const GameObject& e = *elements[i].object;
    if (&e == &o) lastOwn = i;
    if (!firstChild && isUnder(e, o)) firstChild = i;
    if (UiLayout::canvasOf(e) == canvas) lastOfCanvas = i;
  }
  if (lastOwn) return *lastOwn + 1;
  if (firstChild) return *firstChild;
  return lastOfCanvas ? *lastOfCanvas + 1 : elements.size();
}

// An image turned about the screen's normal by its own transform (a loading spinner): its rectangle as
// a fan of four corners turned about the centre.
std::vector<Vec2> turnedRect(const ScreenRect& r, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180, cs = std::cos(a), sn = std::sin(a);
  const Vec2 c = r.centre();
  std::vector<Vec2> fan{c};
  for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    const Vec2 d{corner.x * r.width / 2, corner.y * r.height / 2};
    fan.push_back(c + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs});
  }
  return fan;
}

}  // namespace

void UiPainter::paint(Engine& engine, const UiSystem& ui, UiBatch& out) {
  std::vector<UiElement> elements = ui.elements();
  std::vector<std::pair<size_t, const Slider*>> sliders;
  for (const Slider* s : engine.findAll<Slider>())
    if (s->isEnabled() && UiLayout::canvasOf(s->gameObject())) sliders.push_back({sliderSlot(*s, elements), s});
  std::stable_sort(sliders.begin(), sliders.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto next = sliders.begin();
  for (size_t i = 0; i <= elements.size(); ++i) {
    for (; next != sliders.end() && next->first == i; ++next) {
      out.setClip(clipOf(next->second->gameObject(), ui));
      slider(*next->second, ui, out);
    }
    if (i == elements.size()) break;
    const UiElement& e = elements[i];
    out.setClip(clipOf(*e.object, ui));
    if (e.image) image(e, ui.screenSize(), out);
    if (e.text) text(e, ui, out);
  }
  out.setClip(std::nullopt);
  texts_.endFrame();
}

void UiPainter::image(const UiElement& e, Vec2 screen, UiBatch& out) const {
  Color c = times(e.image->color(), e.tint);
  ScreenRect r = e.rect;
  if (const Button* b = owningButton(*e.object)) {
    if (b->isPressed()) r = shrunk(r, r.centre(), 0.96f);
    if (!b->interactable()) c = greyed(c);
  }
  if (e.image->icon() != UiIcon::None) {
    paintIcon(e.image->icon(), r, c, out);
    return;
  }
  if (e.image->imageType() == ImageType::Filled && e.image->fillMethod() == FillMethod::Horizontal) {
    bar(r, e.image->fillOrigin(), e.image->fillAmount(), c, out);
    return;
  }
  if (e.image->imageType() == ImageType::Simple || e.image->fillAmount() >= 1.0f) {
    // Screen y runs down, so a turn that is counter-clockwise about the forward axis is clockwise here.
    const float turn = e.object->transform().localEulerAngles().z;
    if (turn != 0)
      out.fan(turnedRect(r, -turn), c);
    else
      panel(r, c, screen, out);
    return;
  }
  out.fan(filledImagePolygon(r, e.image->fillMethod(), e.image->fillOrigin(), e.image->fillClockwise(),
                             e.image->fillAmount()),
          c);
}

// A horizontal fill reads as a progress bar: the shown part with round ends and a lighter top half.
void UiPainter::bar(const ScreenRect& r, int origin, float amount, const Color& c, UiBatch& out) {
  const float shown = r.width * std::clamp(amount, 0.0f, 1.0f);
  if (shown <= 0 || r.height <= 0) return;
  const ScreenRect part{origin == 1 ? r.x + r.width - shown : r.x, r.y, shown, r.height};
  const float radius = std::min(part.width, part.height) / 2;
  out.roundedRect(part, radius, c);
  const float inset = r.height * 0.18f;
  if (part.width > 2 * inset)
    out.roundedRect({part.x + inset, part.y + inset * 0.6f, part.width - 2 * inset, r.height * 0.28f}, r.height * 0.14f,
                    {1, 1, 1, 0.28f * c.a});
}

// Panels and buttons get rounded corners, a darker rim and, when solid, a soft drop shadow; tiny marks
// and whole-screen covers (fades, backdrops) stay plain rectangles.
void UiPainter::panel(const ScreenRect& r, const Color& c, Vec2 screen, UiBatch& out) {
  const bool cover = r.width >= screen.x * 0.95f && r.height >= screen.y * 0.95f;
  if (cover || std::min(r.width, r.height) < kPlainBelowPixels) {
    out.rect(r, c);
    return;
  }
  const float radius = std::min(kCornerPixels, std::min(r.width, r.height) * 0.25f);
  if (c.a >= 0.9f)
    for (int i = 2; i >= 1; --i)
      out.roundedRect({r.x + 1, r.y + 2.0f * float(i), r.width, r.height}, radius + 2.0f * float(i),
                      {0, 0, 0, 0.14f * c.a});
  out.roundedRect(r, radius, c);
  out.roundedFrame(r, radius, kRimPixels, {c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, std::min(1.0f, c.a * 1.15f)});
}

void UiPainter::text(const UiElement& e, const UiSystem& ui, UiBatch& out) {
  if (!font_ || !atlas_ || e.text->text().empty()) return;
  const Canvas* canvas = UiLayout::canvasOf(*e.object);
  auto frame = ui.layout().frameOf(*e.object);
  if (!canvas || !frame) return;
  float px = float(e.text->fontSize()) * canvas->scaleFor(ui.screenSize()) * std::abs(frame->scale.y);
  if (px < 1) return;
  Color c = times(e.text->color(), e.tint);
  ScreenRect r = e.rect;
  if (const Button* b = owningButton(*e.object)) {
    if (b->isPressed()) {
      if (auto br = ui.screenRectOf(b->gameObject())) r = shrunk(r, br->centre(), 0.96f);
      px *= 0.96f;
    }
    if (!b->interactable()) c = greyed(c);
  }
  const TextBlock* laid = &texts_.layout(e.text->text(), px, r, e.text->alignment(), *font_, *atlas_);
  // A label too long for its box shrinks until it fits (to half its size at most).
  if (r.width > 0 && r.height > 0 && (laid->size.x > r.width * kFitShare || laid->size.y > r.height * 1.1f)) {
    float fit =
        std::min(r.width * kFitShare / std::max(laid->size.x, 1.0f), r.height * 1.1f / std::max(laid->size.y, 1.0f));
    laid = &texts_.layout(e.text->text(), px * std::max(fit, 0.5f), r, e.text->alignment(), *font_, *atlas_);
  }
  const TextBlock& block = *laid;
  // Light labels get a soft drop shadow so they read over the sea and the sky.
  if (0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f) {
    float d = std::max(1.0f, std::round(px / 18));
    out.text(block, {0.02f, 0.08f, 0.12f, c.a * 0.55f}, {d, d});
  }
  out.text(block, c);
}

void UiPainter::slider(const Slider& s, const UiSystem& ui, UiBatch& out) const {
  auto r = ui.screenRectOf(s.gameObject());
  if (!r || r->width <= 0 || r->height <= 0) return;
  float t = std::clamp(s.normalizedValue(), 0.0f, 1.0f);
  float trackH = std::max(4.0f, r->height * 0.36f);
  ScreenRect track{r->x, r->y + (r->height - trackH) / 2, r->width, trackH};
  Color back{0.05f, 0.12f, 0.18f, 0.55f}, fill{1.0f, 0.78f, 0.22f, 1}, knob{1, 1, 1, 1};
  if (!s.interactable()) fill = greyed(fill), knob = greyed({0.8f, 0.8f, 0.8f, 1});
  if (!s.handle()) {
    // A progress bar: a rounded track a little larger than the bar that runs along it.
    const ScreenRect bed{r->x - 4, r->y + r->height * 0.1f - 4, r->width + 8, r->height * 0.8f + 8};
    out.roundedRect(bed, bed.height / 2, back);
    bar({r->x, r->y + r->height * 0.1f, r->width, r->height * 0.8f}, 0, t, fill, out);
    return;
  }
  out.rect(track, back);
  out.rect({track.x, track.y, track.width * t, track.height}, fill);
  Vec2 centre{r->x + r->width * t, r->y + r->height / 2};
  float radius = std::max(trackH * 0.8f, r->height * 0.45f);
  std::vector<Vec2> disc{centre};
  constexpr int kSides = 20;
  for (int i = 0; i <= kSides; ++i) {
    float a = 2 * std::numbers::pi_v<float> * float(i) / kSides;
    disc.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  out.fan(disc, {0.02f, 0.08f, 0.12f, 0.35f});  // its shadow first, a touch larger
  for (size_t i = 1; i < disc.size(); ++i) disc[i] = centre + (disc[i] - centre) * 0.86f;
  out.fan(disc, knob);
}

}  // namespace eng
