#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

/// The on-screen log viewer of development builds: every line of the log becomes a label in its panel, errors
/// in red, with a numbered heading. A shipped build has no use for it: there it removes its own object as soon
/// as it wakes.
class MobileLogging final : public engine::Component {
public:
    /// The kinds of line it tells apart; the log's own levels map onto the first three.
    enum class LogType { Error, Assert, Warning, Log, Exception };

    engine::Ref<engine::Node> LogView;
    engine::Ref<engine::Text> LogText_preset;
    std::string Font_preset;
    bool IsLogVisible = false;
    int NbLogs = 0;
    std::vector<engine::Ref<engine::Text>> Logs;
    /// Kept awake in a shipped build too; a development build always keeps it.
    bool Keep = false;

    /// One line of the log: counted, and shown unless it is a warning.
    void HandleLog(std::string_view condition, std::string_view stackTrace, LogType type);
    void Bu_ToggleLogView();
    void Bu_ClearLog();

    /// The text of one entry, as its label shows it; empty for a warning. `number` is its count.
    [[nodiscard]] static std::string Entry(std::string_view condition, std::string_view stackTrace, LogType type,
                                           int number);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};
