#include "Road.h"

#include <algorithm>

namespace {
// A double tap on the map zooms it, so the stars are tapped further apart than that.
constexpr double kBetweenTaps = 0.7;

// The answers that take an arrival on, in the order in which they are tried: an event's first choice comes first.
const std::vector<std::string> kOnwards = {
    "CloseAdventure", "ShowResultValues", "HideResultValues", "NextMessage", "HidePopup", "Hide", "HidePausePanel"};
} // namespace

void Road::QuickGame() {
    ASSERT_TRUE(WaitForControl("QuickGame", 15)) << "the title screen offers a quick game";
    Tap("QuickGame");
    // The pause button comes once the opening tour of the map has played.
    ASSERT_TRUE(WaitForControl("ShowPausePanel", 15));
    ASSERT_EQ(Screen(), "GalaxyView");
}

std::vector<Road::Trip> Road::TripsInReach() {
    std::vector<Trip> trips;
    const std::string here = "Star " + std::to_string(Run()["CurrentStar"].get<int>());
    std::vector<std::string> stars;
    const auto screen = Look();
    for (const auto& c : screen["controls"])
        if (const std::string name = c["name"]; name.starts_with("Star ") && name != here) stars.push_back(name);
    for (const auto& star : stars) {
        if (!CanTap(star)) continue; // the map may have scrolled to the last one tapped
        Tap(star);
        Wait(kBetweenTaps);
        if (CanTap("AbstractTravelToSelectesStar"))
            trips.push_back(
                {star, std::stoi(Text("TextFuel").value_or("0")), std::stoi(Text("TextOxygen").value_or("0"))});
    }
    if (CanTap("Close")) Tap("Close");
    Wait(kBetweenTaps);
    return trips;
}

void Road::Travel(const std::string& star) {
    Tap(star);
    Wait(kBetweenTaps);
    Tap("AbstractTravelToSelectesStar");
}

std::vector<std::string> Road::Arrive() {
    std::vector<std::string> passed;
    for (int step = 0; step < 200; ++step) {
        Wait(0.2);
        const auto screen = Look();
        if (screen["scene"] != "6_GameScene") return passed;
        const auto& popups = screen["popups"];
        for (const auto& p : popups)
            if (passed.empty() || passed.back() != p) passed.push_back(p);
        if (Has(popups, "PopupEnd") || Has(popups, "PopupLastChance")) return passed;
        const auto& controls = screen["controls"];
        const std::string view = screen["screen"];
        // Settled: a map or system screen with its own way out, the pause button, and nothing over it.
        const bool own = (view == "GalaxyView" && Has(controls, "ShowSolarSystemView")) ||
                         (view == "SolarSystemView" && Has(controls, "ShowGalaxyView"));
        if (popups.empty() && own && Has(controls, "ShowPausePanel")) return passed;
        if (Has(controls, "ChooseAction 0")) {
            Press("ChooseAction 0");
            continue;
        }
        for (const auto& onwards : kOnwards)
            if (Has(controls, onwards)) {
                Press(onwards);
                break;
            }
    }
    ADD_FAILURE() << "the arrival never settled on " << Look()["screen"] << " " << Look()["popups"].dump();
    return passed;
}

void Road::ToMap() {
    if (Screen() == "GalaxyView") return;
    Tap("ShowGalaxyView");
    ASSERT_TRUE(WaitForControl("ShowSolarSystemView"));
    Wait(2); // the map scrolls to the ship's star
}
