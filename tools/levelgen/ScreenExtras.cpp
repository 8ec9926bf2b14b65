/*
 * Adds the black fades and the promotion cards to a canvas whose ObjectivePanel and CompletePanel
 * already exist. The panels are looked up by name, and a missing one stops the generator with
 * std::logic_error. Events and component fields name their targets by absolute scene path, so the
 * element names used below have to agree with the path constants, and the canvas has to be the
 * root named Canvas.
 */
#include "ScreenExtras.h"

#include <stdexcept>

#include "UiJson.h"

namespace levelgen {
namespace {

constexpr const char* kFade = "/Canvas/ScreenFade";
constexpr float kFadeSeconds = 1;
constexpr const char* kCamera = "/Main Camera";
constexpr const char* kCards = "/Canvas/CompletePanel/PromotionCards";
// The maker's pages (the same as config/links.json holds for the game's own buttons).
constexpr const char* kMoreGamesPage = "https://play.google.com/store/apps/developer?id=Saltmarsh+Games";
constexpr const char* kFeaturedGamePage = "https://play.google.com/store/apps/details?id=com.saltmarshgames.reefracer";

// Gives a reference into the parent's own children array, so edits made through it land in the
// scene. Among children of the same name the first wins.
Json& childNamed(Json& parent, const std::string& name) {
  for (Json& child : parent["children"])
    if (child.value("name", "") == name) return child;
  throw std::logic_error("levelgen: no child " + name);
}

// A Button stored without onClick gets a null entry from this lookup, which push_back then turns
// into an array.
Json& onClickOf(Json& button) {
  for (Json& c : button["components"])
    if (c["type"] == "Button") return c["fields"]["onClick"];
  throw std::logic_error("levelgen: " + button.value("name", "") + " is no button");
}

// CameraFade hides its image when it is created, so it sits on the image's parent.
Json screenFade() {
  Json holder = uiElement("ScreenFade", {"stretch", 0, 0, 0, 0});
  addComponent(holder, component("CameraFade", {{"img", std::string(kFade) + "/Image"}, {"val", kFadeSeconds}}));
  Json& image = addChild(holder, uiElement("Image", {"stretch", 0, 0, 0, 0}));
  // The image covers the whole canvas, so it must not take the clicks meant for the buttons
  // beneath it.
  addComponent(image, component("Image", {{"color", "#000000"}, {"raycastTarget", false}}));
  return holder;
}

Json card(const std::string& name, const std::string& title, const std::string& caption, Json onClick) {
  Json c = uiElement(name, {"stretch", 0, 0, 0, 0});
  addComponent(c, component("Image", {{"color", "#0b3556e6"}}));
  addChild(c, label("Title", {"top", 0, -40, 520, 60}, title, 34, "center"));
  addChild(c, button("Open", {"bottom", 0, 60, 260, 80}, caption, std::move(onClick)));
  return c;
}

// Child 0 shows after odd levels, child 1 after even ones.
Json promotionCards() {
  Json cards = uiElement("PromotionCards", {"right", -330, 60, 560, 220});
  addComponent(cards, component("AdsCounter"));
  // The card's button calls a component on the card itself, so the path has to end in the card's
  // name and the component has to be added to the card, not to the button.
  Json featured = card("Featured", "Try Reef Racer", "Get it",
                       call(std::string(kCards) + "/Featured", "InGamePromo", "OnLink", kFeaturedGamePage));
  addComponent(featured, component("InGamePromo"));
  Json more =
      card("MoreGames", "More games from us", "Show", call(std::string(kCards) + "/MoreGames", "GameUrl", "OnOpenLin"));
  addComponent(more, component("GameUrl", {{"url", kMoreGamesPage}}));
  // The order of these two calls fixes the child indexes described above.
  addChild(cards, std::move(featured));
  addChild(cards, std::move(more));
  return cards;
}

}  // namespace

void addScreenExtras(Json& canvas) {
  Json& ok = childNamed(childNamed(canvas, "ObjectivePanel"), "OkButton");
  // call() gives a list of one event.
  onClickOf(ok).push_back(call(kFade, "CameraFade", "FadeInFadeOut")[0]);
  // Passes the same kFadeSeconds that screenFade stores in its val field, so one constant sets
  // both.
  onClickOf(ok).push_back(call(kCamera, "CameraFadeNew", "In", kFadeSeconds)[0]);
  addChild(childNamed(canvas, "CompletePanel"), promotionCards());
  // Goes in last: a child added to the canvas after it would be drawn over the black.
  addChild(canvas, screenFade());
}

// The OK event reaches this component through kCamera, so the object passed in has to be the one
// at that path.
Json& addCameraFade(Json& camera) {
  return addComponent(camera, component("CameraFadeNew", {{"color", Json::array({0, 0, 0, 1})}, {"alpha", 1}}));
}

}  // namespace levelgen
