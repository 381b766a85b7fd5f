/*
 * Checks the save cipher on bytes in memory, then through files that are exchanged with the
 * openssl command-line tool. The tool acts as an independent second implementation: a file it
 * encrypts must be readable here, and a file written here must be readable by it. Both sides take
 * the key and the vector from SaveCipher, so a change to either reaches both. The remaining file
 * test covers a missing file, a cut file and a wrong key. Tests that need the tool are skipped
 * where it is not installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "SaveFolderFixture.h"
#include "core/save/PersistentData.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveFiles.h"
#include "core/save/SaveManager.h"

namespace fs = std::filesystem;

namespace {
// Goes through unsigned char so that bytes above 0x7f do not turn into negative numbers; "AB"
// gives "4142", the form that -K and -iv expect.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) hex += fmt::format("{:02x}", c);
    return hex;
}

bool HaveOpenSsl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// The command-line tool with the game's key and vector.
int OpenSsl(const char* direction, const fs::path& in, const fs::path& out) {
    // Passing -K and -iv directly means that no salt header is written or expected, so the file
    // holds cipher bytes alone. The paths stand in single quotes for the shell and must not
    // contain one themselves.
    const std::string command =
        fmt::format("openssl enc -aes-128-cbc {} -K {} -iv {} -in '{}' -out '{}' 2>/dev/null", direction,
                    Hex(SaveCipher::Password()), Hex(SaveCipher::Vector()), in.string(), out.string());
    return std::system(command.c_str());
}

const char* kProfile = "<Root>\n  <UnlockedStartingShips>\n    <Node Value=\"Nomad\"/>\n    <Node Value=\"Cube\"/>\n"
                       "  </UnlockedStartingShips>\n</Root>\n";

class SaveCipherFiles : public SaveFolderFixture {};
} // namespace

TEST(SaveCipher, RoundTripsEveryLengthAndRefusesWrongKeysAndCutFiles) {
    for (size_t length : {0U, 1U, 15U, 16U, 17U, 31U, 32U, 1000U}) {
        std::string plain;
        // The values wrap modulo 256, and the longest text runs through all byte values, zero
        // included, so a cipher that stopped at a zero byte would fail here.
        for (size_t i = 0; i < length; ++i) plain += static_cast<char>(i * 37 + 11);
        const auto cipher = SaveCipher::Encrypt(plain, SaveCipher::Password());
        ASSERT_TRUE(cipher.ok);
        // A full last block gets a whole extra block: 15 bytes give 16, but 16 bytes give 32, and
        // an empty text gives 16.
        EXPECT_EQ(cipher.bytes.size(), (length / 16 + 1) * 16) << "PKCS#7 always adds a block's part";
        const auto back = SaveCipher::Decrypt(cipher.bytes, SaveCipher::Password());
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.bytes, plain);
        EXPECT_FALSE(SaveCipher::Decrypt(cipher.bytes.substr(0, cipher.bytes.size() - 1), SaveCipher::Password()).ok);
    }
    const std::string plain = "<Root><Player Seed=\"12\"/></Root>";
    const auto cipher = SaveCipher::Encrypt(plain, SaveCipher::Password());
    const auto other = SaveCipher::Decrypt(cipher.bytes, "0000000000000000");
    // Only the bytes are compared, not the ok flag, because a wrong key can by chance leave an
    // ending that looks like valid padding.
    EXPECT_NE(other.bytes, plain);
    EXPECT_FALSE(SaveCipher::Encrypt(plain, "short").ok);
    EXPECT_EQ(SaveCipher::Password().size(), 16U);
    EXPECT_EQ(SaveCipher::Vector().size(), 16U);
}

TEST_F(SaveCipherFiles, AFileFromTheOpenSslToolDecryptsAndParses) {
    if (!HaveOpenSsl()) GTEST_SKIP() << "openssl is not on PATH";
    const fs::path plain = folder / "profile.xml";
    const fs::path file = folder / PersistentData::PERSISTENT_FILE_NAME;
    std::ofstream(plain, std::ios::binary) << kProfile;
    ASSERT_EQ(OpenSsl("-e", plain, file), 0);

    std::stringstream stream;
    EXPECT_EQ(SaveManager::DecryptFile(file.string(), stream, std::string(SaveCipher::Password())), FileState::Read);
    EXPECT_EQ(stream.str(), kProfile);
    UXmlDocument document;
    ASSERT_EQ(ReadDocumentFile(file, document), FileState::Read);
    const auto ships = SaveManager::LoadGameList<SpaceShipType>(document, "/Root/UnlockedStartingShips");
    EXPECT_EQ(ships, (std::vector<SpaceShipType>{SpaceShipType::Nomad, SpaceShipType::Cube}));
}

TEST_F(SaveCipherFiles, OurFileDecryptsWithTheOpenSslTool) {
    if (!HaveOpenSsl()) GTEST_SKIP() << "openssl is not on PATH";
    const fs::path file = folder / "out.sav";
    std::istringstream stream(std::string("skipped") + kProfile);
    stream.seekg(7); // from the stream's position to its end
    ASSERT_TRUE(SaveManager::EncryptFile(stream, file.string(), std::string(SaveCipher::Password())));
    const fs::path plain = folder / "out.xml";
    ASSERT_EQ(OpenSsl("-d", file, plain), 0);
    EXPECT_EQ(ReadBytes(plain), kProfile);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

TEST_F(SaveCipherFiles, DecryptingReportsMissingDamagedAndKeepsWhatCameOut) {
    std::stringstream stream;
    EXPECT_EQ(SaveManager::DecryptFile((folder / "none.sav").string(), stream, "3a90c7b2d4e81f65"), FileState::Missing);
    const fs::path file = folder / "cut.sav";
    const std::string text(40, 'x'); // three blocks once padded
    // The 40 characters encrypt to 48 bytes; keeping 40 of them leaves two whole blocks and half a
    // third.
    std::ofstream(file, std::ios::binary) << SaveCipher::Encrypt(text, SaveCipher::Password()).bytes.substr(0, 40);
    EXPECT_EQ(SaveManager::DecryptFile(file.string(), stream, std::string(SaveCipher::Password())), FileState::Damaged);
    EXPECT_TRUE(fs::exists(file)) << "decrypting alone never moves a file";

    std::ofstream(file, std::ios::binary) << SaveCipher::Encrypt(text, "ffffffffffffffff").bytes;
    std::stringstream wrongKey;
    const auto state = SaveManager::DecryptFile(file.string(), wrongKey, std::string(SaveCipher::Password()));
    EXPECT_NE(wrongKey.str(), text);
    // The padding usually fails under the wrong key, and then 48 - 16 = 32 bytes have come out. If
    // it happens to look valid, only the inequality above can be checked.
    if (state == FileState::Damaged) {
        EXPECT_EQ(wrongKey.str().size(), 32U) << "everything but the last block";
    }
}
