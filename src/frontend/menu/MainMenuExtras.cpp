// The menu's smaller doors: the credits, the language, and the pages outside the game.

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/files/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"

namespace {
// Entry i is the language of LanguageButtons[i], so the two must keep the same order and length.
// Chinese has no entry, hence no button.
constexpr Language kLanguages[] = {Language::fr, Language::en, Language::ru, Language::de, Language::es, Language::pt};
} // namespace

void MainMenu::ShowCredits() {
    DismissNews();
    if (ui.PopupCredits) ui.PopupCredits->Show();
}

void MainMenu::SetLanguage(Language language) {
    auto& manager = *GameplayManager::Instance;
    manager.Parameters.Language = language == Language::cn ? Language::en : language;
    manager.RefreshLanguageInGame();
    // Comes after the language is stored, since the colour that marks the current button is read
    // back from Parameters.
    RefreshExtras();
}

const std::string& MainMenu::AddressOf(outside::Link link) const {
    return Links.Of(link, outside::StoreOf(GameplayManager::IsMobile(), outside::StoreIdentifier()));
}

void MainMenu::Open(outside::Link link) {
    const std::string& address = AddressOf(link);
    // A link without a page is ignored here as well, so a caller need not test the address first.
    if (!address.empty()) engine::Platform::Current().OpenUrl(address);
}

void MainMenu::RefreshExtras() {
    // Slot i of LinkButtons belongs to kLinks[i]. A slot with no button is passed over.
    for (size_t i = 0; i < LinkButtons.size(); ++i)
        if (auto* button = LinkButtons[i].Get()) button->GetNode().SetActive(!AddressOf(outside::kLinks[i]).empty());
    // Without a manager no language is marked, but the buttons are still enabled or disabled by
    // their text files.
    const auto* manager = GameplayManager::Instance.Get();
    for (size_t i = 0; i < LanguageButtons.size(); ++i) {
        auto* button = LanguageButtons[i].Get();
        if (!button) continue;
        // Only a language whose texts the game has can be chosen: the others would leave every label blank.
        button->SetInteractable(engine::Assets::Exists("Text/" + NameOf(kLanguages[i]) + "/interface.json"));
        // At most one button matches, and the rest are set back to the plain ink, which clears the
        // mark of the language used before.
        const bool current = manager && manager->Parameters.Language == kLanguages[i];
        if (auto* label = button->GetNode().FindChild("Label"))
            if (auto* text = label->Get<engine::Text>()) text->SetColor(current ? theme::Amber : theme::Ink);
    }
}
