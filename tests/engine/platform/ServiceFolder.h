/*
 * Gives each test a directory of its own under the system's temporary folder, with helpers that
 * write and read whole files there byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

/// A fresh folder for the services' files, removed afterwards.
class ServiceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        static int count = 0;
        // The process id keeps test programs running side by side apart, and the counter does so
        // for tests within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("vv-services-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    [[nodiscard]] std::string Read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    [[nodiscard]] nlohmann::json ReadJson(const std::string& name) const { return nlohmann::json::parse(Read(name)); }

    std::filesystem::path folder;
};
