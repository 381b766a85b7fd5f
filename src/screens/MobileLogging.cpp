/*
 * Turns log lines into rich-text labels placed beside a preset label. While the component is
 * enabled, a listener feeds lines to HandleLog, which numbers them, has Entry build the text and
 * keeps a reference to the new label; toggling and clearing then work on that list. Disabling
 * removes the listener, so lines logged meanwhile are neither counted nor shown.
 */
#include "screens/MobileLogging.h"

#include "core/BuildVariant.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Longer entries keep their beginning only: a label of a whole dump would stall the viewer.
constexpr size_t kMaxEntry = 10000;
} // namespace

std::string MobileLogging::Entry(std::string_view condition, std::string_view stackTrace, LogType type, int number) {
    const std::string stack = "<color=lightblue>" + std::string(stackTrace) + "</color>";
    const std::string line(condition);
    std::string entry;
    switch (type) {
    case LogType::Error:
        entry = "<color=red>" + line + "</color>\n" + stack;
        break;
    case LogType::Assert:
        entry = "<color=red><b>" + line + "</b></color>\n" + stack;
        break;
    case LogType::Warning:
        return {};
    case LogType::Log:
        entry = line + "\n" + stack;
        break;
    case LogType::Exception:
        entry = "<color=cyan><b>" + line + "</b></color>\n" + stack;
        break;
    }
    // A warning has returned already; only a value outside the enumeration arrives here without
    // text.
    if (entry.empty()) return entry;
    entry = "#------------ " + std::to_string(number) + " -------------#\n" + entry;
    // The size is in bytes and includes the heading and tags. The notice is put on top of what is
    // kept, so a trimmed entry is a little longer than kMaxEntry.
    if (entry.size() > kMaxEntry)
        entry = "<color=magenta> #### TRIMMED CONTENT #### </color> \n " + entry.substr(0, kMaxEntry);
    return entry;
}

void MobileLogging::HandleLog(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Counted before the kind is looked at, so warnings use up numbers: an error, a warning and an
    // error are headed 1 and 3, with no 2.
    ++NbLogs;
    const std::string entry = Entry(condition, stackTrace, type, NbLogs);
    auto* preset = LogText_preset.Get();
    if (entry.empty() || !preset || !preset->GetNode().Parent()) return;
    // A copy of the preset beside it, in the viewer's font.
    auto& rect = engine::ui::Child(*preset->GetNode().Parent(), "Log " + std::to_string(NbLogs));
    if (const auto* box = preset->GetNode().Get<engine::RectTransform>())
        rect.SetAnchors(box->AnchorMin(), box->AnchorMax()).SetOffsets(box->OffsetMin(), box->OffsetMax());
    engine::TextStyle style = preset->Style();
    style.font = Font_preset;
    auto& label = rect.Add<engine::Text>(entry, style);
    rect.GetNode().SetActive(true);
    Logs.emplace_back(label);
}

void MobileLogging::Bu_ToggleLogView() {
    IsLogVisible = !IsLogVisible;
    if (LogView) LogView->SetActive(IsLogVisible);
    if (!IsLogVisible) return;
    // Reapplied at each opening, so a Font_preset changed since then also reaches the labels made
    // earlier.
    for (auto& log : Logs) {
        if (!log) continue;
        engine::TextStyle style = log->Style();
        style.font = Font_preset;
        log->SetStyle(style);
    }
}

// NbLogs is left alone, so the numbering carries on after a clear.
void MobileLogging::Bu_ClearLog() {
    for (auto log = Logs.rbegin(); log != Logs.rend(); ++log)
        if (*log) (*log)->GetNode().Destroy();
    Logs.clear();
}

void MobileLogging::OnWake() {
    if (!Keep && !build_variant::IsDevelopment()) GetNode().Destroy();
}

void MobileLogging::OnEnable() {
    // The listener holds a Ref and not a bare pointer, so a call that comes after the component is
    // gone does nothing.
    engine::Ref<MobileLogging> self = this;
    listener_ = engine::Log::AddListener([self](engine::Log::Level level, std::string_view line) {
        if (!self) return;
        const LogType type = level == engine::Log::Level::Error     ? LogType::Error
                             : level == engine::Log::Level::Warning ? LogType::Warning
                                                                    : LogType::Log;
        self->HandleLog(line, "", type);
    });
}

void MobileLogging::OnDisable() { engine::Log::RemoveListener(listener_); }
