/*
 * Runs linkRefusal over a table of links and compares the returned reason with the expected text.
 * Accepted links come first, then refused ones for length, scheme, host, port, characters and
 * escapes. The exact wording is compared, so a changed message needs a changed row here.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/platform/LinkCheck.h"

using namespace eng;

namespace {

TEST(LinkCheckTest, OnlyWellFormedWebLinksWithAHostPass) {
  // The prefix is 20 bytes, so this link is exactly kMaxLinkBytes long and passes; the row with
  // one more "a" is refused.
  const std::string longest = "https://example.com/" + std::string(kMaxLinkBytes - 20, 'a');
  struct Case {
    std::string url;
    const char* refusal;  // "" when the link may be opened
  };
  // The row with an embedded zero byte passes its length, 22, explicitly: 20 for the prefix, one
  // for the zero and one for "x". Without it the string would end at the zero and become an
  // acceptable link.
  const Case cases[] = {
      {"https://example.com", ""},
      {"http://example.com/path/page?q=1&r=a%20b#part", ""},
      {"HTTPS://Example.COM:8443/a", ""},
      {"https://[::1]:8080/", ""},
      {"https://example.com:/", ""},
      {longest, ""},
      {longest + "a", "longer than 2048 bytes"},
      {"", "empty"},
      {"example.com", "not an http or https URL"},
      {"ftp://example.com", "not an http or https URL"},
      {"file:///etc/passwd", "not an http or https URL"},
      {"javascript:alert(1)", "not an http or https URL"},
      {"http:/example.com", "not an http or https URL"},
      {"https://", "no host"},
      {"https:///path", "no host"},
      {"https://:443/", "no host"},
      {"https://?q", "no host"},
      {"https://user:pw@example.com/", "credentials in the URL"},
      {"https://exa$mple.com/", "bad host"},
      {"https://[zz]/", "bad host"},
      {"https://[::1/", "bad host"},
      {"https://example.com:99999/", "bad port"},
      {"https://example.com:8a/", "bad port"},
      {" https://example.com", "whitespace or control character"},
      {"https://example.com/a b", "whitespace or control character"},
      {"https://example.com/\tx", "whitespace or control character"},
      {"https://example.com/\nx", "whitespace or control character"},
      {"https://example.com/\x7f", "whitespace or control character"},
      {std::string("https://example.com/\0x", 22), "whitespace or control character"},
      {"https://ex\xc3\xa4mple.com/", "not plain ASCII"},
      {"https://example.com/\"><x>", "character not allowed in a URL"},
      {"https://example.com/a\\b", "character not allowed in a URL"},
      {"https://example.com/%zz", "broken %-escape"},
      {"https://example.com/%4", "broken %-escape"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(linkRefusal(c.url), c.refusal);
  }
}

}  // namespace
