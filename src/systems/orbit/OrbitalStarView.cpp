// The orbit screens of the star and of the black hole: their actions, the star's collapse under the death seed and
// the ship's fall through the wormhole.

#include "systems/orbit/OrbitalStarView.h"
#include "systems/orbit/OrbitalView.h"

#include <algorithm>
#include <cmath>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "screens/StoryTemplates.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Kit.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "systems/PopupSpatialObject.h"
#include "systems/mining/MiningView.h"
#include "systems/mining/PopupGeoScan.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/ShipInOrbit.h"
#include "systems/orbit/ShipPicture.h"

using namespace engine;

namespace {
// Multiplies the colour but keeps it opaque. Channels are not clamped here, and Collapse passes
// factors of up to 2.5.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }
Color Mixed(Color a, Color b, float t) { return Color::Lerp(a, b, t).WithAlpha(1); }
} // namespace

GameplayManager* OrbitalBodyView::Manager() { return GameplayManager::Instance.Get(); }

// Returns the first record of that type, or null when there is no Data or no such record; callers
// then fall back to white. The pointer leads into Data's own list, so it should not be kept beyond
// the call that needs it.
const SolarSystem* OrbitalBodyView::LookOf(SolarSystemType type) {
    if (!Data::Instance) return nullptr;
    for (const auto& record : Data::Instance->SolarSystems)
        if (record.Type == type) return &record;
    return nullptr;
}

// The part of loading that both screens share. The texts come from the first entry of the star's
// object list; with no star, no dictionary or an empty list they keep what they showed before,
// though the panel and the ship still appear.
void OrbitalBodyView::LoadBody(const SolarSystem* look) {
    auto* manager = Manager();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    ShowPanel();
    if (const auto* words = LanguageDictionary::Instance.Get();
        words && star && !star->ListSpatialObjectInfos.empty()) {
        const auto& info = *star->ListSpatialObjectInfos.front();
        bool hull = false;
        if (auto* name = uiBody.BodyName.Get())
            name->Set(words->GetInterfaceDesc(PopupSpatialObject::NameKey(info, star->Type)));
        const std::string key = PopupSpatialObject::DescriptionKey(info, star->Type, star->IsOrangeObjective, hull);
        if (auto* line = uiBody.BodyDescription.Get()) line->Set(key.empty() ? "" : words->GetInterfaceDesc(key));
    }
    if (auto* picture = uiBody.SpaceShip.Get()) {
        ship::Show(*picture, look ? look->ColorStartShip : Color{1, 1, 1, 1});
        // FallIn switches this component off, so it has to be switched on again at each visit.
        if (auto* drift = picture->Get<ShipInOrbit>()) drift->SetEnabled(true);
    }
}

void OrbitalBodyView::UnloadView() {
    // FallIn leaves the picture dark and almost transparent; opaque white undoes that.
    if (auto* picture = uiBody.SpaceShip.Get()) picture->color = Color{1, 1, 1, 1};
}

void OrbitalBodyView::ShowPanel() { actions::SetShown(uiBody.Panel.Get(), true); }

void OrbitalBodyView::HidePanel() { actions::SetShown(uiBody.Panel.Get(), false); }

// More than a test: when there is no Vexil it also tells the player so. Callers therefore ask it
// after the conditions that should fail silently.
bool OrbitalBodyView::HasVexil() {
    auto* manager = Manager();
    if (manager && manager->Player.HasResource(ResourceType::Vexil)) return true;
    if (View::Instance) View::Instance->ShowPopup("vexilNeeded", {}, HAlign::Center);
    return false;
}

// --- The star ---

void OrbitalViewStar::LoadView() {
    auto* manager = Manager();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!star || !GetNode().ActiveInTree()) return;
    const SolarSystem* look = LookOf(star->Type);
    // A flag left true would make PlantDeathSeed and ApplyDeathSeed return at once on this visit.
    collapsing_ = false;
    auto& player = manager->Player;
    if (auto* scan = ui.ButtonScan.Get())
        scan->GetNode().SetActive(player.HasWorkingTechnology(TechnologyType::GeoScan));
    if (auto* probe = ui.ButtonProbe.Get())
        probe->GetNode().SetActive(player.HasWorkingTechnology(TechnologyType::Ultraprobe));
    if (auto* seed = ui.ButtonDeathSeed.Get())
        seed->GetNode().SetActive(player.HasWorkingTechnology(TechnologyType::DeathSeed));
    const Color main = look ? look->MainColor : Color{1, 1, 1, 1};
    if (auto* sphere = ui.Star.Get()) {
        sphere->surface = look ? look->Ramp.Reference() : nullptr;
        // A quarter of the way from white to the star's colour: a main colour of {1, 0.4, 0.2}
        // gives {1, 0.85, 0.8}.
        sphere->color = Color::Lerp(Color{1, 1, 1, 1}, main, 0.25F).WithAlpha(1);
        sphere->atmosphere = main.WithAlpha(0.7F);
        // Collapse leaves the sphere shrunk by its anchors and inactive, so both are put back
        // here.
        RectOf(sphere->GetNode()).Stretch();
        sphere->GetNode().SetActive(true);
    }
    // These pictures are blended additively, where a darker colour means a weaker glow. Mixing up
    // from black leaves the halo at 32% of the main colour and the corona at 60%.
    if (auto* halo = ui.Halo.Get()) halo->color = Color::Lerp(Color{0, 0, 0, 1}, main, 0.32F).WithAlpha(1);
    if (auto* corona = ui.Corona.Get()) corona->color = Color::Lerp(Color{0, 0, 0, 1}, main, 0.6F).WithAlpha(1);
    if (auto* flash = ui.Flash.Get()) flash->GetNode().SetActive(false);
    if (auto* disc = ui.Disc.Get()) disc->GetNode().SetActive(false);
    // The star type's own orbit picture, when it has one, in place of the system's backdrop.
    if (auto* backdrop = View::Instance ? View::Instance->Background.Get() : nullptr; backdrop && look)
        if (const auto sprite = look->Orbit.Path.empty() ? nullptr : look->Orbit.Reference()) {
            backdrop->texture = sprite->Texture;
        }
    LoadBody(look);
    manager->UnlockAchievement(AchievementType::OrbitAStar);
}

void OrbitalViewStar::ShowPopupProbe() {
    if (MiningView::ProbeView) MiningView::ProbeView->ShowPopup(uiBody.Panel.Get());
}

void OrbitalViewStar::ShowPopupGeoScan() {
    if (PopupGeoScan::Instance) PopupGeoScan::Instance->Show();
}

void OrbitalViewStar::PlantDeathSeed() {
    // `collapsing_` is tested first so that a click during the collapse brings up no message about
    // Vexil.
    if (collapsing_ || !HasVexil() || !View::Instance || !View::Instance->PopupConfirm) return;
    HidePanel();
    // Nothing is spent yet: a yes runs ApplyDeathSeed, a no just brings the panel back.
    View::Instance->PopupConfirm->Show(HANDLER(*this, ApplyDeathSeed), HANDLER(*this, ShowPanel));
}

void OrbitalViewStar::ApplyDeathSeed() {
    auto* manager = Manager();
    Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    // The answer comes later than the question, so the state is checked again, and all of it
    // before the Vexil is taken: a return here costs the player nothing.
    if (!star || !manager->Player.SpaceShip || !PlanetTexture::Instance || !Data::Instance || collapsing_) return;
    auto& player = manager->Player;
    player.SpaceShip->LoseResource(ResourceType::Vexil, 1);
    ++player.CountStarsDestroyed;
    StarSystemRun run{.IsBlueObjectiveVisible = manager->IsBlueObjectiveVisible()};
    // The callback holds a Ref that it tests before use, instead of a bare pointer to the manager.
    Ref<GameplayManager> rules = manager;
    star->Destroy(StarSystemSources{*Data::Instance, *PlanetTexture::Instance, run}, [rules](AchievementType a) {
        if (rules) rules->UnlockAchievement(a);
    });
    if (GalaxyView::Instance) GalaxyView::Instance->ShowStarSprite(*star);
    // The star is already destroyed in the game's data and on the map; what follows is the show
    // and the change of screen.
    Collapse(star->IsBlueObjective);
}

// Runs over many frames, about 2.8 seconds in all: 1.4 to swell and fall, 1 for the flash and the
// disc, 0.4 of rest. The pointers are fetched once and used after each wait, so these parts of the
// screen must outlive the routine.
Routine OrbitalViewStar::Collapse(bool registry) {
    collapsing_ = true;
    auto* sphere = ui.Star.Get();
    auto* halo = ui.Halo.Get();
    auto* flash = ui.Flash.Get();
    auto* disc = ui.Disc.Get();
    // Every frame works from this first colour; scaling the current one would multiply the change
    // again and again.
    const Color haloColour = halo ? halo->color : Color{};
    // The star swells a little and whitens, then falls in on itself; a flash; the black hole's disc opens.
    constexpr double kSwell = 0.5, kFall = 0.9, kOpen = 1.0;
    for (double t = 0; t < kSwell + kFall; t += DeltaTime()) {
        // Swell runs from 0 to 1 in the first 0.5 seconds and fall in the next 0.9. At t = 0.95
        // swell is 1 and fall is 0.5, so the size is 1.08 * 0.7575, about 0.82 of the box.
        const auto swell = static_cast<float>(std::min(1.0, t / kSwell));
        const auto fall = static_cast<float>(std::clamp((t - kSwell) / kFall, 0.0, 1.0));
        const float size = (1 + 0.08F * swell) * (1 - fall * fall * 0.97F);
        if (sphere) {
            // The same inset on all four sides keeps the sphere centred while it shrinks.
            const float inset = (1 - size) * 0.5F;
            RectOf(sphere->GetNode()).SetAnchors({inset, inset}, {1 - inset, 1 - inset});
            sphere->color = Color::Lerp(sphere->color, Color{1, 1, 1, 1}, swell * 0.1F).WithAlpha(1);
        }
        // The halo peaks at 2.5 times its colour when the swell ends and is back to its own as the
        // fall completes.
        if (halo) halo->color = Scaled(haloColour, 1 + 1.5F * swell * (1 - fall));
        co_await NextFrame{};
    }
    if (sphere) sphere->GetNode().SetActive(false);
    if (flash) {
        flash->GetNode().SetActive(true);
        flash->color.a = 1;
    }
    if (disc) {
        disc->GetNode().SetActive(true);
        disc->color.a = 0;
    }
    for (double t = 0; t < kOpen; t += DeltaTime()) {
        const auto open = static_cast<float>(t / kOpen);
        if (flash) flash->color.a = (1 - open) * (1 - open);
        if (disc) {
            disc->color.a = std::min(1.0F, open * 1.5F);
            // The disc opens from 40% of its box, an inset of 0.3, to all of it, an inset of 0.
            // Its alpha is full after two thirds of the time.
            const float inset = 0.5F - 0.5F * (0.4F + 0.6F * open);
            RectOf(disc->GetNode()).SetAnchors({inset, inset}, {1 - inset, 1 - inset});
        }
        if (halo) halo->color = Mixed(haloColour, Color{0.25F, 0.2F, 0.35F, 1}, open);
        co_await NextFrame{};
    }
    if (flash) flash->GetNode().SetActive(false);
    co_await Seconds{0.4};
    // The Registry's star falls in with the estate: the blue ending, in place of the black hole's orbit.
    if (registry) {
        // The other branch clears the flag in EnterBlackHole, so both ways out leave it false.
        collapsing_ = false;
        story_templates::Open(story_templates::BlueEnding);
    } else {
        EnterBlackHole();
    }
}

void OrbitalViewStar::EnterBlackHole() {
    collapsing_ = false;
    if (View::Instance && View::Instance->OrbitalBlackHoleScreen) View::Instance->OrbitalBlackHoleScreen->ChangeView();
}

// --- The black hole ---

void OrbitalViewBlackHole::LoadView() {
    auto* manager = Manager();
    if (!manager || !GetNode().ActiveInTree()) return;
    // `falling_` still true on arrival means that the last fall never reached its end, so the ship
    // goes back to the place and size that FallIn saved.
    if (auto* picture = uiBody.SpaceShip.Get(); picture && falling_) {
        RectOf(picture->GetNode()).SetPosition(shipHome_).SetSize(shipSize_);
        falling_ = false;
    }
    if (auto* wormhole = ui.ButtonWormhole.Get())
        wormhole->GetNode().SetActive(manager->Player.HasWorkingTechnology(TechnologyType::WormholeGenerator));
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->UpdateBlackHoleRendering();
    LoadBody(LookOf(SolarSystemType::BlackHole));
    manager->UnlockAchievement(AchievementType::OrbitABlackHole);
}

void OrbitalViewBlackHole::OnFrame() {
    // The disc breathes and its glow turns with it.
    turn_ = std::fmod(turn_ + static_cast<float>(DeltaTime()) * 0.9F, 6.2831853F);
    // The alpha swings between 0.5 and 1. At 0.9 radians a second a full breath takes about 7
    // seconds, and the wrap at a full turn keeps the phase small without a jump.
    if (auto* glow = ui.Glow.Get()) glow->color.a = 0.75F + 0.25F * std::sin(turn_);
}

void OrbitalViewBlackHole::EnterBlackHole() {
    auto* manager = Manager();
    // `falling_` comes before HasVexil, so a second click during the fall neither shows a message
    // nor spends another Vexil.
    if (!manager || falling_ || !HasVexil() || !manager->Player.SpaceShip) return;
    auto& player = manager->Player;
    player.SpaceShip->LoseResource(ResourceType::Vexil, 1);
    manager->UnlockAchievement(AchievementType::TravelThroughWormhole);
    ++player.CountWormholeJumps;
    // Once the will is read, the wormhole at JA's star leads home; every other leads to the black holes.
    const Star* star = player.CurrentStar();
    // Kept in a member because FallIn reads it only when the animation is over.
    homeward_ = star && star->IsGreenObjective && player.IsLegacyRedViewed;
    if (!homeward_) manager->IsInBlackHoleMode = true;
    HidePanel();
    FallIn();
}

void OrbitalViewBlackHole::ArriveHome() {
    auto* manager = Manager();
    auto* view = View::Instance.Get();
    // Everything the arrival needs is checked before the red ending is marked, so an early return
    // leaves the player's state as it was.
    if (!manager || !view || !view->OrbitalScreen || !OrbitalView::Instance) return;
    manager->Player.IsRedEnding = true;
    // The ending waits, cloned, for the orbit of Earth to be up before it comes over it.
    ViewConfiguration* ending = story_templates::Open(story_templates::RedEnding, false);
    // The sub-screen is chosen before the change of view, so the orbit comes up with the
    // terrestrial planet's panel.
    OrbitalView::Instance->ActivateSubScreen(SpatialObjectType::TerrestrialPlanet);
    // The callback runs later, so it holds a Ref and does nothing if the ending is gone by then.
    Ref<ViewConfiguration> scene = ending;
    view->OrbitalScreen->ChangeView(Action<>(*view, [scene] {
        if (auto* ending = scene.Get()) ending->ChangeView();
    }));
}

Routine OrbitalViewBlackHole::FallIn() {
    falling_ = true;
    auto* picture = uiBody.SpaceShip.Get();
    auto* disc = ui.Disc.Get();
    // Without the picture or the disc the spiral is skipped, but the short wait and the change of
    // screen still follow.
    if (picture && disc) {
        // Off while the loop below sets the position itself; LoadBody turns it on again.
        if (auto* drift = picture->Get<ShipInOrbit>()) drift->SetEnabled(false);
        auto& box = RectOf(picture->GetNode());
        const Rect rect = box.GetRect();
        const glm::vec2 size{rect.w, rect.h};
        const glm::vec2 from = rect.Center();
        const glm::vec2 to = disc->GetRect().Center();
        // `start` is the box's own position, while `from` and `to` are centres of rectangles. Only
        // the difference `at - from` is added to `start`, so the two kinds of coordinates are
        // never mixed.
        const glm::vec2 start = box.Position();
        // Saved in members so that LoadView can restore the ship if this routine does not get to
        // do it.
        shipHome_ = start;
        shipSize_ = size;
        // Drawn down a tightening spiral, smaller and darker as it goes, until the disc takes it.
        constexpr double kFall = 1.8;
        for (double t = 0; t < kFall; t += DeltaTime()) {
            const auto k = static_cast<float>(t / kFall);
            // The square makes the pull slow at first and fast at the end. Halfway through, pull
            // is 0.25: the arm keeps 75% of its length, the ship 77% of its size, and the alpha is
            // about 0.94.
            const float pull = k * k;
            const float angle = 5.5F * k;
            const glm::vec2 arm = (from - to) * (1 - pull);
            // Turns the arm about the disc's centre, with the sine terms reduced to flatten the
            // spiral. At angle 0 this is exactly `from`, so the ship starts without a jump.
            const glm::vec2 at = to + glm::vec2{arm.x * std::cos(angle) - arm.y * std::sin(angle) * 0.5F,
                                                arm.x * std::sin(angle) * 0.35F + arm.y * std::cos(angle)};
            box.SetPosition(start + (at - from));
            box.SetSize(size * (1 - 0.92F * pull));
            picture->color =
                Color::Lerp(Color{1, 1, 1, 1}, Color{0.35F, 0.2F, 0.5F, 1}, pull).WithAlpha(1 - pull * pull);
            co_await NextFrame{};
        }
        // Hidden first, then put back in place, so the return to the starting point is not seen.
        picture->GetNode().SetActive(false);
        box.SetPosition(start);
        box.SetSize(size);
    }
    co_await Seconds{0.3};
    falling_ = false;
    if (homeward_)
        ArriveHome();
    else if (View::Instance && View::Instance->GalaxyScreen)
        View::Instance->GalaxyScreen->ChangeView();
}

// Does nothing when there is no View or the chosen screen has not been registered with it.
void EnterStarOrbit(bool blackHole) {
    auto* view = View::Instance.Get();
    if (!view) return;
    auto& screen = blackHole ? view->OrbitalBlackHoleScreen : view->OrbitalStarScreen;
    if (screen) screen->ChangeView();
}
