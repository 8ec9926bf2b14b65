#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

// A line of text placed in the world at its object's origin, centred there and scaled with the
// object; `size` is the height of a line in world units. A billboard turns to face the camera that
// draws it; otherwise it faces along its object's forward axis. The renderer draws every enabled one
// on an active object.
class Text3D : public Component {
 public:
  static constexpr const char* kTypeName = "Text3D";
  static void describe(TypeBuilder<Text3D>& b);

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  float size() const { return size_; }
  // Negative sizes count as 0.
  void setSize(float size) { size_ = size < 0 ? 0 : size; }
  bool billboard() const { return billboard_; }
  void setBillboard(bool on) { billboard_ = on; }

  void created() override { setSize(size_); }

 private:
  std::string text_;
  Color color_;
  float size_ = 1;
  bool billboard_ = true;
};

}  // namespace eng
