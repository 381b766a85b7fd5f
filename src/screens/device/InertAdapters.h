#pragma once

#include "engine/scene/Node.h"

// Markers that some store builds look for on scene objects. Here they do nothing.

class DisableForWSA final : public engine::Component {};
class DisableForWebGL final : public engine::Component {};
class DisableForiPhoneModel final : public engine::Component {};
