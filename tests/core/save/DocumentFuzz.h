#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "core/save/SaveCipher.h"

/// Feeds a document loader thousands of damaged forms of one valid document: cut, bytes flipped, pieces of markup
/// and odd values put in, ranges dropped or doubled, each properly encrypted so that the damage reaches the
/// parser and the readers. After each load the file must still be in place (the loader took it) or have been set
/// aside as damaged (it refused it); `check` then looks at what the loader made of it.
class DocumentFuzz {
public:
    struct Outcome {
        int loaded = 0;
        int refused = 0;
    };

    DocumentFuzz(std::filesystem::path file, std::string valid, uint32_t seed)
        : file_(std::move(file)), valid_(std::move(valid)), random_(seed) {}

    Outcome Run(int count, const std::function<void()>& load, const std::function<void(bool refused)>& check) {
        QuietErrors quiet; // every refusal logs a line
        Outcome outcome;
        for (int i = 0; i < count; ++i) {
            const std::string text = Mutated();
            std::ofstream(file_, std::ios::binary | std::ios::trunc)
                << SaveCipher::Encrypt(text, SaveCipher::Password()).bytes;
            load();
            const bool kept = std::filesystem::exists(file_);
            auto aside = file_;
            aside += ".damaged";
            const bool setAside = std::filesystem::exists(aside);
            EXPECT_NE(kept, setAside) << "either taken or set aside: " << text;
            check(setAside);
            (setAside ? outcome.refused : outcome.loaded) += 1;
            std::filesystem::remove(aside);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "stopped at the document: " << text;
                break;
            }
        }
        return outcome;
    }

private:
    // Standard error goes nowhere while this lives.
    class QuietErrors {
    public:
        QuietErrors() : saved_(::dup(STDERR_FILENO)) {
            const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
        ~QuietErrors() {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
        QuietErrors(const QuietErrors&) = delete;
        QuietErrors& operator=(const QuietErrors&) = delete;

    private:
        int saved_;
    };

    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    std::string Mutated() {
        static const std::vector<std::string> kPieces = {
            "<",
            ">",
            "/>",
            "\"",
            "'",
            "=",
            "&",
            "&amp;",
            "&#0;",
            "&#xD800;",
            "<!--",
            "-->",
            "<![CDATA[",
            "]]>",
            "<Node Value=\"",
            "</Node>",
            "<Node/>",
            "<Root>",
            "</Root>",
            "\xff\xfe",
            "\xc3",
            "\x00",
            " ",
            "\n",
            "Nomad",
            "Cube",
            "-1",
            "0",
            "99999999999",
            "1e40",
            "nan",
            "(1.5)",
            "True",
            "<?xml version=\"1.0\"?>",
        };
        std::string text = valid_;
        const size_t edits = 1 + Below(3);
        for (size_t e = 0; e < edits; ++e) {
            const size_t at = Below(text.size() + 1);
            switch (Below(6)) {
            case 0:
                text.resize(at);
                break;
            case 1:
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 + Below(255));
                break;
            case 2:
                text.insert(at, kPieces[Below(kPieces.size())]);
                break;
            case 3:
                text.erase(at, Below(16));
                break;
            case 4:
                text.insert(at, text.substr(Below(text.size() + 1), Below(40)));
                break;
            default:
                text.replace(at, Below(8), kPieces[Below(kPieces.size())]);
                break;
            }
        }
        return text;
    }

    std::filesystem::path file_;
    std::string valid_;
    std::mt19937 random_;
};
