#pragma once

// The components that other platforms give a behaviour and this build does not: they keep their places so that
// the scenes and their callers read alike on every platform.

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

/// The desktop store's service. Nothing starts it here, so it is never initialised and its uploads do nothing.
class SteamManager final : public engine::Component {
public:
    static inline engine::Ref<SteamManager> s_instance;
    static inline bool s_EverInialized = false;
    bool m_bInitialized = false;

    [[nodiscard]] static SteamManager* Instance() { return s_instance.Get(); }
    [[nodiscard]] static bool Initialized() { return s_instance && s_instance->m_bInitialized; }
    static void UploadEasyLeaderBoardScore(int /*score*/) {}
    static void UploadStdLeaderBoardScore(int /*score*/) {}
};

/// The desktop store's statistics.
class StatsManager final : public engine::Component {
public:
    static inline engine::Ref<StatsManager> Instance;
    static constexpr const char* CONNECTION = "connection";
    static constexpr const char* STAR_VISITED = "starVisited";
    void SetStat(const std::string& /*name*/) {}
};

/// Adds the desktop store's service to the scene's "Plugins" object when it has none. Nothing calls it.
class PlatformManager final : public engine::Component {
public:
    static void AddSteamManager();
};

/// Sharing a picture of the ship with the score.
class TwitterHandler final : public engine::Component {
public:
    static inline engine::Ref<TwitterHandler> Instance;
    /// Run once the ship screen has loaded; there is nothing to upload to.
    void UploadScreenshotAfterLogin() {}

protected:
    void OnWake() override { Instance = this; }
};

/// The store account's name under a label, when the desktop store's service runs; it never does here.
class username final : public engine::Component {
public:
    std::string name;
    engine::Ref<engine::Text> uitext;

protected:
    void OnFirstFrame() override { (void)SteamManager::Initialized(); }
};
