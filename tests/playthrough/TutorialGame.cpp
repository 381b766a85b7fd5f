#include "TutorialGame.h"

#include "core/GameplayManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/popup/Popup.h"
#include "story/tutorial/TutorialArrow.h"
#include "story/tutorial/TutorialView.h"

TutorialGame::TutorialGame(uint64_t seed) : road_(seed) { Start(); }

void TutorialGame::Start() {
    lastStep_ = -1;
    EXPECT_TRUE(road_.WaitForControl("QuickGame", 15));
    // The new-game popup's choice, as it hands it to the run.
    GameplayManager::Instance->Player.IsPlayingTutorial = true;
    road_.Tap("QuickGame");
    for (int i = 0; i < 150 && Step() < 0; ++i) road_.Wait(0.1);
    road_.Wait(0.5);
}

TutorialView* TutorialGame::View() const { return TutorialView::Instance.Get(); }

bool TutorialGame::Playing() const {
    return View() && View()->GetNode().ActiveInTree() && GameplayManager::Instance &&
           GameplayManager::Instance->Player.IsPlayingTutorial;
}

int TutorialGame::Step() const { return Playing() ? View()->CurrentStep - 1 : -1; }

std::optional<glm::vec2> TutorialGame::ArrowTarget(int arrow) const {
    if (!Playing()) return std::nullopt;
    const TutorialArrow* pointer = (arrow == 1 ? View()->ui.Arrow1 : View()->ui.Arrow2).Get();
    if (!pointer || !pointer->Pointing() || !pointer->Target()) return std::nullopt;
    return engine::Camera::CanvasToPixel(engine::RectOf(*pointer->Target()).GetRect().Center());
}

namespace {
std::string LineOf(const engine::Ref<Popup>& popup) {
    return popup && popup->IsVisible && popup->Description ? popup->Description->Get() : "";
}
} // namespace

std::string TutorialGame::PopupLine() const { return Playing() ? LineOf(View()->ui.PopupTutorial) : ""; }
std::string TutorialGame::TooltipLine() const { return Playing() ? LineOf(View()->ui.TooltipTutorial) : ""; }

bool TutorialGame::Follow() {
    if (!Playing() || View()->AdvancePending()) return false;
    if (road_.CanTap("NextStep")) {
        road_.Tap("NextStep");
        return true;
    }
    const auto first = ArrowTarget(1), second = ArrowTarget(2);
    // Two arrows: the line says whether to drag from one to the other, or to pick one of them.
    if (first && second && TooltipLine().starts_with("Drag")) {
        road_.Driver().Drag(*first, *second);
        return true;
    }
    // A second try at the same step takes the other arrow: the first may show what cannot be had.
    attempts_ = Step() == lastStep_ ? attempts_ + 1 : 0;
    lastStep_ = Step();
    const auto& target = second && attempts_ % 2 == 1 ? second : first;
    if (target) {
        road_.Driver().Tap(*target);
        return true;
    }
    return false;
}

bool TutorialGame::PlayUntil(int step, double seconds) {
    for (double t = 0; t < seconds && Playing() && Step() < step; t += 0.5) {
        // A player looks for a moment before pressing.
        road_.Wait(0.5);
        if (Step() < step) Follow();
    }
    return !Playing() || Step() >= step;
}
