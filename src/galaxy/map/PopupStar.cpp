/*
 * Turns what the ship's instruments can tell of the selected star into a report, and the report
 * into the popup's texts and switched blocks. `ReportStar` decides everything without touching a
 * node; `LoadInfoAsync` applies its answer, pausing while the star's content is incomplete and
 * then asking `Facts` again. `Show` and `LoadInfo` both restart that fill through `filling_`, so
 * the old one is stopped before the new one begins. A tap while the popup is open takes the longer
 * way through `Hide` and `ShowAgain`.
 */
#include "galaxy/map/PopupStar.h"

#include <cctype>

#include "core/DebugMode.h"
#include "core/EnumNames.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/SpatialObjectInfo.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/RenderingReference.h"
#include "ship/SpaceShip.h"

using namespace engine;

// Writes just the four instrument flags and leaves the star, mode and costs alone. Broken is asked
// separately from working, because a broken Interferometer gets a notice while a missing one hides
// the block.
void PopupStarFacts::ReadInstruments(const SpaceShip* ship) {
    telescope = ship && ship->HasWorkingTechnology(TechnologyType::Telescope);
    interferometer = ship && ship->HasWorkingTechnology(TechnologyType::Interferometer);
    interferometerBroken = ship && ship->IsTechnologyBroken(TechnologyType::Interferometer);
    ansible = ship && ship->HasWorkingTechnology(TechnologyType::Ansible);
}

namespace {

std::string TypeKey(SolarSystemType type) {
    std::string key = NameOf(type);
    // The name becomes a dictionary key by lowering its first letter, as "Abc" to "abc". The cast
    // matters because `tolower` is undefined for negative values.
    if (!key.empty()) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

// The positions are a contract with `FillBodies`, which reads them by number. Kinds not listed
// here are left out of the count.
std::array<int, 4> CountBodies(const Star& star) {
    std::array<int, 4> counts{};
    for (const auto& body : star.ListSpatialObjectInfos) {
        switch (body->Type) {
        case SpatialObjectType::GasPlanet:
            ++counts[0];
            break;
        case SpatialObjectType::TerrestrialPlanet:
            ++counts[1];
            break;
        case SpatialObjectType::GardenPlanet:
            ++counts[2];
            break;
        // Both kinds share the anomaly row: one station and two abandoned ships give 3.
        case SpatialObjectType::SpaceStation:
        case SpatialObjectType::AbandonedSpaceShip:
            ++counts[3];
            break;
        default:
            break;
        }
    }
    return counts;
}

Color ToneColor(StarReport::Tone tone) {
    const auto& look = RenderingReference::Look();
    switch (tone) {
    case StarReport::Tone::Green:
        return look.Green;
    case StarReport::Tone::Red:
        return look.Red;
    default:
        return look.Grey;
    }
}

// Accepts null, so callers can pass a reference's node without checking that it is set.
void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

StarReport ReportStar(const PopupStarFacts& facts, bool showTravelButton, bool isInTelescopeRange) {
    using Tone = StarReport::Tone;
    StarReport report;
    const Star* star = facts.star;
    // Leaves `TypeKey` empty, which `LoadInfoAsync` takes as the sign that no star is selected.
    if (!star) return report;
    const bool ready = star->IsInitializationFinished;

    if (!facts.telescope) {
        report.TypeKey = "reqTel";
        report.TypeTone = Tone::Red;
    } else if (!isInTelescopeRange) {
        report.TypeKey = "outOfRange";
        report.TypeTone = Tone::Grey;
    } else {
        report.TypeKey = TypeKey(star->Type);
        report.TypeTone = Tone::Green;
    }

    // A broken Interferometer is reported even out of telescope range; a working one out of range
    // shows nothing.
    if (!facts.interferometer || !isInTelescopeRange) {
        report.Bodies = facts.interferometerBroken ? StarReport::Block::Broken : StarReport::Block::Hidden;
    } else if (!ready) {
        // `Bodies` stays Hidden here, which lets `FillBodies` tell a pending count from a broken
        // instrument.
        report.WaitsForContent = true;
    } else {
        report.Bodies = facts.telescope ? StarReport::Block::Counts : StarReport::Block::NeedsTelescope;
        report.Counts = CountBodies(*star);
    }

    // The enemy line depends on the Ansible alone, not on telescope range. It can therefore ask
    // for a wait even where the body block is already settled as Hidden or Broken.
    if (facts.ansible && !ready) report.WaitsForContent = true;
    if (facts.ansible && ready)
        report.Enemy =
            star->HasEnemies(facts.blueObjectiveVisible) ? StarReport::Enemies::Present : StarReport::Enemies::Absent;

    report.BlackHoleTravel = facts.blackHoleMode;
    report.Fuel = facts.fuel;
    report.Oxygen = facts.oxygen;
    // In black-hole mode the caller's wish is ignored and range alone decides.
    report.TravelButton = facts.blackHoleMode ? isInTelescopeRange : showTravelButton;
    return report;
}

void PopupStar::Show(bool showTravelButton, bool isInTelescopeRange) {
    _isInTelescopeRange = isInTelescopeRange;
    _showTravelButton = showTravelButton || DebugMode::Read(&DebugSwitches::TravelOutsideSpaceFolder);
    if (IsVisible) {
        // Another star was tapped: the popup goes and comes back, filled for the new one.
        Hide();
        // Stopping the pending return first means that several quick taps still end in one
        // reopening, not one for each tap.
        reshow_.Stop();
        reshow_ = ShowAgain();
        return;
    }
    PlaceOnSide();
    Popup::Show();
    // Filled at once too, so that the fade in never shows the previous star.
    filling_.Stop();
    filling_ = LoadInfoAsync();
}

Routine PopupStar::ShowAgain() {
    co_await Seconds(World::kFixedStep);
    // The side is read after the pause, so a `SetSide` made in the meantime still counts.
    PlaceOnSide();
    Popup::Show();
}

void PopupStar::PlaceOnSide() {
    auto& rect = RectOf(GetNode());
    const glm::vec2 size = rect.HandSize();
    // The offset is mirrored with the anchor: 40 units in from the right edge is -40, from the
    // left edge +40. The size is passed back unchanged.
    rect.Pin(_right ? Anchor::Right : Anchor::Left, {_right ? -40.0F : 40.0F, 10}, size);
}

void PopupStar::LoadInfo() {
    Popup::LoadInfo();
    filling_.Stop();
    filling_ = LoadInfoAsync();
}

Routine PopupStar::LoadInfoAsync() {
    if (!Facts) co_return;
    StarReport report = ReportStar(Facts(), _showTravelButton, _isInTelescopeRange);
    if (report.TypeKey.empty()) co_return; // no star selected: the popup stays as it was
    if (TextStarType) SetLine(*TextStarType, report.TypeKey, report.TypeTone);
    // The two travel blocks exclude each other, so exactly one is switched on for a selected star.
    if (VexilTravel) VexilTravel->SetActive(report.BlackHoleTravel);
    if (InfosTravel) InfosTravel->SetActive(!report.BlackHoleTravel);
    if (TextFuel) TextFuel->Set(std::to_string(report.Fuel));
    if (TextOxygen) TextOxygen->Set(std::to_string(report.Oxygen));
    if (TravelButtonPanel) TravelButtonPanel->GetNode().SetActive(report.TravelButton);

    // Counts and enemies show only once the star's content is complete; until then their blocks stay away.
    if (report.WaitsForContent) {
        // Both blocks go away before the wait; otherwise the previous star's counts or enemies
        // would stand there for its whole length.
        if (InterferometerPanel) InterferometerPanel->GetNode().SetActive(false);
        if (AnsiblePanel) AnsiblePanel->GetNode().SetActive(false);
        if (CostRule) CostRule->SetActive(report.Bodies != StarReport::Block::Hidden);
        FillBodies(report); // a broken instrument says so at once
        // `Facts` is asked anew at each check because the selection may change meanwhile.
        // Deselecting also ends the wait, and the empty key below then stops the fill with the
        // blocks still hidden.
        co_await Until{[this] {
            const PopupStarFacts facts = Facts ? Facts() : PopupStarFacts{};
            return !facts.star || facts.star->IsInitializationFinished;
        }};
        // The first report was made without counts and enemies, so it has to be made again from
        // the completed star.
        report = ReportStar(Facts(), _showTravelButton, _isInTelescopeRange);
        if (report.TypeKey.empty()) co_return;
    }
    FillBodies(report);
    if (AnsiblePanel) AnsiblePanel->GetNode().SetActive(report.Enemy != StarReport::Enemies::Hidden);
    if (CostRule)
        CostRule->SetActive(report.Bodies != StarReport::Block::Hidden || report.Enemy != StarReport::Enemies::Hidden);
    if (TextAnsible && report.Enemy != StarReport::Enemies::Hidden) {
        const bool enemies = report.Enemy == StarReport::Enemies::Present;
        SetLine(*TextAnsible, enemies ? "isEnemies" : "noEnemies",
                enemies ? StarReport::Tone::Red : StarReport::Tone::Green);
    }
}

void PopupStar::FillBodies(const StarReport& report) {
    using Block = StarReport::Block;
    // Counts still to come: the caller has already hidden the panel. A Broken report passes on,
    // since it needs no content.
    if (report.WaitsForContent && report.Bodies == Block::Hidden) return;
    if (InterferometerPanel) InterferometerPanel->GetNode().SetActive(report.Bodies != Block::Hidden);
    if (report.Bodies == Block::Hidden) return;
    const bool broken = report.Bodies == Block::Broken;
    if (InterferometerText)
        SetLine(*InterferometerText, broken ? "stateBroken" : "planets",
                broken ? StarReport::Tone::Red : StarReport::Tone::Green);
    SetShown(InterferometerLine.Get(), !broken);
    // Without a Telescope this notice takes the place of the four rows, which are switched off
    // just below.
    SetShown(InterferometerTelescopeRequired ? &InterferometerTelescopeRequired->GetNode() : nullptr,
             report.Bodies == Block::NeedsTelescope);
    const bool counts = report.Bodies == Block::Counts;
    for (Node* row :
         {InterferometerGas.Get(), InterferometerRocky.Get(), InterferometerGarden.Get(), InterferometerAnomaly.Get()})
        SetShown(row, counts);
    if (!counts) return;
    ShowInterferometerIndicator(report.Counts[0], IconInterferometerGas);
    ShowInterferometerIndicator(report.Counts[1], IconInterferometerRocky);
    ShowInterferometerIndicator(report.Counts[2], IconInterferometerGarden);
    ShowInterferometerIndicator(report.Counts[3], IconInterferometerAnomaly);
}

// Icon 0 is the mark for none. With four icons, a count of 2 lights icons 1 and 2, a count of 0
// lights only icon 0, and a count of 5 lights 1 to 3.
void PopupStar::ShowInterferometerIndicator(int count, const std::vector<Ref<Node>>& icons) {
    // More bodies than icons show as many as there are icons.
    for (size_t i = 0; i < icons.size(); ++i)
        SetShown(icons[i].Get(), i == 0 ? count == 0 : static_cast<int>(i) <= count);
}

void PopupStar::SetLine(Text& text, const std::string& key, StarReport::Tone tone) {
    // A text with a dictionary item gets the key and refreshes itself through it; one without gets
    // the translated words directly. With neither item nor dictionary only the colour changes.
    if (auto* item = text.GetNode().Get<LanguageDictionaryItem>()) {
        item->Key = key;
        item->RefreshLanguage();
    } else if (LanguageDictionary::Instance) {
        text.Set(LanguageDictionary::Instance->GetInterfaceDesc(key));
    }
    text.SetColor(ToneColor(tone));
}

void PopupStar::Close() {
    // The dismissal goes out before the popup hides, so the map's handlers run while it is still
    // up.
    OnDismiss();
    Hide();
}

void PopupStar::HideTravelButton() {
    if (TravelButtonPanel) TravelButtonPanel->GetNode().SetActive(false);
}
