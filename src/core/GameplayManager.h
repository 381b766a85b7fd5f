#pragma once

#include <functional>
#include <vector>

#include "core/Enums.h"
#include "core/Player.h"
#include "core/ResourceQuantity.h"
#include "core/save/Parameters.h"
#include "core/save/PersistentData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class EmptySlot;
class GameplayScreens;
class AchievementReporter;

/// A body being mined: its stock and its kind, which choose the tool (probe on stars and gas planets, drill
/// elsewhere) and whether the drill capacity counts.
struct MiningSite {
    IHasResources* Stock = nullptr;
    SpatialObjectType Kind = SpatialObjectType::TerrestrialPlanet;
};

/// The game manager: it holds the run and applies the game's rules to it. Every gauge change goes through it, with
/// its display and the marking of a run that runs out; it prices every move (a jump, an orbit change, a landing, a
/// take-off) and the hull damage of orbits, works out what a probe or drill launch yields, checks that a move's
/// technology works, and rolls the last chance offered when a move costs more than the player holds.
///
/// The screens are reached through `Screens` and the game services through `Achievements`; either may be absent,
/// and then nothing is shown or reported.
class GameplayManager final : public engine::Component {
public:
    GameplayManager();

    /// Every screen that asks takes its touch layout when this holds, which it does on every platform the game
    /// ships to; the answer comes from the platform so that a test can ask for the other layout.
    static bool IsMobile();

    ::Player Player;
    ::Parameters Parameters;
    ::PersistentData PersistentData;
    GameplayScreens* Screens = nullptr;
    AchievementReporter* Achievements = nullptr;

    // Switches and tuning.
    /// The new content: ten alien races, some planet looks, three derelict ships and the cocoon.
    bool ENABLENEWCONTENT = true;
    /// Each successful last chance multiplies the next one's chance by this, rounding down.
    float LastChanceFactor = 0.5F;
    /// A launch at level L breaks its tool when a draw in 0..100 falls below L x L - this, then destroys it below
    /// L x L - `MineDestroyOffset`, then is extraordinary below L x L - `MineExtraordinaryOffset`.
    float MineBreakOffset = 60;
    float MineDestroyOffset = 40;
    float MineExtraordinaryOffset = 70;
    /// The fuel that an extraordinary drill launch gives.
    int MineExtraordinaryFuel = 100;
    /// The numbers of stars visited that bring the green beacon and the first contact.
    int NightBeaconGreen = 15;
    int FirstContactBlue = 30;
    int ScoreGreenEnding = 20000, ScoreBlueEnding = 40000, ScoreRedEnding = 60000;
    int ScoreYellowEnding = 50000, ScoreOrangeEnding = 50000, ScorePerHuman = 1000;
    /// The map shows only black holes, and a trip costs nothing.
    bool IsInBlackHoleMode = false;
    bool EnablePostProcessWarpZone = true;
    bool EnableParticlesWarpZone = true;
    /// An interface text that the next menu shows, once: why the run could not go on.
    std::string PendingNotice;

    /// The manager in charge. A scene's manager takes over from the previous one when enabled (see OnEnable).
    static inline engine::Ref<GameplayManager> Instance;

    /// What the last probe or drill launch found.
    std::vector<ResourceQuantity> ListResourceFound;
    /// The level chosen for a launch (the fuel it spends).
    int LevelMine = -1;
    EmptySlot* CurrentEmptySlot = nullptr;
    [[nodiscard]] ResourceItem* SelectedResourceItem() const { return selectedResourceItem_; }
    void SetSelectedResourceItem(ResourceItem* item) { selectedResourceItem_ = item; }

    // Gauges. `unit` is the step of the floating numbers; with `canLeadToGameOver` a change that would take the gauge
    // below 0 marks the run as out of it.
    void ChangeFuel(int total, int unit, bool canLeadToGameOver);
    void ChangeOxygen(int total, int unit, bool canLeadToGameOver);
    void ChangeHull(int total, int unit, bool canLeadToGameOver);
    void ChangeFuel(int total, bool canLeadToGameOver);
    void ChangeOxygen(int total, bool canLeadToGameOver);
    void ChangeHull(int total, bool canLeadToGameOver);
    /// A story's change: never ends the run by itself.
    void ChangeSpaceShipResource(SpaceShipResourceType gauge, int total);
    /// Shows the gauges at these values at once; the run is not changed.
    void SetGaugeValues(int fuel, int oxygen, int hull);

    // Move costs and damages, from the ship's values as the rules see them and its bonuses; they need the player's
    // ship. `d` is the map distance times Constant::DistanceToFuel.
    [[nodiscard]] int ComputeFuelConsumptionTravelToStar(float d) const;
    [[nodiscard]] int ComputeOxygenConsumptionTravelToStar(float d) const;
    [[nodiscard]] int ComputeFuelConsumptionTravelToSpatialObject() const;
    [[nodiscard]] int ComputeOxygenConsumptionTravelToSpatialObject() const;
    [[nodiscard]] int ComputeFuelConsumptionLandOnRocky() const;
    [[nodiscard]] int ComputeFuelConsumptionLandOnGarden() const;
    [[nodiscard]] int ComputeDamagesLandOnGarden() const;
    [[nodiscard]] int ComputeFuelConsumptionLeaveRocky() const;
    [[nodiscard]] int ComputeFuelConsumptionLeaveGarden() const;
    [[nodiscard]] int ComputeOxygenConsumptionLeaveRocky() const;
    [[nodiscard]] int ComputeOxygenConsumptionLeaveGarden() const;
    [[nodiscard]] int ComputeDamagesOrbitGasPlanet() const;
    [[nodiscard]] int ComputeDamagesOrbitStar() const;
    [[nodiscard]] int ComputeDamagesOrbitNeutronStar() const;
    [[nodiscard]] int ComputeDamagesOrbitRedDwarf() const;
    [[nodiscard]] int ComputeDamagesOrbitBlueGiant() const;
    [[nodiscard]] int ComputeDamagesOrbitBlackHole() const;

    /// The yield of a launch at `level` on a body: replaces `ListResourceFound` and lowers the body's stock, then
    /// draws whether the tool breaks, is destroyed or has an extraordinary result. The caller passes the selected
    /// body, `Player.SelectedSpatialObjectInfo`.
    void SearchResource(int level, MiningSite site);

    /// Runs `action` when the ship has a working technology of the type; else a popup says that it is broken or
    /// missing and runs `actionOnPopupClose`, if any, as it closes.
    void DoActionWithTechnology(TechnologyType type, const std::function<void()>& action,
                                std::function<void()> actionOnPopupClose = {});

    // The last chance. The move is called with true to pay its cost, with false to be made free.
    void ShowPopupLastChance(std::function<void(bool)> actionOnOk);
    void OkPopupLastChance();
    /// A move waits for the last chance's answer: offered and neither taken nor answered yet.
    [[nodiscard]] bool IsLastChanceWaiting() const { return static_cast<bool>(actionPopupLastChanceOnOk_); }
    /// One roll at `Player.LastChance` percent; a success lowers the next chance.
    bool TestLastChance();

    [[nodiscard]] bool IsBlueObjectiveVisible() const { return Player.IsFirstContactBlueViewed; }

    /// Reports the achievement to the game services, when there are any.
    void UnlockAchievement(AchievementType achievement) const;

    /// Writes the run into `file` of the save folder. The saved mark shows after a save that succeeded; one that
    /// failed is logged, and the player is told the first time.
    bool SaveGame(const std::string& file = "vastrinevexil.sav");

    // The run's life and its end.
    /// Whether the run is ending, with the end popup of a gauge that ran out: callers stop their own flow.
    bool ShowGameOver();
    /// After an end popup: the revival, the cocoon, or the end of the run.
    void ShowGameOverView();
    /// Starts the run again from the newest embryo, judged viable.
    void ReviveLastEmbryo();
    void GiveUp();
    void HidePanelPauseAndgiveUp();
    void RestartGame();
    void BackToMainMenu();
    void BackToMainMenuImmediate();
    void ShowMainMenu();
    void QuitGame();
    /// The title of the run's end in the interface language.
    [[nodiscard]] std::string GetTitleScore() const;
    void UnlockStartingSpaceship(SpaceShipType type);
    void RefreshLanguageInGame();
    /// The current language's font on every text, shown or hidden.
    void ChangeFont();

protected:
    void OnEnable() override;

private:
    engine::Routine RefreshLanguage();
    /// Enters the game-over screen, cloned for this end.
    void EndRun();
    /// The cocoon aboard grows into a new ship, a Puce with a space folder and a reactor, and the run goes on with
    /// full gauges. False when there is no such ship to grow.
    bool RescueByCocoon();
    void ChangeGaugeValue(SpaceShipResourceType gauge, int total, int unit, bool canLeadToGameOver, int& value);

    [[nodiscard]] const ::SpaceShip& Ship() const;
    [[nodiscard]] float PowerFactor() const;
    [[nodiscard]] float EcosystemFactor() const;
    [[nodiscard]] float ResistanceFactor() const;
    [[nodiscard]] int OrbitDamage(float base) const;

    ResourceItem* selectedResourceItem_ = nullptr;
    bool saveFailureTold_ = false;
    std::function<void(bool)> actionPopupLastChanceOnOk_;
};
