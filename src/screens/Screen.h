#pragma once

#include "engine/scene/Node.h"
#include "screens/Messages.h"

/// The base of every screen: what the playtest driver and the tests report as the screen a control belongs to,
/// and the receiver of the screen messages.
class Screen : public engine::Component, public ViewMessages {};
