#include "frontend/intro/IntroSceneVideo.h"

#include "core/Constant.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/App.h"
#include "engine/input/Buttons.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "frontend/intro/IntroCaptions.h"
#include "frontend/intro/IntroSceneVideoMobile.h"
#include "screens/LanguageDictionary.h"
#include "screens/sound/Audio.h"

void IntroSceneVideoBase::OnEnable() {
    // Only a press of the mouse counts, not a key: the input hub tells the two apart.
    inputListener_ = engine::InputHub::Current().Listen(
        [ref = engine::Ref<IntroSceneVideoBase>(*this)](const engine::InputEvent& event) {
            if (auto* self = ref.Get(); self && std::holds_alternative<engine::PointerDown>(event)) {
                const int pointer = std::get<engine::PointerDown>(event).pointer;
                if (pointer == 0 || pointer == 1) self->clicked_ = true;
            }
        });
}

void IntroSceneVideoBase::OnDisable() { engine::InputHub::Current().Forget(inputListener_); }

void IntroSceneVideoBase::OnFirstFrame() {
    // The browser's own does all this only with a run's manager about.
    if (GameplayManager::Instance) GameplayManager::Instance->RefreshLanguageInGame();
    if (Audio::Instance && (!browser_ || GameplayManager::Instance)) Audio::Instance->StopMusic();
    auto& film = engine::movie::MoviePlayer::Start(IntroSceneVideoMobile::kIntroMovie);
    // A click or the validation button leaves this film, not any key: the controller tests them itself.
    film.endsOnAnyInput = false;
    film_ = film;
}

void IntroSceneVideoWebGL::OnFirstFrame() {
    if (GameplayManager::Instance) lang = NameOf(GameplayManager::Instance->Parameters.Language);
    IntroSceneVideoBase::OnFirstFrame();
}

void IntroSceneVideoBase::OnFrame() {
    const bool pressed = clicked_ || engine::Buttons::Current().GetButton("Validation");
    clicked_ = false;
    auto* film = film_.Get();
    // A film that can't play, or has played, leaves nothing to wait for.
    if (pressed || !film || film->Finished()) {
        LoadGame();
        return;
    }
    while (nextCue_ < cues.size() && cues[nextCue_].time <= film->Clock()) {
        const Cue& cue = cues[nextCue_++];
        if (cue.event == Cue::Event::ReadNextMessage)
            ReadNextMessage();
        else
            ClearMesssage();
    }
}

void IntroSceneVideoBase::ReadIntroText() { _node = IntroCaptions::Read("introVideo"); }

void IntroSceneVideoBase::ReadNextMessage() {
    if (_node.is_null()) ReadIntroText();
    const auto caption = IntroCaptions::At(_node, _currentMessage, CaptionLanguage());
    if (_text) _text->Set(caption);
    if (captionBand) captionBand->SetActive(!caption.empty());
    ++_currentMessage;
}

void IntroSceneVideoBase::ClearMesssage() {
    if (_text) _text->Set("");
    if (captionBand) captionBand->SetActive(false);
}

std::string IntroSceneVideoBase::CaptionLanguage() const { return NameOf(LanguageDictionary::CurrentLanguage()); }

void IntroSceneVideoBase::LoadGame() {
    if (film_) film_->Finish();
    engine::World::Current().LoadScene(Constant::LOADING_SCENE);
}
