#pragma once
#include <string>

#include "engine/core/Core.h"
#include "menus/OutboundLink.h"

// A promotion button: opens the page given as the button's argument.
class InGamePromo : public eng::Component {
 public:
  static constexpr const char* kTypeName = "InGamePromo";
  static void describe(eng::TypeBuilder<InGamePromo>& b) { b.op("OnLink", &InGamePromo::OnLink); }

  void OnLink(std::string str) { openOutboundLink(engine(), str); }
};
