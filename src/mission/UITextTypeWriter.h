#pragma once
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// Types the briefing of the current mode and level into the label on its own object, one character at
// a time, starting one second after the scene starts. Free mode has no briefing.
class UITextTypeWriter : public eng::Component {
 public:
  static constexpr const char* kTypeName = "UITextTypeWriter";
  static void describe(eng::TypeBuilder<UITextTypeWriter>& b);

  eng::Ref<eng::Text> txt;
  std::string story;

  void started() override;

 private:
  void assigCurrentLevelText();
  void assigCurrentLevelText1();
  void beginTyping(bool hunting);
  eng::Sequence PlayText();
};
