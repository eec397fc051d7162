/*
 * Makes an EC key and an X.509 certificate signed with that same key, and writes both as PEM
 * files. Each OpenSSL object sits in an owning pointer, and a failed check throws before either
 * file is touched.
 */
#include "server/certificate.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/files.h"

namespace redoubt::server {
namespace {

constexpr long kDay = 24 * 60 * 60;
// 630,720,000 seconds, which still fits a 32-bit long.
constexpr long kLifetime = 20 * 365 * kDay;

// The free function is part of the type, so the pointer carries no deleter of its own and cannot
// be given the wrong one.
template <class T, auto kFree>
using Held = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;

void Require(bool worked) {
    if (!worked) throw std::runtime_error("Cannot make a certificate");
}

std::string PemText(const std::function<int(BIO*)>& write) {
    const Held<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()) == 1);
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so they are copied out before it is freed.
    return {bytes, static_cast<size_t>(length)};
}

void AddExtension(X509* certificate, int id, const char* value) {
    const Held<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    // The certificate takes a copy, so the extension is still ours to free.
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

void SignForLocalhost(X509* certificate, EVP_PKEY* key) {
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a day ago, so that a client whose clock runs a little behind accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime);
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Trusting it must not mean trusting whatever its key signs.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers every field above, so signing comes last.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0);
}

}  // namespace

void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    // One file alone is no use: the certificate holds the public half of the key, so both are made
    // anew.
    if (exists(certificateFile) && exists(keyFile)) return;
    const Held<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Held<X509, X509_free> certificate(X509_new());
    Require(key && certificate);
    SignForLocalhost(certificate.get(), key.get());

    WriteFile(keyFile, PemText([&](BIO* out) {
                  return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
              }));
    WriteFile(certificateFile, PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
}

}  // namespace redoubt::server
