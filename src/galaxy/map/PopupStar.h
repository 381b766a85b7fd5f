#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Routine.h"
#include "screens/popup/Popup.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class SpaceShip;
class Star;

/// What the star popup knows of a tap: the star, what the ship's instruments can tell of it, and the trip's cost.
struct PopupStarFacts {
    const Star* star = nullptr;
    bool telescope = false;            // a working Telescope
    bool interferometer = false;       // a working Interferometer
    bool interferometerBroken = false; // an Interferometer, broken
    bool ansible = false;              // a working Ansible
    bool blackHoleMode = false;
    bool blueObjectiveVisible = false; // enemies count once the blue goal is revealed
    int fuel = 0, oxygen = 0;          // the trip's cost

    /// The instruments of `ship`; none without one.
    void ReadInstruments(const SpaceShip* ship);
};

/// The popup's contents for one star, as the instruments allow: the type line, the body counts, the enemy line
/// and the trip. Counts and enemies wait for the star's content; everything else is known at once.
struct StarReport {
    enum class Block { Hidden, Broken, NeedsTelescope, Counts };
    enum class Enemies { Hidden, Present, Absent };
    enum class Tone { Green, Red, Grey };
    std::string TypeKey;
    Tone TypeTone = Tone::Grey;
    Block Bodies = Block::Hidden;
    std::array<int, 4> Counts{}; // gas, rocky, garden, anomalies
    Enemies Enemy = Enemies::Hidden;
    bool WaitsForContent = false; // counts or enemies come once the star's content is complete
    bool BlackHoleTravel = false; // the black-hole panel instead of the costs
    int Fuel = 0, Oxygen = 0;
    bool TravelButton = false;
};

/// Reads the facts as the popup shows them.
[[nodiscard]] StarReport ReportStar(const PopupStarFacts& facts, bool showTravelButton, bool isInTelescopeRange);

/// The star popup beside the map: it names the tapped star's type (with a Telescope), counts its bodies by kind
/// (with an Interferometer), tells whether enemies hold it (with an Ansible), shows what the trip costs and offers
/// the trip. In black-hole mode it offers the trip to the black hole instead of the costs. Each showing fills it
/// anew; a fill still waiting for a star's content gives way to the next.
class PopupStar final : public Popup {
public:
    engine::Ref<engine::Text> TextStarType;
    engine::Ref<engine::RectTransform> InterferometerPanel;
    engine::Ref<engine::Text> InterferometerText;
    engine::Ref<engine::Node> InterferometerLine;
    std::vector<engine::Ref<engine::Node>> IconInterferometerGas, IconInterferometerRocky, IconInterferometerGarden,
        IconInterferometerAnomaly;
    engine::Ref<engine::Text> InterferometerTelescopeRequired;
    engine::Ref<engine::Node> InterferometerGas, InterferometerRocky, InterferometerGarden, InterferometerAnomaly;
    engine::Ref<engine::RectTransform> AnsiblePanel;
    engine::Ref<engine::Text> TextAnsible;
    engine::Ref<engine::Text> TextFuel, TextOxygen;
    engine::Ref<engine::Node> VexilTravel;
    engine::Ref<engine::Node> InfosTravel;
    engine::Ref<engine::RectTransform> TravelButtonPanel;
    engine::Ref<engine::Node> CostRule; // shown under a block of counts or enemies

    /// The map's answers: what is known of the selected star now, the trip request, and the dismissal (which
    /// deselects the star and hides the route).
    std::function<PopupStarFacts()> Facts;
    engine::Action<> OnTravel;
    engine::Action<> OnDismiss;

    static PopupStar& Build(engine::Node& canvas);

    void Show(bool showTravelButton, bool isInTelescopeRange);
    /// The side of the map the popup opens on, away from the star it tells of. Taken at the next showing.
    void SetSide(bool right) { _right = right; }
    [[nodiscard]] bool OnTheRight() const { return _right; }
    void LoadInfo() override;
    /// The exit button.
    void Close();
    /// The travel button.
    void AbstractTravelToSelectesStar() { OnTravel(); }
    void HideTravelButton();
    [[nodiscard]] bool IsInTelescopeRange() const { return _isInTelescopeRange; }

    /// One row of counts: icon 0 stands for none, icons 1 to 3 for up to three bodies.
    static void ShowInterferometerIndicator(int count, const std::vector<engine::Ref<engine::Node>>& icons);

private:
    using Popup::Show;
    engine::Routine LoadInfoAsync();
    engine::Routine ShowAgain();
    void FillBodies(const StarReport& report);
    void SetLine(engine::Text& text, const std::string& key, StarReport::Tone tone);

    void PlaceOnSide();

    bool _showTravelButton = true;
    bool _right = true;
    bool _isInTelescopeRange = false;
    engine::Routine filling_;
    engine::Routine reshow_;
};
