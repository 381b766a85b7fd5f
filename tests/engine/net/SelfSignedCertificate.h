/*
 * Generates a P-256 key and an X.509 certificate signed with that same key, then writes both as
 * PEM files for a TLS server to load. All the work happens in the constructor, which throws if the
 * key can't be made or a file can't be opened.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

/// A certificate for 127.0.0.1 that nobody vouches for but itself, and its key, as PEM files in `folder`. Right
/// in every way but its signer, so a client that refuses it refuses it for that alone.
struct SelfSignedCertificate {
    // The files stay on disk after this object is gone, so whoever chose the folder removes it.
    std::filesystem::path certificate, key;

    explicit SelfSignedCertificate(const std::filesystem::path& folder)
        : certificate(folder / "loopback.crt"), key(folder / "loopback.key") {
        std::filesystem::create_directories(folder);
        EVP_PKEY* pkey = EVP_EC_gen("P-256");
        X509* x509 = X509_new();
        if (!pkey || !x509) throw std::runtime_error("OpenSSL could not make a key");
        // Versions count from zero here, so 2 means version 3, the one that allows extensions.
        X509_set_version(x509, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from a minute ago, which leaves room for small clock differences, until a day from
        // now.
        X509_gmtime_adj(X509_getm_notBefore(x509), -60);
        X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
        X509_set_pubkey(x509, pkey);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which is what makes the certificate self-signed.
        X509_set_issuer_name(x509, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
        // Clients check an IP address against this extension. Adding it makes a copy, so the one
        // made here is freed.
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(x509, san, -1);
            X509_EXTENSION_free(san);
        }
        // The signature covers all the fields above, so it has to come after them.
        X509_sign(x509, pkey, EVP_sha256());
        Write(certificate, [&](FILE* file) { PEM_write_X509(file, x509); });
        // No cipher is given, so the key is written unencrypted and loads without a passphrase.
        Write(key, [&](FILE* file) { PEM_write_PrivateKey(file, pkey, nullptr, nullptr, 0, nullptr, nullptr); });
        X509_free(x509);
        EVP_PKEY_free(pkey);
    }

private:
    template <class F>
    static void Write(const std::filesystem::path& path, F write) {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) throw std::runtime_error("cannot write " + path.string());
        write(file);
        std::fclose(file);
    }
};
