/*
 * Adapts particle effects to the graphics quality and to a scale: one component switches off its
 * node or drives an emitter, the other multiplies start values recorded once.
 */
#include "screens/helpers/Particles.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Platform.h"

using namespace engine;

int QualityLevel() { return Platform::Current().QualityLevel(); }

void ParticleEmitterPreWarm::OnWake() {
    if (QualityLevel() == 0) GetNode().SetActive(false);
}

void ParticleEmitterPreWarm::QualityChange() {
    auto* emitter = PS_Emitter.Get();
    if (!emitter) return;
    if (QualityLevel() == 0)
        emitter->Stop();
    else if (!emitter->IsEmitting())
        emitter->Play();
}

void ParticleSystemScaler::Record() {
    auto* system = Particlesystem.Get();
    // The flag is set only once a system is found, so a call without one leaves a later call free
    // to record.
    if (initialised_ || !system) return;
    initialised_ = true;
    initialSize_ = system->settings.startSize;
    initialSpeed_ = system->settings.startSpeed;
}

void ParticleSystemScaler::UpdateParticleSize() {
    Record(); // asked before this woke
    auto* system = Particlesystem.Get();
    if (!system) return;
    // Worked out from the recorded values, so repeated calls do not compound: a size of 1 to 3 at
    // Scale 2 gives 2 to 6 each time.
    system->settings.startSize = {initialSize_.min * Scale, initialSize_.max * Scale};
    system->settings.startSpeed = {initialSpeed_.min * Scale, initialSpeed_.max * Scale};
}
