#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAlignment.h"

namespace eng {

// A UTF-8 label drawn inside its object's rectangle.
class Text : public Component {
 public:
  static constexpr const char* kTypeName = "Text";
  static void describe(TypeBuilder<Text>& b);

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  // At least 1.
  void setFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a) { alignment_ = a; }
  // Whether the label catches the pointer (and so blocks what lies under it).
  bool raycastTarget() const { return raycastTarget_; }

  void created() override { setFontSize(fontSize_); }

 private:
  std::string text_;
  Color color_{0.196f, 0.196f, 0.196f, 1};
  int fontSize_ = 14;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool raycastTarget_ = true;
};

}  // namespace eng
