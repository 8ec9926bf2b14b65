/*
 * Polls the store's save problem at the end of a frame and, the first time there is one while a
 * scene is active, builds a small banner object and later destroys it. The shown flag is not
 * cleared again, so a second problem brings up no second banner.
 */
#include "app/SaveProblemNotice.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app {

namespace {
constexpr int kOverEverything = 10000;

eng::UiRect& place(eng::GameObject& object, eng::Vec2 position, eng::Vec2 size) {
  auto* rect = object.addComponent<eng::UiRect>();
  rect->setAnchors({{0.5f, 1}, {0.5f, 1}});
  rect->setPivot({0.5f, 1});
  rect->setPosition(position);
  rect->setSize(size);
  return *rect;
}
}  // namespace

// The store's message names the file and the key; the player needs the cause at its end.
std::string SaveProblemNotice::sentence(const std::string& problem) {
  // The last ": " counts: "a.json: key k: disk full" gives "disk full". A message without one is
  // used whole.
  size_t cut = problem.rfind(": ");
  std::string cause = cut == std::string::npos ? problem : problem.substr(cut + 2);
  return "Your progress cannot be saved: " + cause + ". The game goes on and saves it once it can.";
}

void SaveProblemNotice::endFrame() {
  if (!shown_ && !prefs_.saveProblem().empty() && engine_.activeScene()) show();
  // Unscaled time runs the eight seconds, so they do not depend on the game's time scale.
  if (notice_ && engine_.time().unscaledTime() - shownAt_ >= kShownSeconds) {
    engine_.destroy(*notice_);
    notice_ = nullptr;
  }
}

void SaveProblemNotice::show() {
  shown_ = true;
  shownAt_ = engine_.time().unscaledTime();
  eng::GameObject& root = engine_.createObject(kObjectName);
  root.addComponent<eng::Canvas>()->setSortOrder(kOverEverything);
  // Keeps the banner through a scene load that falls within its time on screen.
  engine_.dontDestroyOnLoad(root);

  eng::GameObject& box = root.addChild(engine_.makeDetached("Box"));
  place(box, {0, -12}, {960, 96});  // clear of the wallet in the top right corner
  box.addComponent<eng::Image>()->setColor({0.08f, 0.08f, 0.1f, 0.85f});

  eng::GameObject& line = box.addChild(engine_.makeDetached("Message"));
  place(line, {0, -8}, {920, 80});
  auto* text = line.addComponent<eng::Text>();
  text->setText(sentence(prefs_.saveProblem()));
  text->setColor({1, 0.85f, 0.3f, 1});
  text->setFontSize(22);
  text->setAlignment(eng::TextAlignment::Center);
  notice_ = &root;
}

}  // namespace app
