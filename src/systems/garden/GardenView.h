#pragma once

#include <array>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"
#include "systems/garden/GardenTalk.h"

namespace engine {
class Animator;
class Image;
class Shape;
class Text;
} // namespace engine
class CatalogueIcon;
class LastChanceWatch;
class PlanetInfo;
class Popup;
class RoundPortrait;
struct Resource;
struct Word;

/// The surface of a garden planet. The air is good here: landing refills the oxygen, the garden's music plays
/// once per planet, and the ship may drill and take off as on any surface. A people lives on each garden; the
/// first landing decides which, how it meets strangers and whether its question is a yes or a no.
///
/// The encounter is a short talk in the people's language. Its question answered rightly, the people asks for a
/// resource and gives words, a technology and perhaps a Vexil for it; answered wrongly, it turns hostile; a
/// frightened people gives a Vexil for nothing. Whatever ends the talk, but a trade turned down, the people will
/// not talk again. A passenger of this people brought home leaves the ship here with a gift.
class GardenView final : public Screen {
public:
    using AlienRelationShip = garden::AlienRelationShip;

    struct UI {
        engine::Ref<Popup> PopupGainOxygen, PopupTakeOff, PopupLeaveAlien;
        engine::Ref<engine::Text> FuelText, OxygenText, AlienRaceName, AlienText;
        engine::Ref<engine::Text> BodyName, BodyDescription;
        engine::Ref<Popup> PanelButtons;
        engine::Ref<engine::Node> EncounterLifeButton;
        engine::Ref<RoundPortrait> AlienPortrait, PlayerPortrait;
        engine::Ref<engine::Node> AlienDialogue, PlayerDialogues, AlienAfraidDialogue, DiplomacyDialogue,
            DiplomacyFailedDialogue, NothingToTradeDialogue, GiveResourceDialogue, TradeSuccessDialogue,
            TradeFailedDialogue;
        /// What fades as the talk goes on: the whole talk, the alien's words, the player's answers.
        engine::Ref<engine::Node> Talk, AlienWords, PlayerWords;
        engine::Ref<engine::Animator> Animator;
        std::array<engine::Ref<CatalogueIcon>, 12> ResourceIcons;
        /// The amber ring of the chosen icon, so that the choice is not told by brightness alone.
        std::array<engine::Ref<engine::Shape>, 12> ResourceRings;
        engine::Ref<engine::Node> Landscapes;
        engine::Ref<engine::Image> SpaceShip;
        engine::Ref<LastChanceWatch> Watch;
    } ui;

    static inline engine::Ref<GardenView> Instance;

    static GardenView& Build(engine::Node& canvas);

    void LoadView() override;
    void UnloadView() override;
    void Show();
    void FillOxygenAndPlayGardenMusic();
    /// The encounter button stays while the people is willing to talk.
    void RefreshButtonsPosition();
    void ChangeBackgroundState(bool isVisible);

    // The escort's end.
    void AfterPopupGetAlien();

    // The encounter.
    void ShowDiplomacy();
    void Approve();
    void Disapprove();
    void ResolveDiplomacy();
    void SelectResource(int index);
    void GiveResource();
    void EndPlayerDialogueShow();
    void EndHideDialogues();
    void RewardAfraid() { Rewards(AlienRelationShip::Afraid); }
    void RewardHostile() { Rewards(AlienRelationShip::Hostile); }
    void RewardTradeFailed() { Rewards(AlienRelationShip::TradeFailed); }
    void RewardTradeCancelled() { Rewards(AlienRelationShip::TradeCancelled); }
    void RewardTradeSuccess();
    void Rewards(AlienRelationShip outcome);
    void MethodAfterClose();
    void HideDialogues();

    // Drill and take-off.
    void ShowPopupDrill();
    void ShowPopupTakeOff();
    void HidePopupTakeOff();
    void TakeOff();
    void ApplyTakeOff(bool consumeResources);
    void ShowPanel();

    [[nodiscard]] PlanetInfo* Planet() const { return _planetInfo; }
    [[nodiscard]] engine::Node* Landscape() const { return _landScape.Get(); }
    [[nodiscard]] const std::vector<ResourceType>& OfferShown() const { return _listResourcePlayer; }
    [[nodiscard]] int SelectedResourceIndex() const { return _selectedResourceIndex; }

protected:
    void OnEnable() override { Instance = this; }

private:
    /// Each of the planet's people, manner and question drawn once, while still unset.
    void DrawPeople();
    void Say(const std::string& phrase);
    void ShowOnly(engine::Node* dialogue);
    void PaintIcons();
    [[nodiscard]] const Resource* CatalogueResource(ResourceType type) const;
    [[nodiscard]] bool CameFromFind() const;

    PlanetInfo* _planetInfo = nullptr;
    bool _wasShowing = false;
    /// Between a LoadView and its UnloadView: a second UnloadView finds nothing to put away.
    bool _loaded = false;
    Word* _raceNameWord = nullptr;
    engine::Ref<engine::Node> _landScape;
    const Resource* ResourceWantedByAlien = nullptr;
    std::vector<ResourceType> _listResourcePlayer;
    int _selectedResourceIndex = -1;
    bool _isAproving = false;
    /// An answer or a gift is on its way: further taps wait for its animation.
    bool _busy = false;
    engine::Ref<engine::Node> _dialogueToHide, _dialogueToShow;
    /// The planet whose garden music was asked for last, so that landing there again keeps it going.
    int _lastGardenVisited = -1;
};
