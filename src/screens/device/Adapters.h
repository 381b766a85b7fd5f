#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

// Small components that adapt a scene to the device and the build it runs on. Each acts once, when its object
// wakes or starts, except MobileSize, which acts every frame.

/// Carries the store build's identifier, which the menu's outside links look at.
class BundleIdentificator final : public engine::Component {
public:
    std::string bundleIdentifier;
    static inline engine::Ref<BundleIdentificator> Instance;

    BundleIdentificator();

protected:
    void OnFirstFrame() override { Instance = this; }
};

/// Keeps its object only on one kind of platform, and logs what it decided.
class EnableOnPlatform final : public engine::Component {
public:
    enum class Platform { Mobile = 0, PC = 1, iOS = 2, Android = 3, GooglePlayGameService = 4 };
    Platform ActiveOnPlatform = Platform::Mobile;

    /// Whether an object set for `platform` stays on the platform the game runs on.
    [[nodiscard]] static bool IsActiveOn(Platform platform);

protected:
    void OnWake() override;
};

/// Enables a behaviour only in an easy run.
class EnableOnEasy final : public engine::Component {
public:
    engine::Ref<engine::Component> compo;

protected:
    void OnFirstFrame() override;
};

/// An object for one store build only: everywhere else it goes out when it starts.
class EnableOnlyForWSA final : public engine::Component {
protected:
    void OnFirstFrame() override;
};

/// What an exclusion removes: behaviours and whole objects.
struct Exclusions {
    std::vector<engine::Ref<engine::Component>> BehavoursToExclude;
    std::vector<engine::Ref<engine::Node>> ObjectsToExclude;
    /// Destroys every entry still there.
    void Proceed();
};

/// Removes its lists on phones.
class ExcludeOnMobile final : public engine::Component, public Exclusions {
public:
    static inline engine::Ref<ExcludeOnMobile> Instance;

protected:
    void OnWake() override;
    void OnEnable() override { Instance = this; }
};

/// Removes its lists when forced to: a desktop store build sets the flag.
class ExcludeOnPC final : public engine::Component, public Exclusions {
public:
    enum class PcModes { Steam = 0, Classic = 1 };
    PcModes mode = PcModes::Steam; // which desktop store; nothing reads it
    bool _force = false;

    void Proceed() {
        if (_force) Exclusions::Proceed();
    }

protected:
    void OnWake() override { Proceed(); }
};

/// As ExcludeOnPC, for the Windows store build.
class ExcludeOnWinStore final : public engine::Component, public Exclusions {
public:
    bool _force = false;

    void Proceed() {
        if (_force) Exclusions::Proceed();
    }

protected:
    void OnWake() override { Proceed(); }
};

/// Keeps the objects of the ordinary build and removes those of the children's edition.
class SwitchForK4P final : public engine::Component {
public:
    static inline engine::Ref<SwitchForK4P> Instance;
    std::vector<engine::Ref<engine::Node>> ObjectsToDestroyIfK4P;
    std::vector<engine::Ref<engine::Node>> ObjectsToDestroyIfNot;

protected:
    void OnWake() override;
    void OnEnable() override { Instance = this; }
};

/// Scales its canvas on handhelds, or anywhere when asked to emulate one.
class MobileSize final : public engine::Component {
public:
    engine::Ref<engine::Node> _canvas;
    float factor = 1;
    bool EmulateMobile = false;

protected:
    void OnFirstFrame() override { Apply(); }
    void OnFrame() override { Apply(); }

private:
    void Apply();
};

/// Phones play full screen.
class ForceFullScreenOnMobile final : public engine::Component {
protected:
    void OnWake() override;
};

/// Holds the game to a steady pace rather than the display's.
class FrameRateLimiter final : public engine::Component {
public:
    int targetFrameRate = 60;

protected:
    void OnFirstFrame() override;
};

/// Sets a resolution in two steps, for store builds whose window settles late. Nothing calls it here.
class WSAScreenSetter final : public engine::Component {
public:
    engine::Routine changeRes(int w, int h);
};
