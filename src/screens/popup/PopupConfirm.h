#pragma once

#include "screens/popup/Popup.h"

/// The shared yes/no question. Confirming runs the caller's action; cancelling runs the cancel action given with
/// this very question, if any.
class PopupConfirm final : public Popup {
public:
    void Show(engine::Action<> delegateAction);
    void Show(const std::string& text, engine::Action<> delegateAction);
    void Show(engine::Action<> delegateActionOnDo, engine::Action<> delegateActionOnCancel);

    void Confirm();
    void Cancel();

private:
    engine::Action<> _delegateAction;
    engine::Action<> _delegateActionOnCancel;
};
