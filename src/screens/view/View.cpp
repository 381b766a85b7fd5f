#include "screens/view/View.h"

#include "core/ResourceReferenceTemplate.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/popup/Popup.h"
#include "screens/view/ViewConfiguration.h"

void View::ShowPopup(const std::string& textKey, engine::Action<> actionOnClose, engine::HAlign textAnchor) {
    auto text = LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(textKey, {}) : "";
    if (text.empty()) text = textKey;
    if (!Popup) return;
    Popup->Show(text);
    if (Popup->Description) Popup->Description->SetAlign(textAnchor, Popup->Description->Style().valign);
    _popupActionOnClose = std::move(actionOnClose);
}

void View::HidePopup() {
    if (Popup) Popup->Hide();
    auto action = _popupActionOnClose;
    action();
}

void View::BackToPreviousView() {
    if (auto* previous = PreviousView.Get())
        if (auto* configuration = previous->Get<ViewConfiguration>()) configuration->ChangeView();
}

ViewConfiguration* View::InstantiateView(const ResourceReferenceTemplate& view, bool changeView) {
    if (!Endings) return nullptr;
    engine::Node* clone = view.Instantiate(*Endings);
    if (!clone) return nullptr;
    clone->SetActive(false);
    auto* configuration = clone->Get<ViewConfiguration>();
    if (configuration && changeView) configuration->ChangeView();
    return configuration;
}
