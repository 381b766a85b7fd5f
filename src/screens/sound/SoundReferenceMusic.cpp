// The music side of SoundReference: the tracks it asks the shared player for, and the machine that picks them.
#include <algorithm>

#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"

namespace {
double Now() { return engine::World::Current().Now(); }

// `length` must not be zero. It is cast to int before the remainder so that the sum stays signed.
// With three tracks, 1 gives 2 and 2 wraps to 0.
int NextIndex(int index, size_t length) { return static_cast<int>((index + 1) % static_cast<int>(length)); }
} // namespace

// Must run after the new track is started, since it asks the current stream for its duration. A
// track of 180 seconds started at 10 ends at 190. Callers must have checked Audio::Instance.
void SoundReference::ComputeMusicDuration() {
    _endTimeLastMusic = Now() + Audio::Instance->CurrentAudioSource().Duration();
}

void SoundReference::PlayTrack(const std::string& track, bool loop, bool thenAmbience) {
    Audio::Instance->PlayMusic(track, DurationFadeOutMusic, loop);
    // Replaces the request just served, so the same music is not asked for again when the track
    // ends. A screen that sets another type during the track overrides this.
    if (thenAmbience) NextMusicType = MusicType::Ambience;
    ComputeMusicDuration();
}

void SoundReference::PlayGameplayMusic() {
    if (Audio::Instance) PlayTrack(SoundData->GameplayMusic, false, true);
}

void SoundReference::PlayGameOverMusic() {
    // Asking again while the game-over track is on the current stream does not restart it.
    if (!Audio::Instance || Audio::Instance->CurrentAudioSource().Track() == SoundData->GameOverMusic) return;
    PlayTrack(SoundData->GameOverMusic, false, true);
}

// Plays the next track of the current star type's playlist. The position is kept in the
// catalogue's record, so it belongs to the star type and not to this component. A missing record
// or playlist is logged and the music goes on as it was.
void SoundReference::PlayStarMusic() {
    if (!Audio::Instance || !Data::Instance) return;
    auto& systems = Data::Instance->SolarSystems;
    const auto type = CurrentStarType();
    auto record = std::find_if(systems.begin(), systems.end(), [type](const auto& s) { return s.Type == type; });
    if (record == systems.end()) {
        engine::Log::Error("No star record for the star type whose music is asked for");
        return;
    }
    // The catalogue's record carries the music of its type; a record without a playlist takes the sound data's.
    if (record->Playlist.Musics.empty())
        for (const auto& star : SoundData->StarPlaylists)
            if (star.Type == type) record->Playlist = star.Playlist;
    const auto& musics = record->Playlist.Musics;
    if (musics.empty()) {
        engine::Log::Error("The star type whose music is asked for has no playlist");
        return;
    }
    // The index moves on before it is used: from 0 in a list of three, the tracks heard are 1, 2,
    // 0.
    record->CurrentMusicIndex = NextIndex(record->CurrentMusicIndex, musics.size());
    Audio::Instance->CrossFade(musics[static_cast<size_t>(record->CurrentMusicIndex)], DurationFadeOutMusic);
    NextMusicType = MusicType::Ambience;
    ComputeMusicDuration();
}

void SoundReference::PlayAmbienceMusic() {
    // The only track here that is asked to loop. Its end time still marks one pass, after which
    // the machine counts it as ended.
    if (Audio::Instance) PlayTrack(SoundData->AmbienceMusic, true, true);
}

void SoundReference::PlayGardenMusic() {
    if (!Audio::Instance || SoundData->GardenPlaylist.Musics.empty()) return;
    CurrentGardenMusic = NextIndex(CurrentGardenMusic, SoundData->GardenPlaylist.Musics.size());
    PlayTrack(SoundData->GardenPlaylist.Musics[static_cast<size_t>(CurrentGardenMusic)], false, true);
}

// Plays a chosen track and leaves CurrentGardenMusic, the position of the playlist in turn, as it
// is.
void SoundReference::PlayGardenMusic(int index) {
    const auto& musics = SoundData->GardenPlaylist.Musics;
    if (!Audio::Instance || musics.empty()) return;
    const auto length = static_cast<int>(musics.size());
    // Adding the length makes a negative remainder usable: with three tracks, -1 becomes (-1 + 3)
    // % 3 = 2, and 4 becomes (1 + 3) % 3 = 1.
    PlayTrack(musics[static_cast<size_t>(((index % length) + length) % length)], false, true);
}

void SoundReference::PlayEndingMusic() {
    if (Audio::Instance) PlayTrack(SoundData->EndingMusic, false, true);
}

void SoundReference::PlayCinematicMusic() {
    // The request stays Cinematic. Were it set to Ambience here, the transition from cinematic to
    // ambience would hold at once instead of at the track's end. The enemies' music relies on the
    // same.
    if (Audio::Instance) PlayTrack(SoundData->CinematicMusic, false, false);
}

void SoundReference::PlayEnemiesMusic() {
    if (Audio::Instance) PlayTrack(SoundData->EnemiesMusic, false, false);
}

// Builds the states, whose actions start the music, and the conditions that link them. The
// conditions read NextMusicType and the end time, both of which the play methods update, so
// starting a track also decides what may follow it.
void SoundReference::BuildMusicMachine() {
    machineBuilt_ = true;
    auto& fsm = _musicFSM;
    const auto state = [&fsm, this](const char* name, void (SoundReference::*play)()) {
        return fsm.AddActionState(name, play ? std::function<void()>([this, play] { (this->*play)(); }) : nullptr,
                                  nullptr, nullptr);
    };
    const auto none = state("None", nullptr);
    const auto star = state("Star", &SoundReference::PlayStarMusic);
    // The cast picks the overload without an index, as the name alone would be ambiguous.
    const auto garden = state("Garden", static_cast<void (SoundReference::*)()>(&SoundReference::PlayGardenMusic));
    const auto ambience = state("Ambience", &SoundReference::PlayAmbienceMusic);
    const auto cinematic = state("Cinematic", &SoundReference::PlayCinematicMusic);
    const auto enemy = state("Enemy", &SoundReference::PlayEnemiesMusic);
    const auto gameOver = state("GameOver", &SoundReference::PlayGameOverMusic);
    const auto gamePlay = state("GamePlay", &SoundReference::PlayGameplayMusic);

    // A track counts as ended one cross-fade early, so the next one rises while it is still
    // sounding: with an end at 190 and a fade of 2 seconds, from 188 on.
    const auto ended = [this] { return Now() >= _endTimeLastMusic - DurationFadeOutMusic; };
    const auto next = [this](MusicType type) { return [this, type] { return NextMusicType == type; }; };
    // The conditions outlive this function, so they hold copies of `ended` and `next` rather than
    // references to its locals.
    const auto endedAnd = [ended, next](MusicType type) {
        return [ended, is = next(type)] { return ended() && is(); };
    };

    fsm.AddTransition(gamePlay, star, endedAnd(MusicType::Star));
    fsm.AddTransition(gamePlay, garden, next(MusicType::Garden));
    fsm.AddTransition(star, garden, next(MusicType::Garden));
    fsm.AddTransition(star, ambience, ended);
    // Playing a garden track resets the request to ambience, so another garden track follows only
    // if a screen asks for the garden again before the end.
    fsm.AddTransition(garden, garden, endedAnd(MusicType::Garden));
    fsm.AddTransition(garden, ambience, ended);
    // The transitions given without a source state are for music that may be asked for from more
    // than one state.
    fsm.AddTransition(cinematic, next(MusicType::Cinematic));
    fsm.AddTransition(enemy, next(MusicType::Enemy));
    fsm.AddTransition(gameOver, next(MusicType::GameOver));
    fsm.AddTransition(ambience, endedAnd(MusicType::Ambience));
    fsm.AddTransition(ambience, star, next(MusicType::Star));
    fsm.AddTransition(ambience, garden, next(MusicType::Garden));
    fsm.AddTransition(enemy, ambience, next(MusicType::Ambience));
    fsm.AddTransition(enemy, ambience, ended);
    fsm.AddTransition(cinematic, ambience, next(MusicType::Ambience));
    fsm.AddTransition(cinematic, ambience, ended);
    // The call is wrapped so that IsLoadingGame is looked up at each check; a screen may still
    // replace it after the machine is built.
    fsm.AddTransition(none, star, [this] { return IsLoadingGame(); });
    // This always holds, so the machine leaves the silent state without waiting for a request;
    // while a saved run loads, the star condition above holds as well.
    fsm.AddTransition(none, gamePlay, [] { return true; });
    fsm.CurrentState = none;
}
