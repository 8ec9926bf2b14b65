/*
 * Scans JSON text once, counting open brackets outside strings, and stops at the first one beyond
 * the limit.
 */
#include "engine/core/JsonDepth.h"

namespace eng {

std::optional<size_t> firstTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, the text [[[ returns offset 2, the third bracket.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;  // unbalanced text is left for the parser to report
    }
  }
  return std::nullopt;
}

}  // namespace eng
