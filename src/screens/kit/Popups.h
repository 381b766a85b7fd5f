#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

class Popup;
class PopupConfirm;

/// The popups that every scene shares, in the game's look.
namespace kit {

/// The yes/no question: its words set by whoever asks, "Cancel" and "Confirm".
PopupConfirm& ConfirmPopup(engine::Node& canvas);
/// The generic message: its words set by whoever shows it, and one button that runs `onClose` (which closes
/// it), or with no action only closes it.
Popup& MessagePopup(engine::Node& canvas, const std::string& name, engine::Action<> onClose);
/// A question of two answers: "Cancel" hides it, the amber one runs `onConfirm`.
Popup& ChoicePopup(engine::Node& canvas, const std::string& name, const std::string& titleKey,
                   const std::string& confirmName, const std::string& confirmKey, engine::Action<> onConfirm);

} // namespace kit
