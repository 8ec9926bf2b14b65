#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

// Marks its object for the navigation-marker system: while the component is enabled on an active
// object and its indicator is shown, the window points at the object with an icon on screen or an
// arrow at the screen edge.
class NavMarker : public Component {
 public:
  static constexpr const char* kTypeName = "NavMarker";
  static void describe(TypeBuilder<NavMarker>& b);

  bool showIndicator() const { return showIndicator_; }
  void setShowIndicator(bool on) { showIndicator_ = on; }
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  // The icon the window draws, by name; empty for its plain arrow.
  const std::string& icon() const { return icon_; }
  void setIcon(std::string name) { icon_ = std::move(name); }

 private:
  bool showIndicator_ = true;
  Color color_;
  std::string icon_;
};

}  // namespace eng
