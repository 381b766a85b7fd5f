#pragma once

#include <functional>

#include "engine/scene/Action.h"

class Popup;
class LastChanceWatch;

/// The take-off that every ground shares, the rocky surface's and the garden's: the question asked only with a
/// working reactor, the price paid when the tanks hold it or the last chance offered when they don't, and the way
/// back to the planet's orbit. Each ground gives its own price and what to bring back when the player stays.
namespace takeoff {

struct Price {
    int fuel = 0;
    int oxygen = 0;
};

/// Puts the ground's panel away and asks, when the reactor works; else the reactor's message, then the panel again.
void Ask(Popup* question, Popup* panel, engine::Action<> bringPanelBack);

/// The answer to the question. False when there was nothing to answer (the question already going: a second press
/// is the same take-off). `lift` is called with true to pay, with false for a free lift-off won by the last chance;
/// `stay` runs when the last chance is turned down and the ship is still on the ground.
bool Confirm(Popup* question, LastChanceWatch* watch, Price price, const std::function<void(bool)>& lift,
             engine::Action<> stay);

/// Pays the price when asked to and goes back to the orbit of the planet left.
void LiftOff(bool consumeResources, Price price);

} // namespace takeoff
