/*
 * Plays the game through a PlaytestDriver and reads its screens back as JSON. Centre turns a
 * control's name into a pixel point for the taps and drags, so a name missing from the current
 * screen fails the test and nothing is sent. The methods here read the screen through Look, which
 * also gathers the logged errors.
 */
#include "Road.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

namespace {
std::filesystem::path FreshHome() {
    static std::atomic<int> count{0};
    auto home = std::filesystem::temp_directory_path() /
                ("vv-road-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    // Process ids come round again, so a folder left by an earlier process may bear this name.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return home;
}

} // namespace

Road::Road(uint64_t seed, const nlohmann::json& settings, std::map<std::string, std::string> switches)
    : home_(FreshHome()) {
    std::filesystem::create_directories(SaveFolder());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver is made. Empty settings write no file.
    if (!settings.empty()) std::ofstream(SaveFolder() / "settings.json") << settings.dump();
    PlaytestDriver::Options options;
    options.home = home_;
    options.seed = seed;
    options.switches = std::move(switches);
    driver_ = std::make_unique<PlaytestDriver>(options);
}

Road::~Road() {
    // The driver goes before the folder that it was given as its home.
    driver_.reset();
    std::filesystem::remove_all(home_);
}

std::filesystem::path Road::SaveFolder() const { return home_ / "Brenvo Studio" / "VastrineVexilEdition"; }

nlohmann::json Road::Look() {
    auto screen = driver_->Look();
    for (const auto& line : screen["errors"]) errors_.push_back(line);
    return screen;
}

bool Road::CanTap(const std::string& control) { return Has(Look()["controls"], control); }

std::optional<glm::vec2> Road::Centre(const std::string& control) {
    const auto screen = Look();
    for (const auto& c : screen["controls"]) {
        if (c["name"] != control) continue;
        const auto& r = c["rect"];
        // The rect is x, y, width, height: {100, 40, 60, 20} gives {130, 50}.
        return glm::vec2{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
    }
    ADD_FAILURE() << "no tap reaches " << control << " on " << screen["screen"] << " " << screen["popups"].dump();
    return std::nullopt;
}

void Road::Tap(const std::string& control) {
    if (const auto at = Centre(control)) driver_->Tap(*at);
}

void Road::RightTap(const std::string& control) {
    if (const auto at = Centre(control)) driver_->Tap(*at, true);
}

void Road::Drag(const std::string& from, const std::string& to) {
    const auto start = Centre(from);
    const auto end = Centre(to);
    if (start && end) driver_->Drag(*start, *end);
}

bool Road::WaitForControl(const std::string& control, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        if (CanTap(control)) return true;
        Wait(0.1);
    }
    // One more look after the last wait; with zero seconds it is the only one.
    return CanTap(control);
}

void Road::Press(const std::string& control) {
    EXPECT_TRUE(WaitForControl(control)) << control << " never came";
    Wait(0.5);
    Tap(control);
}

std::optional<std::string> Road::Text(const std::string& name) {
    const auto screen = Look();
    for (const auto& text : screen["texts"])
        if (text.contains("name") && text["name"] == name) return text["text"].get<std::string>();
    return std::nullopt;
}
