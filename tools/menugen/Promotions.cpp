/*
 * Builds the JSON for the promotion cards, the loading screen before play and a button home. Each
 * card carries the component that its own buttons call, reached by a path that starts from kCards.
 * The four cards share one box and lie on top of each other, and AdsShownRandem on their parent
 * holds the list of their paths. Because the paths are absolute, the pieces work only where a
 * scene places them at exactly those paths.
 */
#include "Promotions.h"

namespace menugen {
namespace {

// Store pages of the maker (the same pages config/links.json lists for the game's own buttons).
constexpr const char* kMoreGamesPage = "https://play.google.com/store/apps/developer?id=Saltmarsh+Games";
// Goes out as the argument of the card's click call, while the page above is stored as a field of
// its GameUrl component.
constexpr const char* kFeaturedGamePage = "https://play.google.com/store/apps/details?id=com.saltmarshgames.reefracer";

// Must agree with the object name in promotionCards and with its place directly under the canvas.
constexpr const char* kCards = "/Canvas/PromotionCards";
constexpr float kCardWidth = 360, kCardHeight = 170;

json card(const std::string& name, const std::string& title, json buttons, json components = json::array()) {
  // The face goes in first so that the title and the buttons are drawn over it.
  json children = {image("Face", {0, 0, kCardWidth, kCardHeight}, "#0b3556e6"),
                   label("Title", {0, 45, kCardWidth - 20, 50}, title, 28, "#ffd84a")};
  for (auto& b : buttons) children.push_back(std::move(b));
  // json::array keeps the single rect a list; the loop below appends to it, and push_back on an
  // object would throw.
  json c = object(name, json::array({rect({0, 0, kCardWidth, kCardHeight})}), std::move(children));
  for (auto& comp : components) c["components"].push_back(std::move(comp));
  return c;
}

json promotionCard() {
  const std::string self = std::string(kCards) + "/Promotion";
  return card("Promotion", "TRY REEF RACER",
              {button("PlayNow", {-80, -35, 150, 64}, "PLAY", {call(self, "PromotionGameNew", "PlayNow")}, "#2e9e4f"),
               button("Later", {80, -35, 150, 64}, "LATER", {call(self, "PromotionGameNew", "Later")}, "#5d6d7e")},
              {{{"type", "PromotionGameNew"}}});
}

json moreGamesCard() {
  const std::string self = std::string(kCards) + "/MoreGames";
  return card("MoreGames", "MORE GAMES",
              {button("Open", {0, -35, 200, 64}, "SHOW", {call(self, "GameUrl", "OnOpenLin")}, "#1f7fd0")},
              {{{"type", "GameUrl"}, {"fields", {{"url", kMoreGamesPage}}}}});
}

json featuredCard() {
  const std::string self = std::string(kCards) + "/Featured";
  return card("Featured", "FEATURED GAME",
              {button("Open", {0, -35, 200, 64}, "GET IT", {call(self, "InGamePromo", "OnLink", kFeaturedGamePage)},
                      "#1f7fd0")},
              {{{"type", "InGamePromo"}}});
}

json rateCard() {
  const std::string self = std::string(kCards) + "/Rate";
  return card("Rate", "LIKE THE GAME?",
              {button("Open", {0, -35, 200, 64}, "RATE US", {call(self, "RateButton", "RateButtonClick")}, "#f08a1c")},
              {{{"type", "RateButton"}}});
}

}  // namespace

json promotionCards() {
  json rotation = {{"type", "AdsShownRandem"},
                   {"fields",
                    {{"adsObj",
                      {std::string(kCards) + "/Promotion", std::string(kCards) + "/MoreGames",
                       std::string(kCards) + "/Featured", std::string(kCards) + "/Rate"}}}}};
  return object("PromotionCards", {rect({210, 110, kCardWidth, kCardHeight, "bottomLeft"}), rotation},
                {promotionCard(), moreGamesCard(), featuredCard(), rateCard()});
}

json levelLoadingPanel(const std::string& name) {
  const std::string self = "/Canvas/" + name;
  json slider =
      object("Slider",
             {rect({0, -120, 800, 40}),
              {{"type", "Slider"}, {"fields", {{"minValue", 0}, {"maxValue", 100}, {"value", 0}, {"handle", false}}}}});
  json spinner = image("Spinner", {0, 20, 140, 26}, "#ffcc33");
  // The paths name children of this panel, so it has to sit directly under /Canvas: with the name
  // "Loading" the slider is sought at /Canvas/Loading/Slider.
  json screen = {{"type", "LoadingScreen2"},
                 {"fields",
                  {{"loadingSlider", self + "/Slider"},
                   {"LoadingCircle", self + "/Spinner"},
                   {"ProgressText", self + "/Progress"}}}};
  return panel(name, false,
               {label("Title", {0, 170, 900, 120}, "LOADING", 72, "#ffcc33"), spinner, slider,
                label("Progress", {0, -200, 300, 60}, "0", 40)},
               {screen}, "#021526f0");
}

json homeButton(const Box& box) {
  // The path is fixed whatever box is passed, so the button reaches its own SceneSwitcher only as
  // a child of Footer in /Canvas/ModePanel.
  json b = button("Home", box, "HOME",
                  {call("/Canvas/ModePanel/Footer/Home", "SceneSwitcher", "SwitchLevel", "MainMenu")}, "#5d6d7e");
  b["components"].push_back({{"type", "SceneSwitcher"}});
  return b;
}

}  // namespace menugen
