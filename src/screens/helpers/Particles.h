#pragma once

#include "engine/fx/ParticleSettings.h"
#include "engine/scene/Node.h"
#include "screens/Messages.h"

namespace engine {
class ParticleSystem;
}

/// The graphics quality chosen in the options, as the engine holds it: 0 is the plainest; the highest until the
/// player chooses.
inline constexpr int kHighestQuality = 1;
[[nodiscard]] int QualityLevel();

/// Spares the plainest quality an effect: at quality 0 its object goes out when first activated, and after a
/// change of quality the emitter emits exactly when the quality is above 0.
class ParticleEmitterPreWarm final : public engine::Component, public QualityChangeMessage {
public:
    engine::Ref<engine::ParticleSystem> PS_Emitter;

    void QualityChange() override;

protected:
    void OnWake() override;
};

/// Makes an effect bigger or smaller as a whole: its particles' start size and speed become those it had when
/// this first woke, times `Scale`.
class ParticleSystemScaler final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> Particlesystem;
    float Scale = 1;

    void UpdateParticleSize();

protected:
    void OnWake() override { Record(); }

private:
    void Record();

    engine::Range<float> initialSize_, initialSpeed_;
    bool initialised_ = false;
};
