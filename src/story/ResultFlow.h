#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "story/ResultLines.h"

/// Where play goes on once the result screen closes. The screen opens with a list of results, applies them, and
/// either shows their lines or, with nothing to show, closes at once. Its close, which takes effect once per
/// opening however often it is asked for, goes on in the first way that applies: to the map after a warp (an action
/// waiting for the close is then dropped), to the action waiting for the close, or back to the star.
///
/// An embryo put out of use comes first: its notice is shown, and its close goes on in the same way.
class ResultFlow {
public:
    /// What the screens do for each way on.
    struct Ways {
        /// The map, scrolling to the star that the warp chose.
        std::function<void()> WarpToStar;
        /// The star-system screen of the current star, with its music and a save.
        std::function<void()> BackToStar;
        /// The notice that the embryo is lost; runs its argument when it closes, as long as this flow lives.
        std::function<void(std::function<void()>)> EmbryoNotice;
    };

    explicit ResultFlow(Ways ways) : ways_(std::move(ways)) {}

    /// Waits for the next close; replaces one already waiting.
    void SetAfterClose(std::function<void()> action) { afterClose_ = std::move(action); }
    /// Applies the results and gives the lines to show; none when there are none, the screen having closed.
    std::optional<AppliedResults> Open(std::vector<Result>& results, Player& player, const StarChart* stars);
    /// Opens with nothing applied yet, for an event whose answers come first: its close, once, goes on as any.
    void Reopen();
    /// False when this opening was already closed.
    bool Close();

    [[nodiscard]] bool IsClosed() const { return closed_; }

private:
    void GoOn();

    Ways ways_;
    std::function<void()> afterClose_;
    bool warp_ = false;
    bool embryoBroken_ = false;
    bool closed_ = true;
};
