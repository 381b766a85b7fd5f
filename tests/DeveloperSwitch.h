#pragma once

#include "core/DebugMode.h"
#include "engine/scene/World.h"

/// Publishes the developers' switches in the running game, as a development build does, with one flag set.
inline DebugMode& PublishSwitch(bool DebugSwitches::*flag) {
    auto& debug = engine::World::Current().AddRoot("DebugMode", true).Add<DebugMode>();
    debug.*flag = true;
    engine::World::Current().FlushPending();
    return debug;
}
