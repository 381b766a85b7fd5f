/*
 * Sets developer switches from text and carries out the ones that act by themselves. Set finds a
 * name in a table of member pointers and parses the text by the member's type. Enabling publishes
 * the component through Instance and starts two routines, one for refilling the gauges and one for
 * teaching the words; the frame step consumes the two one-shots.
 */
#include "core/DebugMode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/scene/World.h"

namespace {

using Field = std::variant<bool DebugSwitches::*, int DebugSwitches::*, SpaceShipType DebugSwitches::*>;
// Ties the text name of a switch to the member it sets; the variant's alternative tells Set how to
// parse the value.
struct Named {
    std::string_view name;
    Field field;
};

// The text is the member's own spelling, so renaming a member also changes the name that Set
// accepts.
#define VV_SWITCH(name)                                                                                                \
    Named { #name, &DebugSwitches::name }
// A switch without a row here is unknown to Set, so a new member needs one too.
const std::array kSwitches{
    VV_SWITCH(AlwaysSpaceStation),
    VV_SWITCH(AlwaysSpaceShip),
    VV_SWITCH(AlwaysGardenPlanet),
    VV_SWITCH(AlwaysRings),
    VV_SWITCH(BlackHoleInAllSystem),
    VV_SWITCH(TravelOutsideSpaceFolder),
    VV_SWITCH(NoGameOver),
    VV_SWITCH(NoAdventure),
    VV_SWITCH(OverEquiped),
    VV_SWITCH(ShowTravellingObjective),
    VV_SWITCH(ShowSolarSystemAfterAdventure),
    VV_SWITCH(ClampGalaxy),
    VV_SWITCH(KnowAllWords),
    VV_SWITCH(KnowAllTechnologies),
    VV_SWITCH(DecodeAlienLanguage),
    VV_SWITCH(ArtifactOnAllRocky),
    VV_SWITCH(EmissaryOnAllRocky),
    VV_SWITCH(NextAdventureId),
    VV_SWITCH(NearGreenObjective),
    VV_SWITCH(NearBlueObjective),
    VV_SWITCH(NearRedObjective),
    VV_SWITCH(NearYellowObjective),
    VV_SWITCH(NearOrangeObjective),
    VV_SWITCH(ForceInitialSpaceShipType),
    VV_SWITCH(InitialSpaceShipType),
    VV_SWITCH(AllShipsUnlockedAtSelection),
    VV_SWITCH(IsMobileMode),
    VV_SWITCH(InfiniteRessources),
    VV_SWITCH(EasyCraftOfTechnologies),
    VV_SWITCH(breakRandomTechno),
    VV_SWITCH(addRandomTechno),
};
#undef VV_SWITCH

std::optional<bool> ReadFlag(std::string_view value) {
    if (value == "true" || value == "1" || value == "on") return true;
    if (value == "false" || value == "0" || value == "off") return false;
    return std::nullopt;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a" and "+12" give
// nothing.
std::optional<int> ReadInt(std::string_view value) {
    int number = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (problem != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    return number;
}

} // namespace

bool DebugMode::Set(std::string_view name, std::string_view value, std::string& error) {
    const auto* named = std::ranges::find(kSwitches, name, &Named::name);
    if (named == kSwitches.end()) {
        error = "unknown developer switch '" + std::string(name) + "'";
        return false;
    }
    DebugSwitches& switches = *this;
    const bool read = std::visit(
        [&](auto field) {
            using T = std::remove_reference_t<decltype(switches.*field)>;
            std::optional<T> parsed;
            if constexpr (std::is_same_v<T, bool>)
                parsed = ReadFlag(value);
            else if constexpr (std::is_same_v<T, int>)
                parsed = ReadInt(value);
            else
                parsed = EnumFromName<SpaceShipType>(value);
            // Written only after a successful parse, so a refused value leaves the switch as it
            // was.
            if (parsed) switches.*field = *parsed;
            return parsed.has_value();
        },
        named->field);
    if (!read) error = "developer switch " + std::string(name) + " can't take the value '" + std::string(value) + "'";
    return read;
}

void DebugMode::OnEnable() {
    Instance = this;
    refill_ = coRefill();
    postStart_ = coPostStart();
    // Each scene brings its own run: the words are taught again to the player of the scene just opened.
    if (!listening_) {
        // Set once and never cleared, so enabling the component again doesn't add a second
        // listener.
        listening_ = true;
        engine::Ref<DebugMode> self = this;
        engine::World::Current().OnSceneLoaded([self](const std::string&) {
            // The listener stays registered after OnDisable, so it must check that the component
            // still exists and is active.
            if (!self || !self->IsActive()) return;
            // Drops a wait left over from the previous scene before starting a new one.
            self->postStart_.Stop();
            self->postStart_ = self->coPostStart();
        });
    }
}

void DebugMode::OnDisable() {
    // Another component may have published itself since; its entry must stay.
    if (Instance.Get() == this) Instance = nullptr;
}

engine::Routine DebugMode::coRefill() {
    // Tested once per turn, so switching it off during the wait still allows one last refill. Once
    // the loop has ended, only OnEnable starts it again.
    while (InfiniteRessources) {
        co_await engine::Seconds(2);
        // Between runs there is no manager to refill: the next turn tries again.
        if (auto* manager = GameplayManager::Instance.Get()) {
            manager->ChangeFuel(100, false);
            manager->ChangeHull(100, false);
            manager->ChangeOxygen(100, false);
        }
    }
}

engine::Routine DebugMode::coPostStart() {
    co_await engine::Seconds(1);
    // Looked up after the wait, since the manager may have changed or gone during that second.
    auto* manager = GameplayManager::Instance.Get();
    if (!KnowAllWords || !manager || !Data::Instance) co_return;
    for (const auto& word : Data::Instance->Words) manager->Player.LearnWord(word.Human);
}

void DebugMode::OnFrame() {
    auto* manager = GameplayManager::Instance.Get();
    if (breakRandomTechno) {
        // Cleared before the manager is checked, so a one-shot set while there is no manager is
        // used up without effect.
        breakRandomTechno = false;
        if (manager) manager->Player.BreakTechnology("rand");
    }
    if (addRandomTechno) {
        addRandomTechno = false;
        if (manager) manager->Player.Learn("rand", "");
    }
}
