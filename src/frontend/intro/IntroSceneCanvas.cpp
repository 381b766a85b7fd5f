/*
 * Steps through the captions with a counter, then leaves for the loading scene. The first line is
 * read directly; later ones begin with NextMessage, which only sets a trigger, and the animation's
 * event comes back through IntroTooltip and Instance to ReadNextMessage.
 */
#include "frontend/intro/IntroSceneCanvas.h"

#include "core/Constant.h"
#include "core/EnumNames.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "frontend/intro/IntroCaptions.h"
#include "frontend/intro/IntroScene.h"
#include "screens/LanguageDictionary.h"
#include "screens/sound/Audio.h"

void IntroSceneCanvas::OnEnable() { Instance = *this; }

void IntroSceneCanvas::OnFirstFrame() {
    PlayIntroMusic();
    // Must precede ReadNextMessage, which would otherwise look in a null document and show an
    // empty line.
    ReadIntroText();
    _currentMessage = 0;
    ReadNextMessage();
}

void IntroSceneCanvas::PlayIntroMusic() {
    if (Audio::Instance) Audio::Instance->PlayMusic(IntroMusic, 2, true);
}

void IntroSceneCanvas::ReadIntroText() { _node = IntroCaptions::Read("intro"); }

void IntroSceneCanvas::ReadNextMessage() {
    // Keeps the index being shown while the counter moves on: the seventh call shows element 6,
    // equal to kLastMessage, and goes on to the zoom-out.
    const int shown = _currentMessage++;
    if (ui.Text) ui.Text->Set(IntroCaptions::At(_node, shown, NameOf(LanguageDictionary::CurrentLanguage())));
    if (shown != kLastMessage) return;
    if (ui.AnimatorZoomOut) ui.AnimatorZoomOut->SetTrigger("ZoomOut");
    if (ui.ToolTip) ui.ToolTip->SetActive(false);
}

void IntroSceneCanvas::NextMessage() {
    if (ui.Animator) ui.Animator->SetTrigger("Show");
}

void IntroSceneCanvas::SkipIntroScene() {
    if (ui.AnimatorZoomOut) ui.AnimatorZoomOut->SetTrigger("ZoomOut");
}

void IntroSceneCanvas::LoadGameChoice() { engine::World::Current().LoadScene(Constant::LOADING_SCENE); }

void IntroTooltip::ReadNextMessage() {
    if (IntroSceneCanvas::Instance) IntroSceneCanvas::Instance->ReadNextMessage();
}
