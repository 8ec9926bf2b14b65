/*
 * Vets a link in stages and returns the first reason to refuse it. Length and characters are
 * checked over the whole text, then the scheme, then the authority, split into host and port. The
 * later stages can therefore assume plain ASCII without spaces.
 */
#include "engine/platform/LinkCheck.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

// The cast matters because the cctype functions are undefined for negative char values other than
// EOF.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The characters a URL may carry unescaped.
bool isUrlChar(char c) {
  constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
  return isAlnum(c) || kMarks.find(c) != std::string_view::npos;
}

std::string_view characterRefusal(std::string_view url) {
  for (size_t i = 0; i < url.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c == 0x7f) return "whitespace or control character";
    if (c >= 0x80) return "not plain ASCII";
    if (!isUrlChar(url[i])) return "character not allowed in a URL";
    // The length test comes first so the two digits are never read past the end: in "a%4", i is 1
    // and i + 2 equals the size, 3.
    if (c == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2]))) return "broken %-escape";
  }
  return "";
}

// Schemes compare without regard to case, so "HTTPS" passes.
bool isWebScheme(std::string_view scheme) {
  std::string lower(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "http" || lower == "https";
}

// Requiring one letter or digit turns down hosts made of punctuation alone, such as "...".
bool isHostName(std::string_view host) {
  return std::all_of(host.begin(), host.end(), [](char c) { return isAlnum(c) || c == '-' || c == '.' || c == '_'; }) &&
         std::any_of(host.begin(), host.end(), isAlnum);
}

bool isIpLiteral(std::string_view inner) {
  return !inner.empty() &&
         std::all_of(inner.begin(), inner.end(), [](char c) { return isHex(c) || c == ':' || c == '.'; });
}

// An empty port is allowed, as the URL grammar allows it.
bool isPort(std::string_view port) {
  // Five digits at most keeps stoi from overflowing; "65536" gets past this line and fails the
  // range test below.
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit)) return false;
  return port.empty() || std::stoi(std::string(port)) <= 65535;
}

// For "[::1]:8080" the bracket is at 4, so hostEnd becomes 5, the host is "[::1]" and the port
// "8080". Without a port, hostEnd isn't below the size and the whole authority stays the host.
std::string_view authorityRefusal(std::string_view authority) {
  if (authority.find('@') != std::string_view::npos) return "credentials in the URL";
  std::string_view host = authority;
  std::string_view port;
  bool bracketed = authority.starts_with('[');
  size_t hostEnd = bracketed ? authority.find(']') : authority.find(':');
  // Must precede the increment, which would wrap npos to 0.
  if (bracketed && hostEnd == std::string_view::npos) return "bad host";
  if (bracketed) ++hostEnd;
  if (hostEnd < authority.size()) {
    host = authority.substr(0, hostEnd);
    if (authority[hostEnd] != ':') return "bad host";
    port = authority.substr(hostEnd + 1);
  }
  if (host.empty()) return "no host";
  if (bracketed ? !isIpLiteral(host.substr(1, host.size() - 2)) : !isHostName(host)) return "bad host";
  if (!isPort(port)) return "bad port";
  return "";
}

}  // namespace

std::string linkRefusal(std::string_view url) {
  if (url.empty()) return "empty";
  if (url.size() > kMaxLinkBytes) return "longer than " + std::to_string(kMaxLinkBytes) + " bytes";
  if (auto why = characterRefusal(url); !why.empty()) return std::string(why);
  size_t sep = url.find("://");
  if (sep == std::string_view::npos || !isWebScheme(url.substr(0, sep))) return "not an http or https URL";
  std::string_view rest = url.substr(sep + 3);
  // The authority ends at the first '/', '?' or '#', or at the end of the text, so an '@' later in
  // the path is no credential.
  return std::string(authorityRefusal(rest.substr(0, rest.find_first_of("/?#"))));
}

}  // namespace eng
