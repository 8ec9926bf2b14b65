/*
 * Performs one blocking GET for a fetch job and turns the outcome into a BodyResult. The client
 * gets the configured timeouts, and its stop function is lent to the job so that another thread
 * can break off a stalled transfer. While the response arrives, callbacks end it early on a status
 * other than 200, on too many bytes or at the job's request. What those callbacks noted is
 * examined before the library's own error, which would only say that the request was cancelled.
 */
#include "engine/remoteconfig/HttpFetch.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <httplib.h>
#include <memory>
#include <sstream>

#include "engine/remoteconfig/FetchJob.h"

namespace eng {

namespace {

// Rounds to the nearest microsecond, so 0.3 s gives 300000 even if the product falls a hair below
// it.
std::chrono::microseconds toMicros(double seconds) { return std::chrono::microseconds(std::llround(seconds * 1e6)); }

std::string describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "could not connect";
    case httplib::Error::ConnectionTimeout: return "connecting timed out";
    case httplib::Error::Read: return "reading the response failed";
    case httplib::Error::Write: return "sending the request failed";
    case httplib::Error::SSLConnection: return "the TLS handshake failed";
    case httplib::Error::SSLLoadingCerts: return "the trusted certificates could not be loaded";
    case httplib::Error::SSLServerVerification: return "the server's certificate could not be verified";
    case httplib::Error::Compression: return "the body could not be decompressed";
    case httplib::Error::Canceled: return "the request was cancelled";
    default: return "the request failed (" + httplib::to_string(error) + ")";
  }
}

// A Content-Length above the cap needs no download to be refused (only for an uncompressed body,
// whose length is the one that counts).
bool declaredTooLarge(const httplib::Response& r, size_t maxBytes) {
  // Only a value that is a number to its last character counts: "12x", or one too big for the
  // type, gives false and leaves the decision to the running count in fetchHttp().
  if (r.has_header("Content-Encoding") || !r.has_header("Content-Length")) return false;
  const std::string value = r.get_header_value("Content-Length");
  unsigned long long length = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
  return ec == std::errc() && end == value.data() + value.size() && length > maxBytes;
}

std::unique_ptr<httplib::Client> makeClient(const ConfigUrl& url, const RemoteConfigSettings& settings) {
  auto client = std::make_unique<httplib::Client>(url.origin());
  // The budget applies to connecting, reading and writing separately, so a server that trickles
  // bytes can stay within it; the job's deadline is what bounds the whole request.
  const auto budget = toMicros(settings.timeoutSeconds);
  client->set_connection_timeout(budget);
  client->set_read_timeout(budget);
  client->set_write_timeout(budget);
  client->set_keep_alive(false);
  // A redirect therefore arrives as a 3xx status and ends as a failure.
  client->set_follow_location(false);
  client->enable_server_certificate_verification(true);
  if (!settings.caCertFile.empty()) client->set_ca_cert_path(settings.caCertFile.string());
  return client;
}

}  // namespace

// Stream formatting drops trailing zeros, where std::to_string would give 5.000000.
std::string secondsText(double seconds) {
  std::ostringstream out;
  out << seconds << " s";
  return out.str();
}

BodyResult fetchHttp(const ConfigUrl& url, const RemoteConfigSettings& settings, FetchJob& job) {
  // Shared, because the abort callback holds its own reference: the client exists as long as a
  // copy of that callback does.
  std::shared_ptr<httplib::Client> client = makeClient(url, settings);
  if (!client->is_valid()) return BodyResult::failure("the HTTP client could not be set up");
  job.setAbort([client] { client->stop(); });

  // Stays 0 until a response head arrives, which tells "no answer" from a bad status below.
  int status = 0;
  bool tooLarge = false;
  std::string body;
  httplib::Headers headers{{"Accept", "application/json"}, {"Accept-Encoding", "gzip, deflate"}};
  if (!settings.userAgent.empty()) headers.emplace("User-Agent", settings.userAgent);
  auto result = client->Get(
      url.target, headers,
      [&](const httplib::Response& r) {
        status = r.status;
        if (status != 200) return false;
        tooLarge = declaredTooLarge(r, settings.maxBytes);
        return !tooLarge && !job.shouldStop();
      },
      [&](const char* data, size_t length) {
        // Counts decompressed bytes, so a small body that expands past the cap is caught here.
        // With a cap of 65536 and 65000 bytes held, a piece of 1000 is refused before it is
        // stored.
        if (body.size() + length > settings.maxBytes) {
          tooLarge = true;
          return false;
        }
        body.append(data, length);
        return !job.shouldStop();
      },
      [&](uint64_t, uint64_t) { return !job.shouldStop(); });
  job.setAbort(nullptr);

  // The order matters: a stopped transfer also surfaces as a library error, so the specific causes
  // come first. A body completed after the deadline still counts as timed out.
  if (job.pastDeadline()) return BodyResult::failure("timed out after " + secondsText(settings.timeoutSeconds));
  if (tooLarge) return BodyResult::failure("the body is larger than " + std::to_string(settings.maxBytes) + " bytes");
  if (status != 0 && status != 200) return BodyResult::failure("HTTP status " + std::to_string(status));
  if (!result) return BodyResult::failure(describe(result.error()));
  return BodyResult::success(std::move(body));
}

}  // namespace eng
