#include "story/ResultFlow.h"

#include <memory>
#include <utility>

void ResultFlow::Reopen() {
    closed_ = false;
    embryoBroken_ = false;
}

std::optional<AppliedResults> ResultFlow::Open(std::vector<Result>& results, Player& player, const StarChart* stars) {
    Reopen();
    std::optional<AppliedResults> applied;
    if (!results.empty()) {
        applied = ApplyResults(results, player, stars);
        warp_ = warp_ || applied->Warp;
        embryoBroken_ = applied->EmbryoBroken;
    }
    if (applied && !applied->Lines.empty()) return applied;
    Close();
    return std::nullopt;
}

bool ResultFlow::Close() {
    if (closed_) return false;
    closed_ = true;
    if (embryoBroken_) {
        embryoBroken_ = false;
        // The notice comes before the way on, never instead of it: a story scene that ends with a lost embryo
        // still has to end.
        // Once only, however often the notice reports its close.
        auto told = std::make_shared<bool>(false);
        ways_.EmbryoNotice([this, told] {
            if (std::exchange(*told, true)) return;
            GoOn();
        });
        return true;
    }
    GoOn();
    return true;
}

void ResultFlow::GoOn() {
    // Taken out before it runs: the action may open the screen again and wait for another close.
    std::function<void()> action = std::move(afterClose_);
    afterClose_ = nullptr;
    if (warp_) {
        warp_ = false;
        ways_.WarpToStar();
    } else if (action) {
        action();
    } else {
        ways_.BackToStar();
    }
}
