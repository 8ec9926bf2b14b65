#pragma once
#include <string>

#include "engine/core/Core.h"
#include "menus/OutboundLink.h"

// A button that opens the page set on it in the scene.
class GameUrl : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GameUrl";
  static void describe(eng::TypeBuilder<GameUrl>& b) {
    b.field("url", &GameUrl::url).op("OnOpenLin", &GameUrl::OnOpenLin);
  }

  std::string url;

  void OnOpenLin() { openOutboundLink(engine(), url); }
};
