/*
 * Lays a line of dots along a route and fades them in and out one after another. Lay works out the
 * positions, takes a free Dot for each and gives it a rank; the rank becomes a timer delay, and
 * once the timer fires OnFrame moves the opacity towards its new target. State ties the two
 * classes together: FreeDot reuses a dot only when it is Invisible, and HideAll picks only those
 * Activated or Visible.
 */
#include "galaxy/map/RouteDots.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {
constexpr float kSpacing = 40;
constexpr float kDotSize = 12;
} // namespace

std::vector<glm::vec3> RouteDotPositions(glm::vec3 from, glm::vec3 to) {
    std::vector<glm::vec3> positions;
    const glm::vec3 route = to - from;
    const float length = glm::length(route);
    // The bound that k must stay under. A route of 200 units gives 4, so k runs over 2 and 3 and
    // the dots stand at 80 and 120; one of 120 units gives exactly 2 and has no dots.
    const float count = length / kSpacing - 1;
    if (!(count > 2)) return positions; // also a route of no length, or one that is nowhere
    const glm::vec3 step = route / length * kSpacing;
    for (int k = 2; static_cast<float>(k) < count; ++k) positions.push_back(from + step * static_cast<float>(k));
    return positions;
}

void Dot::Show(int index, bool isTravelling) {
    // Leaving Invisible before the timer fires keeps FreeDot from handing out the same dot again
    // for the next position of the route.
    State = DotState::Activated;
    hide_.Cancel();
    show_.Cancel();
    const double delay = (isTravelling ? FadingDurationTravel : FadingDuration) * index;
    show_ = GetNode().GetWorld().After(delay, Action<>(*this, [this] {
                                           State = DotState::Visible;
                                           target_ = 1;
                                       }));
}

void Dot::Hide(int index, bool isTravelling) {
    if (State == DotState::Visible) {
        hide_.Cancel();
        const double delay = (isTravelling ? FadingDurationTravel : FadingDuration) * index;
        hide_ = GetNode().GetWorld().After(delay, Action<>(*this, [this] { target_ = 0; }));
        // Set while the fade is still waiting, so a second HideAll passes this dot over and does
        // not restart its delay.
        State = DotState::Deactivated;
        return;
    }
    // Never shown: there is nothing to fade out.
    SetInvisible();
}

void Dot::SetInvisible() {
    show_.Cancel();
    hide_.Cancel();
    State = DotState::Invisible;
    // The target goes to zero as well, or OnFrame would fade the dot straight back in.
    opacity_ = target_ = 0;
    Apply();
}

void Dot::OnFrame() {
    if (opacity_ != target_) {
        // A frame of 0.015 s with FadeSeconds at 0.15 moves the opacity by 0.1. The min and max
        // below stop it exactly on the target, which the exact comparisons here rely on.
        const float step = static_cast<float>(GetNode().GetWorld().DeltaTime()) / FadeSeconds;
        opacity_ = target_ > opacity_ ? std::min(target_, opacity_ + step) : std::max(target_, opacity_ - step);
        Apply();
    }
    // A dot hidden right after it became Visible may still have opacity 0; the pending timer keeps
    // it from being freed too early.
    if (opacity_ == 0 && State == DotState::Deactivated && !hide_.IsPending()) SetInvisible();
}

void Dot::OnDisable() { SetInvisible(); }

void Dot::Apply() {
    if (auto* picture = Picture.Get()) picture->color.a = opacity_;
}

void RouteDots::Lay(glm::vec3 from, glm::vec3 to, bool isTravelling) {
    // Matches the first k in RouteDotPositions: the dot 80 units out waits two delays, 0.08 s in a
    // preview or 0.4 s while travelling.
    int rank = 2;
    for (glm::vec3 position : RouteDotPositions(from, to)) {
        Dot& dot = FreeDot();
        dot.GetNode().SetActive(true);
        dot.GetNode().position = position;
        dot.Show(rank++, isTravelling);
    }
}

void RouteDots::HideAll(bool fromTheStart, bool isTravelling) {
    std::vector<Dot*> shown;
    for (auto& dot : Pool)
        if (dot && dot->IsActive() && (dot->State == Dot::DotState::Activated || dot->State == Dot::DotState::Visible))
            shown.push_back(dot.Get());
    // With five dots shown and three of them Visible, last is 2: the first three wait 2, 1 and 0
    // delays, and the two still Activated vanish at once.
    const int last = static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                                    [](Dot* dot) { return dot->State == Dot::DotState::Visible; })) -
                     1;
    for (int rank = 0; rank < static_cast<int>(shown.size()); ++rank)
        shown[rank]->Hide(fromTheStart ? rank : std::max(0, last - rank), isTravelling);
}

void RouteDots::DeactivateAll() {
    for (auto& dot : Pool)
        if (dot) dot->GetNode().SetActive(false);
}

Dot& RouteDots::FreeDot() {
    for (auto& dot : Pool)
        if (dot && dot->State == Dot::DotState::Invisible) return *dot;
    if (!MakeDot) {
        MakeDot = [](Node& layer) -> Dot& {
            auto& node = layer.AddChild("Dot");
            auto& picture = node.Add<Sprite>(Texture::Load("Texture/Map/RouteDot.png"), glm::vec2{kDotSize, kDotSize});
            // Starts transparent to match the dot's opacity of 0, since Apply does not run until
            // that changes.
            picture.color = theme::Amber.WithAlpha(0);
            auto& dot = node.Add<Dot>();
            dot.Picture = picture;
            return dot;
        };
    }
    Dot& dot = MakeDot(GetNode());
    Pool.emplace_back(dot);
    return dot;
}
