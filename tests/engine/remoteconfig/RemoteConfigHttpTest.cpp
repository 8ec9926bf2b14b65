/*
 * Fetches over plain HTTP from servers on the loopback address and checks good answers, failures,
 * the size cap, the deadline, shutdown and overlapping fetches. SetUp() gives the server one route
 * per behaviour; the handlers run on the server's threads and report back through an atomic
 * counter, strings under a mutex, and the gate. The gate holds /slow in mid-request, which lets a
 * test act while a fetch is known to be running. Whether the gate was answered then tells what
 * ended the fetch: the client or the server.
 */
#include <atomic>
#include <memory>

#include "DripServer.h"
#include "LoopbackServer.h"
#include "RemoteConfigFixture.h"

using namespace eng;
using namespace eng::test;
using namespace std::chrono_literals;

namespace {

// Some of the refused routes send this text too, so their failure cannot be blamed on the content.
const std::string kGoodJson = R"({"Ads_Enabler": true, "Banner_Enabler": true})";

class RemoteConfigHttpTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    // The base class has to run first, as it starts the log capture that remoteConfigLines()
    // reads.
    RemoteConfigTest::SetUp();
    auto& r = server.routes();
    r.Get("/good.json",
          [](const httplib::Request&, httplib::Response& res) { res.set_content(kGoodJson, "application/json"); });
    r.Get("/agent", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(seenMutex);
      userAgent = req.get_header_value("User-Agent");
      res.set_content(kGoodJson, "application/json");
    });
    r.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(kGoodJson, "application/json");
    });
    // The target would give a good answer, so a client that followed the redirect would report
    // Remote and not the 302.
    r.Get("/moved",
          [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.url("/good.json")); });
    r.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
      // Counted before the hold, so a request shows up even while it is still waiting.
      ++slowHits;
      // Once opened, the gate stays open, and later requests pass straight through. The limit
      // applies only if no one opens it.
      gate.hold(20s);
      res.set_content(kGoodJson, "application/json");
    });
    // Not compressible, so the length is declared up front.
    r.Get("/big-declared", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(70 * 1024, ' ') + kGoodJson, "application/octet-stream");
    });
    // Chunked: no length to check, the cap must hold while reading.
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        // The offset counts the bytes sent so far, so 25 chunks of 8 KiB go out, 204,800 bytes in
        // all, before the body ends. That is more than three times the cap.
        if (offset >= 200 * 1024) {
          sink.done();
          return true;
        }
        std::string chunk(8 * 1024, ' ');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Compresses to little but expands past the cap.
    r.Get("/big-compressed", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(seenMutex);
      acceptEncoding = req.get_header_value("Accept-Encoding");
      // Valid JSON once expanded, so a client that checked only the compressed size would accept
      // it.
      res.set_content("{" + std::string(200 * 1024, ' ') + R"("Ads_Enabler": true})", "application/json");
    });
  }
  // Runs before the members are destroyed. Without it, the server's destructor could wait up to 20
  // s for a /slow handler still held by the gate.
  void TearDown() override { gate.open(); }

  Gate gate;
  std::atomic<int> slowHits{0};
  std::mutex seenMutex;
  std::string acceptEncoding;
  std::string userAgent;
  // Declared last and so destroyed first: its thread is joined while the gate, the mutex and the
  // strings that the handlers use still exist.
  LoopbackServer server;
};

TEST_F(RemoteConfigHttpTest, GoodAnswerIsARemoteResponseDeliveredOnTheMainThread) {
  Received got = fetchOnce(settingsFor(server.url("/good.json?key=s3cr3t")));
  ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote});
  EXPECT_TRUE(got.responses[0].getBool("Ads_Enabler"));
  EXPECT_TRUE(got.responses[0].getBool("Banner_Enabler"));
  EXPECT_FALSE(got.responses[0].getBool("TestAds_Enabler"));
  EXPECT_EQ(got.threads[0], std::this_thread::get_id());
  EXPECT_TRUE(remoteConfigLines().empty());
}

TEST_F(RemoteConfigHttpTest, RequestsCarryTheAppsUserAgent) {
  RemoteConfigSettings settings = settingsFor(server.url("/agent"));
  settings.userAgent = "a-game-remote-config";
  fetchOnce(settings);
  // The handler writes this string on a server thread, so it is read under the same mutex.
  std::lock_guard lock(seenMutex);
  EXPECT_EQ(userAgent, "a-game-remote-config");
}

// One route that must fail, with the exact text that ends its log line.
struct FailingRoute {
  const char* path;
  const char* why;
};

TEST_F(RemoteConfigHttpTest, FailuresGiveDefaultsAndOneLineWithoutTheQuery) {
  const FailingRoute cases[] = {
      {"/broken", "HTTP status 500"},
      {"/missing", "HTTP status 404"},
      {"/moved", "HTTP status 302"},
      {"/big-declared", "the body is larger than 65536 bytes"},
      {"/big-chunked", "the body is larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    log.clearCapture();
    Received got = fetchOnce(settingsFor(server.url(std::string(c.path) + "?token=s3cr3t")));
    EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
    ASSERT_EQ(remoteConfigLines().size(), 1u);
    // The whole line is compared, with a URL that lacks the "?token=" part, so any trace of the
    // query would fail the test.
    EXPECT_EQ(remoteConfigLines()[0], "Remote config: fetch from " + server.url(c.path) + " failed: " + c.why);
  }
}

TEST_F(RemoteConfigHttpTest, CapCountsTheDecompressedBody) {
  // The fixture must really send a compressed body for this test to mean anything.
  httplib::Client raw(server.url(""));
  // Keeps the body as it was sent, so that its compressed size can be measured below.
  raw.set_decompress(false);
  auto plain = raw.Get("/big-compressed", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->get_header_value("Content-Encoding"), "gzip");
  // A compressed body under the cap leaves the expanded size, over 200 KiB, as the only ground for
  // the refusal expected below.
  ASSERT_LT(plain->body.size(), 64u * 1024);

  Received got = fetchOnce(settingsFor(server.url("/big-compressed")));
  std::lock_guard lock(seenMutex);
  EXPECT_NE(acceptEncoding.find("gzip"), std::string::npos) << acceptEncoding;
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_NE(remoteConfigLines()[0].find("the body is larger than 65536 bytes"), std::string::npos)
      << remoteConfigLines()[0];
}

TEST_F(RemoteConfigHttpTest, ServerSlowerThanTheTimeoutGivesDefaults) {
  RemoteConfigSettings s = settingsFor(server.url("/slow"));
  s.timeoutSeconds = 0.3;
  Received got = fetchOnce(s);
  // The handler is still held at this point, so it was the 0.3 s timeout and not an answer that
  // ended the fetch.
  EXPECT_FALSE(gate.answered());
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_EQ(remoteConfigLines()[0],
            "Remote config: fetch from " + server.url("/slow") + " failed: timed out after 0.3 s");
}

TEST_F(RemoteConfigHttpTest, DeadlineHoldsAgainstAServerThatNeverGoesQuiet) {
  // Its limit of 20 s lies far beyond the 0.3 s timeout, which leaves the drip going when the
  // deadline passes.
  DripServer drip(20s);
  RemoteConfigSettings s = settingsFor(drip.url("/c.json"));
  s.timeoutSeconds = 0.3;
  Received got = fetchOnce(s);
  // Per-read timeouts never fire here; had nothing else ended the request, the server would have run out first.
  EXPECT_FALSE(drip.ranOutOnItsOwn());
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_EQ(remoteConfigLines()[0],
            "Remote config: fetch from " + drip.url("/c.json") + " failed: timed out after 0.3 s");
}

TEST_F(RemoteConfigHttpTest, NothingListensGivesDefaults) {
  int closedPort;
  {
    LoopbackServer gone;
    // The system picked this port as a free one and the server gives it up at the end of the
    // block, so a connection to it should be refused.
    closedPort = gone.port();
  }
  Received got = fetchOnce(settingsFor("http://127.0.0.1:" + std::to_string(closedPort) + "/c.json"));
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_NE(remoteConfigLines()[0].find("failed: could not connect"), std::string::npos) << remoteConfigLines()[0];
}

TEST_F(RemoteConfigHttpTest, DestroyingDuringAFetchReturnsBeforeTheServerAnswers) {
  RemoteConfigSettings s = settingsFor(server.url("/slow"));
  // Longer than the 20 s for which the gate holds, so the timeout cannot be what ends the fetch
  // here.
  s.timeoutSeconds = 60;
  Received got;
  {
    RemoteConfig rc(log, s);
    listen(rc, got);
    rc.fetch();
    // Makes sure that the request has reached the handler; otherwise the destructor might run
    // before there was a transfer to break off.
    ASSERT_TRUE(gate.waitEntered(20s));
  }
  // Had the destructor waited for the fetch, the server would have answered (at 20 s) first.
  EXPECT_FALSE(gate.answered());
  EXPECT_TRUE(got.responses.empty());
}

}  // namespace

namespace {

TEST_F(RemoteConfigHttpTest, FetchWhileOneIsRunningJoinsIt) {
  RemoteConfig rc(log, settingsFor(server.url("/slow")));
  Received early;
  listen(rc, early);
  rc.fetch();
  // From here until gate.open() the first request is held in its handler, so the second fetch() is
  // certain to overlap it.
  ASSERT_TRUE(gate.waitEntered(20s));
  Received late;
  listen(rc, late);
  rc.fetch();
  gate.open();
  // `late` was added after the request had gone out, yet it must receive that request's answer.
  ASSERT_TRUE(pumpUntil(rc, [&] { return late.hasFinal(); }));
  // A fetch after the first has settled is a new one; by its answer any stray request would be in too.
  rc.fetch();
  ASSERT_TRUE(pumpUntil(rc, [&] { return late.responses.size() >= 2; }));
  // One hit for the two joined calls and one for the fetch after them. Three would mean that the
  // overlapping call had sent a request of its own.
  EXPECT_EQ(slowHits.load(), 2);
  // The first answer has a cache file written by now, yet no Cached response appears on the later
  // fetch of the same instance.
  EXPECT_EQ(early.origins(), (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Remote}));
  EXPECT_EQ(late.origins(), (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Remote}));
}

}  // namespace
