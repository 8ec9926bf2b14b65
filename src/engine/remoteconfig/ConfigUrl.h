#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// A remote configuration address, split into what the fetch needs and what may be logged.
struct ConfigUrl {
  enum class Scheme { Http, Https, File };

  Scheme scheme = Scheme::Http;
  std::string host;  // as written, IPv6 literals keep their brackets
  uint16_t port = 0;
  bool explicitPort = false;
  std::string path;    // http(s): "/..." without query; file: the local path
  std::string target;  // http(s): path plus query, sent in the request line
  std::filesystem::path filePath;

  bool isFile() const { return scheme == Scheme::File; }
  // "http://host/path" or "file:/path": never the query, fragment or user info, which may hold secrets.
  std::string display() const;
  // "https://host:port", what the HTTP client connects to.
  std::string origin() const;
};

struct ConfigUrlParse {
  bool ok = false;
  ConfigUrl url;
  std::string error;  // says what is wrong without echoing the URL
};

// Accepts http://host[:port][/path][?query] (no user info), https://... and file: URLs
// (file:/abs, file:///abs, file://localhost/abs, file:relative). At most 2,048 bytes, no whitespace
// or control characters.
ConfigUrlParse parseConfigUrl(std::string_view text);

}  // namespace eng
