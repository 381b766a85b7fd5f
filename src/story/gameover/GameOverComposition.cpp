/*
 * Places the game-over blocks by hand from the canvas width, once for each new width. The log's
 * panel is sized first, the headline and buttons share what it leaves, and the ship goes wherever
 * room remains.
 */
#include "story/gameover/GameOverComposition.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/menu/TitleScenery.h"

namespace Anchor = engine::Anchor;

void GameOverComposition::OnLateFrame() {
    const glm::vec2 canvas = engine::Camera::CanvasSize();
    // Until all five references are set nothing is recorded, so the layout is tried again on the
    // next frame.
    if (canvas.x == laidOutFor_ || !headline || !buttons || !panel || !ship || !title) return;
    laidOutFor_ = canvas.x;
    const float margin = canvas.x < 1200 ? 56.0F : 96.0F;
    const float panelWidth = std::clamp(canvas.x * 0.36F, 420.0F, 540.0F);
    const glm::vec2 panelSize{panelWidth, panel->HandSize().y};
    panel->Pin(Anchor::Right, {-margin, 30}, panelSize);
    // At 1920 wide this is 1920 - 192 - 540 - 56 = 1132, giving the large title; at 1000 it is
    // 1000 - 112 - 420 - 56 = 412, giving the small one.
    const float left = canvas.x - 2 * margin - panelWidth - kGap;
    headline->Pin(Anchor::TopLeft, {margin, 84}, {left, headline->HandSize().y});
    buttons->Pin(Anchor::BottomLeft, {margin, -64}, {std::min(left, kButtonsWidth), buttons->HandSize().y});
    title->SetSize(left >= 600 ? 80.0F : 62.0F);
    // The ship drifts in the dark between the buttons and the log where there is room for it, and above the log
    // on a narrower window.
    const float buttonsRight = margin + std::min(left, kButtonsWidth);
    // 828 at a width of 1920, but 108 at 1000, which sends the ship above the log.
    const float room = canvas.x - margin - panelWidth - buttonsRight;
    if (room >= 330) {
        const glm::vec2 shipSize = glm::vec2{2, 1} * std::min((room - 100) * 0.5F, 210.0F);
        const glm::vec2 middle{buttonsRight + room * 0.5F, canvas.y * 0.66F};
        ship->Pin(Anchor::TopLeft, middle - shipSize * 0.5F, shipSize);
    } else {
        const glm::vec2 shipSize = glm::vec2{300, 150} * std::clamp(panelWidth / 540.0F, 0.8F, 1.0F);
        ship->Pin(Anchor::TopRight, {-margin - (panelWidth - shipSize.x) * 0.5F, 40}, shipSize);
    }
    if (auto* drift = ship->Get<DriftingShip>()) drift->Rehome();
}
