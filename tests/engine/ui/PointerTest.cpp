/*
 * Sends taps, presses and moves at fixed screen points to the user-interface system and checks
 * which button they reach, whether it clicks and how it is drawn. One scene serves every test, and
 * its buttons report to the Recorder at /Canvas/Log, so the order of the texts there is the order
 * of the events. Tests that try several cases on that scene must undo their changes or clear the
 * recorded calls between them.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace eng;

namespace {

// Back is a 400x200 button in the middle of the screen (x 440..840, y 260..460) with a label over it;
// Decoration covers everything but lets the pointer through; Cover and the Popup canvas start hidden.
constexpr const char* kScene = R"({"objects": [
  {"name": "Popup", "active": false, "components": [{"type": "Canvas", "fields": {"sortOrder": 1}}], "children": [
    {"name": "Ok", "components": [
      {"type": "UiRect", "fields": {"size": [100, 100]}}, {"type": "Image"},
      {"type": "Button", "fields": {"onClick": [{"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "ok"}]}}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Log", "components": [{"type": "Recorder"}]},
    {"name": "Back", "components": [
      {"type": "UiRect", "fields": {"size": [400, 200]}}, {"type": "Image"},
      {"type": "Button", "fields": {"onClick": [{"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "back"}],
                                    "onPress": [{"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "down"}],
                                    "onRelease": [{"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "up"}]}}],
     "children": [{"name": "Label", "components": [{"type": "UiRect", "fields": {"anchor": "stretch"}},
                                                    {"type": "Text", "fields": {"text": "Back"}}]}]},
    {"name": "Decoration", "components": [{"type": "UiRect", "fields": {"anchor": "stretch"}},
                                           {"type": "Image", "fields": {"raycastTarget": false}}]},
    {"name": "Cover", "active": false, "components": [{"type": "UiRect", "fields": {"anchor": "stretch"}}, {"type": "Image"}]}
  ]}
]})";

// The centre of the screen lies on Back, its label and, when shown, Cover and the popup's Ok
// button. The other point is outside both buttons but still under Decoration and Cover.
const Vec2 kOnBack{640, 360};
const Vec2 kOffBack{100, 100};

struct PointerTest : uitest::UiFixture {
  PointerTest() { mount(kScene); }
  Button& back() { return get<Button>("/Canvas/Back"); }
};

using Calls = std::vector<std::string>;

TEST_F(PointerTest, TapOnTheLabelClicksItsButtonWhilePausedAtScaleZero) {
  engine.time().setTimeScale(0);
  frames(3);
  // The label is drawn over the button, yet the hit test answers with the button that holds it. At
  // the other point Decoration is on top, but with raycastTarget off it gives no hit.
  EXPECT_EQ(ui->hitTest(kOnBack), &back());
  EXPECT_EQ(ui->hitTest(kOffBack), nullptr);
  EXPECT_TRUE(ui->tap(kOnBack));
  EXPECT_FALSE(ui->tap(kOffBack));
  // A tap runs press, release and click in this order, and the tap beside the button adds nothing.
  EXPECT_EQ(calls(), (Calls{"down", "up", "back"}));
}

// A held control hears the press and the let-go once each, even when the pointer slides off it or the
// control goes away while held; only a let-go on the button clicks it.
TEST_F(PointerTest, HeldButtonHearsPressAndReleaseOnce) {
  frames(1);
  ui->pointerDown(kOnBack);
  // Letting go elsewhere still delivers the release but no click, so "back" is missing from the
  // list.
  EXPECT_FALSE(ui->pointerUp(kOffBack));
  EXPECT_EQ(calls(), (Calls{"down", "up"}));
  ui->pointerDown(kOnBack);
  // Hiding the button and the pointerUp after it must give one "up" between them, not two, and no
  // click.
  object("/Canvas/Back").setActive(false);
  ui->pointerUp(kOnBack);
  EXPECT_EQ(calls(), (Calls{"down", "up", "down", "up"}));
  EXPECT_FALSE(back().isPressed());
}

TEST_F(PointerTest, WhatLiesOnTopDecides) {
  struct Case {
    const char* what;
    std::function<void(PointerTest&)> change;
    const char* reached;  // path of the button reached at the centre, or "" for none
  };
  const Case cases[] = {
      {"a panel over the button shields it", [](PointerTest& t) { t.object("/Canvas/Cover").setActive(true); }, ""},
      {"a button that cannot click swallows the press", [](PointerTest& t) { t.back().setInteractable(false); }, ""},
      {"a disabled button passes the press on to nothing", [](PointerTest& t) { t.back().setEnabled(false); }, ""},
      {"a canvas of higher sort order is on top though listed first",
       [](PointerTest& t) { t.object("/Popup").setActive(true); }, "/Popup/Ok"},
      {"a disabled canvas is neither drawn nor hit",
       [](PointerTest& t) {
         // The popup has to be active here. Otherwise being hidden, and not the disabled canvas,
         // would explain why Back is reached.
         t.object("/Popup").setActive(true);
         t.get<Canvas>("/Popup").setEnabled(false);
       },
       "/Canvas/Back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*this);
    // An empty path means no button is expected. The lookup comes after the change, though it
    // would find hidden objects' paths only if the scene still holds them.
    Button* expected = *c.reached ? &get<Button>(c.reached) : nullptr;
    EXPECT_EQ(ui->hitTest(kOnBack), expected);
    EXPECT_EQ(ui->tap(kOnBack), expected != nullptr);
    // Everything any case may have changed is put back, whichever case ran, so the next one starts
    // from the scene as mounted.
    object("/Canvas/Cover").setActive(false);
    object("/Popup").setActive(false);
    get<Canvas>("/Popup").setEnabled(true);
    back().setInteractable(true);
    back().setEnabled(true);
  }
}

TEST_F(PointerTest, AClickIsAPressAndReleaseOverTheSameButton) {
  struct Case {
    Vec2 down, up;
    bool clicks;
  };
  // Only the first pair has both ends on Back. The third presses beside it, so the later release
  // over the button finds nothing held and does not click.
  const Case cases[] = {{kOnBack, kOnBack, true}, {kOnBack, kOffBack, false}, {kOffBack, kOnBack, false}};
  for (const auto& c : cases) {
    // calls() returns the recorder's own list by reference, so this empties it for the next case.
    calls().clear();
    ui->pointerDown(c.down);
    EXPECT_EQ(back().isPressed(), c.down == kOnBack);
    EXPECT_EQ(ui->pointerUp(c.up), c.clicks);
    EXPECT_FALSE(back().isPressed());
    // Only "back" is counted, because presses and releases leave their own entries in the same
    // list.
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "back"), c.clicks ? 1 : 0);
  }
}

TEST_F(PointerTest, PressedAndHoveredButtonsTintTheirImage) {
  // Asks for the elements afresh on each call, since the tint changes with the pointer. If Back
  // has no image element the result is clear, which equals none of the expected colours.
  auto tintOfBack = [&] {
    for (const auto& e : ui->elements())
      if (e.image && e.object == &object("/Canvas/Back")) return e.tint;
    return Color::clear;
  };
  ui->pointerMove(kOnBack);
  EXPECT_EQ(tintOfBack(), (Color{0.96f, 0.96f, 0.96f, 1}));
  // The pointer is still over the button, so the pressed tint must win over the hover tint.
  ui->pointerDown(kOnBack);
  EXPECT_EQ(tintOfBack(), (Color{0.78f, 0.78f, 0.78f, 1}));
  ui->pointerUp(kOnBack);
  // After the release the pointer still rests on the button, so it has to move off before the tint
  // can return to white.
  ui->pointerMove(kOffBack);
  EXPECT_EQ(tintOfBack(), Color::white);
}

TEST_F(PointerTest, ElementsComeInDrawingOrder) {
  object("/Popup").setActive(true);
  std::vector<std::string> order;
  for (const auto& e : ui->elements()) order.push_back(e.object->name() + (e.text ? ":text" : ":image"));
  // Ok comes last although Popup is listed first, because its canvas has sort order 1. Within a
  // canvas a parent comes before its child and siblings keep their listed order; the hidden Cover
  // is absent.
  EXPECT_EQ(order, (std::vector<std::string>{"Back:image", "Label:text", "Decoration:image", "Ok:image"}));
}

}  // namespace
