/*
 * Picks the briefing for the saved mode and level and reveals it one UTF-8 character at a time. At
 * start the level goes into Constant::CurrentLevelNo and one of two operations is scheduled by the
 * name it has in describe. That operation fills the label, copies its text into story, blanks the
 * label and starts the PlayText sequence, which puts the text back piece by piece.
 */
#include "mission/UITextTypeWriter.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "mission/BriefingTexts.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"

namespace {

constexpr double kDelayBeforeTyping = 1.0;
constexpr double kSecondsPerCharacter = 0.01;

// Bytes of the UTF-8 character that starts at `text[at]`, so that no half character is ever shown.
std::size_t characterLength(const std::string& text, std::size_t at) {
  // Starting at 1 keeps the caller's loop advancing. For the bytes C3 A9 the second matches the
  // 10xxxxxx continuation pattern, so n becomes 2; an ASCII letter stays at 1.
  std::size_t n = 1;
  while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

void UITextTypeWriter::describe(eng::TypeBuilder<UITextTypeWriter>& b) {
  b.op("assigCurrentLevelText", &UITextTypeWriter::assigCurrentLevelText)
      .op("assigCurrentLevelText1", &UITextTypeWriter::assigCurrentLevelText1)
      .sequence("PlayText", &UITextTypeWriter::PlayText);
}

// Without preferences, or in a mode other than these two, nothing is scheduled and the label keeps
// its scene text.
void UITextTypeWriter::started() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  const SelectedMode mode = selectedMode(*prefs);
  const char* operation = nullptr;
  if (mode == SelectedMode::Hunting) {
    operation = "assigCurrentLevelText";
  } else if (mode == SelectedMode::Fun) {
    operation = "assigCurrentLevelText1";
  } else {
    return;
  }
  // The level the mission controller plays: a selection outside the tables plays the nearest level.
  Constant::CurrentLevelNo = std::clamp(saved::read(*prefs, levelSelectionKey(mode)), 1, Constant::kLevels);
  callLater(operation, kDelayBeforeTyping);
}

void UITextTypeWriter::assigCurrentLevelText() { beginTyping(true); }
void UITextTypeWriter::assigCurrentLevelText1() { beginTyping(false); }

void UITextTypeWriter::beginTyping(bool hunting) {
  txt = gameObject().getComponent<eng::Text>();
  eng::Text* label = txt.get();
  if (!label) return;
  auto briefing = hunting ? huntingBriefing(Constant::CurrentLevelNo) : funBriefing(Constant::CurrentLevelNo);
  // When the level has no briefing, the text already in the label is typed instead.
  if (briefing) label->setText(std::string(*briefing));
  story = label->text();
  label->setText("");
  startSequence("PlayText");
}

eng::Sequence UITextTypeWriter::PlayText() {
  for (std::size_t at = 0; at < story.size();) {
    std::size_t n = characterLength(story, at);
    // The label is resolved again after each wait, because it may have gone in the meantime; the
    // sequence then runs on without writing.
    if (eng::Text* label = txt.get()) label->setText(label->text() + story.substr(at, n));
    at += n;
    co_await eng::wait(kSecondsPerCharacter);
  }
}
