/*
 * Encrypts and decrypts whole save texts in memory with OpenSSL's AES-128-CBC. Both public
 * functions go through Run, which differs only in the direction flag and the wording of errors.
 * Failures come back in the Outcome, with ok false and a message, and not as exceptions.
 */
#include "core/save/SaveCipher.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace SaveCipher {

// sizeof counts the terminating null of the literal, hence 17 for 16 characters.
static_assert(sizeof(VV_SAVE_PASSWORD) == 17 && sizeof(VV_SAVE_VECTOR) == 17,
              "the save password and vector are 16 bytes each");

std::string_view Password() { return VV_SAVE_PASSWORD; }

std::string_view Vector() { return VV_SAVE_VECTOR; }

namespace {
constexpr size_t kBlock = 16;

// Takes the oldest queued OpenSSL error and clears the rest, so that a later failure can't report
// a leftover. With an empty queue the step name alone is the message.
std::string OpenSslError(const char* step) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return step;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(step) + ": " + text;
}

Outcome Run(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    Outcome outcome;
    if (key.size() != kBlock || vector.size() != kBlock) {
        outcome.error = "the key and the vector must be 16 bytes each";
        return outcome;
    }
    // OpenSSL takes lengths as int. Keeping one block below the limit makes the cast of the input
    // size valid and leaves room for the padding.
    if (input.size() > static_cast<size_t>(std::numeric_limits<int>::max()) - kBlock) {
        outcome.error = "too large to be a save";
        return outcome;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* vectorBytes = reinterpret_cast<const unsigned char*>(vector.data());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, vectorBytes, encrypt ? 1 : 0) != 1) {
        outcome.error = OpenSslError("cannot start the cipher");
        return outcome;
    }
    // One block more than the input is enough for either direction. Encrypting 20 bytes gives 16
    // from the update and 16 from the final call, 32 in all, within the 36 reserved; 16 bytes also
    // give 32, because a full block of padding is added.
    outcome.bytes.resize(input.size() + kBlock);
    auto* out = reinterpret_cast<unsigned char*>(outcome.bytes.data());
    int made = 0;
    if (EVP_CipherUpdate(context.get(), out, &made, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        outcome.bytes.clear();
        outcome.error = OpenSslError("the cipher failed");
        return outcome;
    }
    int last = 0;
    const bool finished = EVP_CipherFinal_ex(context.get(), out + made, &last) == 1;
    // Cuts the buffer to what was really made. After a failed final call `last` is not counted,
    // but the bytes from the update stay in the outcome.
    outcome.bytes.resize(static_cast<size_t>(made + (finished ? last : 0)));
    if (!finished) {
        outcome.error = !encrypt && input.size() % kBlock != 0
                            ? "the file is not a whole number of cipher blocks"
                            : OpenSslError(encrypt ? "cannot finish the cipher" : "wrong padding after decryption");
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}
} // namespace

Outcome Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Run(plain, key, vector, true);
}

Outcome Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Run(cipher, key, vector, false);
}

} // namespace SaveCipher
