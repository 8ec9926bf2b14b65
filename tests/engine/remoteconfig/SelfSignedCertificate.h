#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace eng::test {

// A throw-away certificate for 127.0.0.1, written as PEM files: the server's identity, and the only
// trust anchor of a client that is told to trust it.
class SelfSignedCertificate {
 public:
  explicit SelfSignedCertificate(const std::filesystem::path& dir)
      : certFile_(dir / "server-cert.pem"), keyFile_(dir / "server-key.pem") {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from a minute ago until an hour from now; the early start avoids a "not yet valid"
    // result at the edge of a second.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    // Points into the certificate and is not freed separately; the entry added below changes the
    // subject in place.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject is what makes the certificate self-issued.
    X509_set_issuer_name(cert.get(), name);
    // A client that connects to an IP address looks for an IP entry here, and a DNS entry would
    // not match.
    addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Comes after all the fields are set, because the signature covers them and a later change
    // would make it invalid.
    if (!X509_sign(cert.get(), key.get(), EVP_sha256())) throw std::runtime_error("cannot sign a test certificate");

    writePem(certFile_, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    // No cipher and no passphrase are given, so the key is stored unencrypted and the server can
    // load it unattended.
    writePem(keyFile_,
             [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  }

  const std::filesystem::path& certFile() const { return certFile_; }
  const std::filesystem::path& keyFile() const { return keyFile_; }

 private:
  static void addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    // The certificate is passed as both issuer and subject, as it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext || !X509_add_ext(cert, ext, -1)) throw std::runtime_error("cannot extend a test certificate");
    // X509_add_ext() stores a copy, so the original still has to be freed here.
    X509_EXTENSION_free(ext);
  }
  template <class Write>
  static void writePem(const std::filesystem::path& path, Write write) {
    std::unique_ptr<FILE, decltype(&std::fclose)> f(std::fopen(path.c_str(), "w"), std::fclose);
    if (!f || !write(f.get())) throw std::runtime_error("cannot write " + path.string());
  }

  std::filesystem::path certFile_;
  std::filesystem::path keyFile_;
};

}  // namespace eng::test
