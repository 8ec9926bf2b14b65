/*
 * Fetches from a TLS server that uses a self-signed certificate, once without and once with that
 * certificate named in caCertFile. The certificate is the only thing that differs in trust, so the
 * pair shows that verification takes place and that caCertFile satisfies it.
 */
#include "LoopbackServer.h"
#include "RemoteConfigFixture.h"
#include "SelfSignedCertificate.h"

using namespace eng;
using namespace eng::test;

namespace {

class RemoteConfigHttpsTest : public RemoteConfigTest {
 protected:
  RemoteConfigHttpsTest()
      : cert(dir.path()),
        server(std::make_unique<httplib::SSLServer>(cert.certFile().c_str(), cert.keyFile().c_str())) {
    server.routes().Get("/c.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"Ads_Enabler": true})", "application/json");
    });
  }

  // Must stay above `server`: members are initialised in the order of declaration, and the server
  // reads the certificate's paths.
  SelfSignedCertificate cert;
  LoopbackServer server;
};

TEST_F(RemoteConfigHttpsTest, UntrustedCertificateIsRefused) {
  Received got = fetchOnce(settingsFor(server.url("/c.json?key=s3cr3t", "https")));
  EXPECT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Defaults});
  ASSERT_EQ(remoteConfigLines().size(), 1u);
  EXPECT_EQ(remoteConfigLines()[0], "Remote config: fetch from " + server.url("/c.json", "https") +
                                        " failed: the server's certificate could not be verified");
}

TEST_F(RemoteConfigHttpsTest, TrustedCertificateGivesARemoteResponse) {
  RemoteConfigSettings s = settingsFor(server.url("/c.json", "https"));
  // The certificate is its own issuer, so the same file serves as the trust anchor.
  s.caCertFile = cert.certFile();
  Received got = fetchOnce(s);
  ASSERT_EQ(got.origins(), std::vector<ConfigOrigin>{ConfigOrigin::Remote})
      << testing::PrintToString(remoteConfigLines());
  EXPECT_TRUE(got.responses[0].getBool("Ads_Enabler"));
}

}  // namespace
