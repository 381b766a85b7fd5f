// Bakes the surfaces of planets and stars and the rings of gas giants into an asset folder. Every picture is made
// from seeded noise, so the same build always gives the same pictures and nothing binary lives in the repository.
// It fails, and so fails the build, when a picture can't be written or when the game's data names a planet or star
// surface that nothing here bakes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Bakes.h"

namespace {

/// Every string in the document that names a picture this tool is meant to bake.
void BakedNames(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.starts_with("Texture/Planets/Looks/") || text.starts_with("Texture/Planets/Rings/") ||
            text.starts_with("Texture/Stars/Surface"))
            names.insert(text);
    }
    if (node.is_structured())
        for (const auto& child : node) BakedNames(child, names);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [DATA_FILE...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<planets::Bake> bakes;
    for (auto* group : {planets::RockyLooks, planets::GasLooks, planets::GardenLooks, planets::EarthLook,
                        planets::StarSurfaces, planets::Rings}) {
        auto more = group();
        std::move(more.begin(), more.end(), std::back_inserter(bakes));
    }

    std::vector<std::string> faults;
    std::set<std::string> baked;
    for (const auto& bake : bakes) baked.insert(bake.path);
    for (int i = 2; i < argc; ++i) {
        std::set<std::string> named;
        std::ifstream file(argv[i]);
        BakedNames(nlohmann::json::parse(file, nullptr, false), named);
        for (const auto& name : named)
            if (!baked.contains(name))
                faults.push_back(std::string(argv[i]) + " names " + name + ", which is not baked");
    }

    std::atomic<size_t> next = 0;
    std::mutex guard;
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 16U);
    for (unsigned w = 0; w < count; ++w)
        workers.emplace_back([&] {
            for (size_t i = next++; i < bakes.size(); i = next++) {
                const auto path = root / bakes[i].path;
                std::filesystem::create_directories(path.parent_path());
                if (!bakes[i].make().SavePng(path)) {
                    const std::lock_guard lock(guard);
                    faults.push_back(bakes[i].path + " can't be written");
                }
            }
        });
    for (auto& worker : workers) worker.join();

    for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
