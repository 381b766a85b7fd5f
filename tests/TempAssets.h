/*
 * Points the engine's asset root at a new directory for the object's lifetime, so that tests can
 * write and remove assets by their usual paths, and puts the former root back afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/files/Assets.h"

/// An asset folder of a test's own, in a fresh temporary directory, in use while this lives.
class TempAssets {
public:
    TempAssets() : previous_(engine::Assets::Root()) {
        static int count = 0;
        // The process id keeps parallel test runs apart, the counter several folders within one
        // run.
        root_ = std::filesystem::temp_directory_path() /
                ("vv-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(root_);
        engine::Assets::SetRoot(root_);
    }
    ~TempAssets() {
        engine::Assets::SetRoot(previous_);
        // With an error code a failed removal is ignored; a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& asset, const std::string& text) const {
        auto path = root_ / asset;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Remove(const std::string& asset) const { std::filesystem::remove(root_ / asset); }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};
