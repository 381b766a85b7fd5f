// The result screen: the results applied and shown line by line, and where play goes on once it closes.

#include "core/DebugMode.h"
#include "core/GameplayManager.h"
#include "core/ResourceReferenceSprite.h"
#include "core/Sprite.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "screens/popup/Popup.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureResultValueBar.h"
#include "story/AdventureView.h"
#include "story/PopupAdventure.h"

namespace {

/// A line's icon: its catalogue record's, or a line icon of the interface by name ("WordIcon" is Icons/Word).
std::shared_ptr<Sprite> IconOf(const ResultLine& line) {
    if (line.Icon) return line.Icon->Reference();
    if (line.SharedIcon.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<Sprite>> icons;
    auto& icon = icons[line.SharedIcon];
    if (!icon) {
        icon = std::make_shared<Sprite>();
        icon->Name = line.SharedIcon;
        const std::string file = line.SharedIcon.substr(0, line.SharedIcon.rfind("Icon"));
        icon->Texture = engine::Texture::Load("Texture/Icons/" + file + ".png");
    }
    return icon;
}

} // namespace

void AdventureView::ShowResultValues(std::vector<Result> listResult, engine::Action<> methodAfterClose) {
    SetMethodAfterClose(std::move(methodAfterClose));
    ShowResultValues(std::move(listResult));
}

void AdventureView::ShowResultValues(std::vector<Result> listResult) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) {
        engine::Log::Error("No run to apply {} results to", listResult.size());
        return;
    }
    const std::optional<AppliedResults> applied = flow_.Open(listResult, manager->Player, GalaxyView::Instance.Get());
    if (!applied || !ui.PopupResultValuePanel || !ui.PopupResultValues) return;
    const auto* dictionary = LanguageDictionary::Instance.Get();
    for (const ResultLine& line : applied->Lines) {
        const std::string description =
            dictionary && !line.Description.empty() ? dictionary->GetInterfaceDesc(line.Description) : line.Description;
        AdventureResultValueBar::Build(*ui.PopupResultValuePanel)
            .Init(description, line.Value, IconOf(line), line.Count, line.Warning);
    }
    FitResultValues(applied->Lines.size());
    if (auto* sound = SoundReference::Instance.Get()) {
        if (applied->Vexil)
            sound->PlayVexil();
        else
            sound->PlayReward();
    }
    if (applied->Vexil) manager->UnlockAchievement(AchievementType::GetVexil);
    ui.PopupResultValues->Show();
}

void AdventureView::ShowResultValues() {
    // An answer that the event lacks has no results: play goes on as after an empty list, never stranded here.
    const bool answered = static_cast<size_t>(_choiceId) < _adventure.ListChoices.size();
    ShowResultValues(answered ? _adventure.ListChoices[static_cast<size_t>(_choiceId)].ListResults
                              : std::vector<Result>{});
    if (ui.PopupResultText) ui.PopupResultText->Hide();
}

void AdventureView::HideResultValues() {
    if (flow_.IsClosed()) return;
    if (ui.PopupResultValues && ui.PopupResultValues->IsVisible) ui.PopupResultValues->Hide();
    if (ui.PopupResultValuePanel)
        for (auto* line : ui.PopupResultValuePanel->Children())
            if (auto* bar = line->Get<AdventureResultValueBar>()) bar->Destroy();
    flow_.Close();
}

void AdventureView::SetMethodAfterClose(engine::Action<> methodAfterClose) {
    if (methodAfterClose)
        flow_.SetAfterClose([action = std::move(methodAfterClose)] { action(); });
    else
        flow_.SetAfterClose(nullptr);
}

void AdventureView::ContinueToWarpedStar() {
    View* view = View::Instance.Get();
    if (view && view->GalaxyScreen) view->GalaxyScreen->ChangeView();
    // The map scrolls to the star that the warp made current.
    auto* manager = GameplayManager::Instance.Get();
    if (GalaxyView::Instance && manager && manager->Player.CurrentStar())
        GalaxyView::Instance->WarpToStarStart(*manager->Player.CurrentStar());
}

void AdventureView::ContinueAtStar() {
    View* view = View::Instance.Get();
    if (GalaxyView::Instance) GalaxyView::Instance->ShowRanges();
    // Without the star's system the player goes back to the map, never left on the closed event.
    const bool toSystem = DebugMode::Read(&DebugSwitches::ShowSolarSystemAfterAdventure);
    if (view && view->SolarSystemScreen && toSystem)
        view->SolarSystemScreen->ChangeView();
    else if (view && view->GalaxyScreen)
        view->GalaxyScreen->ChangeView(); // a scene without the system screen goes back to the map
    if (auto* sound = SoundReference::Instance.Get()) sound->NextMusicType = MusicType::Star;
    if (auto* manager = GameplayManager::Instance.Get()) manager->SaveGame();
}

void AdventureView::ShowEmbryoNotice(std::function<void()> onClose) {
    if (View* view = View::Instance.Get(); view && view->Popup) {
        view->ShowPopup("embryoLost", engine::Action<>(*this, std::move(onClose)), engine::HAlign::Center);
        return;
    }
    onClose();
}
