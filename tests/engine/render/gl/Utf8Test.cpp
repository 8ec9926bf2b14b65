/*
 * Runs decodeUtf8 over a table of byte strings and compares the code points it returns.
 * Well-formed text decodes character by character, while a broken sequence, be it one byte or
 * four, gives a single U+FFFD and decoding goes on after it.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/Utf8.h"

using eng::decodeUtf8;

TEST(Utf8Test, DecodesTextAndReplacesEachBrokenSequenceOnce) {
  struct Case {
    const char* what;
    std::string in;
    std::u32string out;
  } cases[] = {
      {"ascii", "Shark 7", U"Shark 7"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x88", U"\u00E9\u20AC\U0001F988"},
      {"stray continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"cut short before the next character",
       "\xE2\x82"
       "A",
       U"\uFFFDA"},
      {"cut short at the end", "ok\xF0\x9F", U"ok\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate half", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"invalid lead byte", "\xFF", U"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.in), c.out) << c.what;
}
