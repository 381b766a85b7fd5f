#pragma once

#include <string>
#include <string_view>

/// The cipher of the save files: AES with a 128-bit key in CBC mode with PKCS#7 padding, the whole file being the
/// ciphertext with no header. The key is the 16 bytes of a password and the vector the 16 bytes of a fixed text;
/// both are settings of the build.
namespace SaveCipher {

/// The password that every save file is written with.
[[nodiscard]] std::string_view Password();
/// The initialisation vector of every save file.
[[nodiscard]] std::string_view Vector();

struct Outcome {
    std::string bytes; // decrypting: the plain bytes made before a failure, as the cipher handed them out
    bool ok = false;
    std::string error; // why it failed, for the log
};

[[nodiscard]] Outcome Encrypt(std::string_view plain, std::string_view key, std::string_view vector = Vector());
/// Fails on a length that is not a whole number of blocks and on a wrong padding (a wrong key, a damaged file).
[[nodiscard]] Outcome Decrypt(std::string_view cipher, std::string_view key, std::string_view vector = Vector());

} // namespace SaveCipher
