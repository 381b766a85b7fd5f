#include "screens/popup/PopupConfirm.h"

#include "screens/LanguageDictionary.h"

void PopupConfirm::Show(engine::Action<> delegateAction) {
    Show(LanguageDictionary::Instance->GetInterfaceDesc("confirmationText", {}), std::move(delegateAction));
}

void PopupConfirm::Show(const std::string& text, engine::Action<> delegateAction) {
    // Each question brings its own answers: a cancel action left from an earlier question must never run on a
    // later, unrelated Cancel.
    _delegateActionOnCancel.Clear();
    Popup::Show(text);
    _delegateAction = std::move(delegateAction);
}

void PopupConfirm::Show(engine::Action<> delegateActionOnDo, engine::Action<> delegateActionOnCancel) {
    Show(std::move(delegateActionOnDo));
    _delegateActionOnCancel = std::move(delegateActionOnCancel);
}

void PopupConfirm::Confirm() {
    Hide();
    auto action = _delegateAction;
    action();
}

void PopupConfirm::Cancel() {
    Hide();
    if (!_delegateActionOnCancel) return;
    auto action = std::move(_delegateActionOnCancel);
    _delegateActionOnCancel.Clear();
    action();
}
