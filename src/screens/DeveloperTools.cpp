/*
 * Handlers for developers' controls that change a panel, log a result or alter the running game,
 * plus a text box drawn as a check. Those that need a shared instance do nothing when it is
 * absent.
 */
#include "screens/DeveloperTools.h"

#include <fmt/format.h>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"

void TestHelpers::OnWake() { GetNode().Destroy(); }

void TestHelpers::Bu_ToggleVisibility() {
    if (MainPannel) MainPannel->SetActive(!MainPannel->ActiveSelf());
}

void TestHelpers::Bu_TimeScaleMult(float x) {
    // Factors build up: two calls with 2 show "4.00", and after a 0 the scale stays 0.
    TimeScale *= x;
    if (Te_TimeScale) Te_TimeScale->Set(fmt::format("{:.2f}", TimeScale));
}

void PayoffTests::ShowDialogWithAllWords() {
    if (!Data::Instance) return;
    const LanguageDictionary* dictionary = LanguageDictionary::Instance.Get();
    std::string message;
    // With no dictionary the words are still listed, each with an empty translation.
    for (const auto& word : Data::Instance->Words)
        message += word.Human + " => " + (dictionary ? dictionary->GetWord(word.Human) : std::string()) + "\n";
    engine::Log::Info(message);
}

void PayoffTests::ForgetRandomTechnology() {
    if (auto* manager = GameplayManager::Instance.Get())
        engine::Log::Info("Forgot tech " + manager->Player.ForgetTechnology("rand"));
}

void PayoffTests::FindCocoonNextDrill() {
    if (auto* manager = GameplayManager::Instance.Get())
        manager->ListResourceFound.push_back(ResourceQuantity{ResourceType::Cocoon, 1});
}

void DemoScript::OnFrame() {
    // The box is built on the first frame; later frames find it and return.
    if (box_) return;
    auto& rect = engine::ui::Child(GetNode(), "ClickHere");
    rect.Pin(engine::Anchor::Top, {0, 50}, {200, 30});
    box_ = rect.Add<engine::Text>("Click Here");
}
