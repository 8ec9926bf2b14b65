/*
 * Splits a configuration address into its parts and refuses anything malformed. The entry point
 * checks length and characters, then picks a parser by scheme: file addresses become a decoded
 * local path, http and https ones a host, port, path and request target. Each failure returns
 * through one helper with a fixed message and a default address, so a caller must look at the ok
 * flag before using the parts.
 */
#include "engine/remoteconfig/ConfigUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace eng {

namespace {

constexpr size_t kMaxUrlBytes = 2048;

ConfigUrlParse fail(std::string why) {
  ConfigUrlParse r;
  r.error = std::move(why);
  return r;
}

// Bytes from 0x80 up pass, so raw UTF-8 in a path is accepted.
bool hasWhitespaceOrControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// A bracketed host needs at least one character inside, so "[]" is refused; brackets admit only
// hex digits, colons and dots. Other hosts take letters, digits, dots and hyphens, which keeps
// stray colons out.
bool validHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
  }
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

std::optional<std::string> percentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    unsigned value = 0;
    // Both digits must lie inside the text: "%4" at the end has i + 2 equal to the size and fails,
    // while "%41" just fits.
    if (i + 2 >= s.size()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16);
    // The end check refuses a half-valid pair such as "%4g". Zero is refused because a NUL byte
    // would cut the path short in C file calls.
    if (ec != std::errc() || end != s.data() + i + 3 || value == 0) return std::nullopt;
    out += char(value);
    i += 2;
  }
  return out;
}

// An address without "//", such as file:relative, skips the authority block and is taken as a path
// whole. A '?' or '#' has no special meaning here and stays in the path.
ConfigUrlParse parseFile(std::string_view rest) {
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (!authority.empty() && lower(authority) != "localhost") return fail("file URL names another host");
    if (slash == std::string_view::npos) return fail("file URL has no path");
    rest.remove_prefix(slash);
  }
  if (rest.empty()) return fail("file URL has no path");
  // Decoding comes after the whitespace check on the full text, so "%20" is the way to put a space
  // in a path.
  auto decoded = percentDecode(rest);
  if (!decoded) return fail("file URL has a bad %-escape");
  ConfigUrlParse r;
  r.ok = true;
  r.url.scheme = ConfigUrl::Scheme::File;
  r.url.path = *decoded;
  r.url.filePath = *decoded;
  return r;
}

ConfigUrlParse parseHttp(ConfigUrl::Scheme scheme, std::string_view rest) {
  if (rest.substr(0, 2) != "//") return fail("URL has no host");
  rest.remove_prefix(2);
  size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) return fail("URL carries user credentials, which are not sent");

  ConfigUrlParse r;
  ConfigUrl& u = r.url;
  u.scheme = scheme;
  u.port = scheme == ConfigUrl::Scheme::Https ? 443 : 80;
  size_t colon = authority.rfind(':');
  // The last colon starts a port only if no ']' follows it: "[::1]:8080" has port 8080, while the
  // last colon of "[::1]" belongs to the address.
  bool portGiven = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
  u.host = std::string(portGiven ? authority.substr(0, colon) : authority);
  if (!validHost(u.host)) return fail(u.host.empty() ? "URL has no host" : "URL has an invalid host");
  if (portGiven) {
    std::string_view digits = authority.substr(colon + 1);
    unsigned port = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // A value too large for unsigned sets ec, trailing characters leave end short, and "host:" has
    // no digits; all are refused along with 0 and anything above 65535.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || port == 0 || port > 65535)
      return fail("URL has an invalid port");
    u.port = uint16_t(port);
    u.explicitPort = true;
  }

  // The fragment is cut before the query is looked for, so in "/a#b?c" the '?' does not start a
  // query.
  std::string_view withoutFragment = tail.substr(0, tail.find('#'));
  size_t query = withoutFragment.find('?');
  u.path = std::string(withoutFragment.substr(0, query));
  if (u.path.empty()) u.path = "/";
  u.target = u.path;
  if (query != std::string_view::npos) u.target += withoutFragment.substr(query);
  r.ok = true;
  return r;
}

}  // namespace

std::string ConfigUrl::display() const {
  if (isFile()) return "file:" + path;
  return origin() + path;
}

std::string ConfigUrl::origin() const {
  std::string out = scheme == Scheme::Https ? "https://" : "http://";
  out += host;
  if (explicitPort) out += ":" + std::to_string(port);
  return out;
}

// The scheme is matched in lower case, so "HTTPS:" works. An address without one, like
// "host:8080/x", reads "host" as its scheme and is refused at the end.
ConfigUrlParse parseConfigUrl(std::string_view text) {
  if (text.size() > kMaxUrlBytes) return fail("URL is longer than 2048 bytes");
  if (hasWhitespaceOrControl(text)) return fail("URL contains whitespace or control characters");
  size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return fail("URL has no scheme");
  std::string scheme = lower(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  if (scheme == "file") return parseFile(rest);
  if (scheme == "http") return parseHttp(ConfigUrl::Scheme::Http, rest);
  if (scheme == "https") return parseHttp(ConfigUrl::Scheme::Https, rest);
  return fail("URL scheme is not http, https or file");
}

}  // namespace eng
