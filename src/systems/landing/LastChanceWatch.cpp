#include "systems/landing/LastChanceWatch.h"

#include "core/GameplayManager.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"

using namespace engine;

void LastChanceWatch::Offer(std::function<void(bool)> move, Action<> onCancel) {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    onCancel_ = std::move(onCancel);
    watching_ = true;
    manager->ShowPopupLastChance(std::move(move));
}

void LastChanceWatch::OnFrame() {
    if (!watching_) return;
    const auto* view = View::Instance.Get();
    const auto* manager = GameplayManager::Instance.Get();
    const Popup* popup = view ? view->PopupLastChance.Get() : nullptr;
    if (popup && popup->IsVisible) return;
    watching_ = false;
    // Gone with the move still waiting for its answer: the player turned the chance down. An answered chance has
    // taken the move already, even while its success is still being announced.
    if (manager && manager->IsLastChanceWaiting()) {
        auto cancel = std::move(onCancel_);
        onCancel_.Clear();
        cancel();
    }
}
