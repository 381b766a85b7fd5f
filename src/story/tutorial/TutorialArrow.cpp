#include "story/tutorial/TutorialArrow.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// How far the arrow rides towards its target and back, and how often.
constexpr float kBob = 9;
constexpr double kBobSpeed = 3.2;
constexpr float kGap = 6;

// A box that shows: on an active node, with some size, at least partly on the canvas.
bool Shows(Node& node) {
    if (!node.ActiveInTree() || !node.Get<RectTransform>()) return false;
    const Rect box = RectOf(node).GetRect();
    const glm::vec2 canvas = Camera::CanvasSize();
    return box.w > 0 && box.h > 0 && box.x < canvas.x && box.y < canvas.y && box.x + box.w > 0 && box.y + box.h > 0;
}
} // namespace

void TutorialArrow::Aim(Node* target, glm::vec2 position, float rotation) {
    if (target_.Get() != target) phase_ = 0;
    target_ = target;
    position_ = position;
    rotation_ = rotation;
}

void TutorialArrow::OnLateFrame() {
    Node* target = target_.Get();
    Node* image = GetNode().FindChild("Image");
    pointing_ = target && Shows(*target);
    if (image) image->SetActive(pointing_);
    if (!pointing_) return;
    phase_ += DeltaTime();
    // From the target's edge on the arrow's side, out by half the arrow and a gap, then bobbing along its line.
    const Rect box = RectOf(*target).GetRect();
    const float radians = glm::radians(rotation_);
    const glm::vec2 towards{std::sin(radians), -std::cos(radians)}; // from the target to the arrow
    const glm::vec2 half{box.w / 2, box.h / 2};
    const float edge = std::abs(towards.x) * half.x + std::abs(towards.y) * half.y;
    const float bob = kBob * static_cast<float>(0.5 + 0.5 * std::sin(phase_ * kBobSpeed));
    const glm::vec2 centre = box.Center() + towards * (edge + kGap + kSize / 2 + bob) + position_;
    RectOf(GetNode()).SetPosition(centre);
    if (auto* picture = image ? image->Get<Image>() : nullptr) picture->angle = rotation_;
}
