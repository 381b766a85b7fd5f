#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct RoutineState;

/// A delayed call's handle. Cancelling an expired or empty handle does nothing.
class Timer {
public:
    Timer() = default;
    void Cancel();
    [[nodiscard]] bool IsPending() const;

private:
    friend class World;
    explicit Timer(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
    std::shared_ptr<bool> cancelled_;
};

/// The running game: the scene tree, game time, routines and delayed calls, stepped one frame at a time.
/// Game time starts above zero and advances only in Step, so a test plays an hour in seconds, and the same
/// inputs give the same run.
class World {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kStartTime = 1.0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of this thread; there is one at a time.
    static World& Current();
    static bool Exists();

    // --- Time ---
    [[nodiscard]] double Now() const { return now_; }
    [[nodiscard]] double DeltaTime() const { return delta_; }
    [[nodiscard]] double FixedNow() const { return fixedNow_; }
    [[nodiscard]] uint64_t FrameCount() const { return frame_; }
    [[nodiscard]] uint64_t FixedStepCount() const { return fixedSteps_; }
    /// True while OnFixedStep hooks run, so that a reader can tell a fixed step from a frame.
    [[nodiscard]] bool InFixedStep() const { return inFixedStep_; }

    /// One frame of `seconds` game time: fixed steps, frame hooks, routines, delayed calls, late hooks, and the
    /// freeing of what was destroyed. Called by the game loop, the playtest driver and the tests alike.
    void Step(double seconds);
    /// Hooks run after every phase of a frame, by pieces that the engine layer adds (input, animation, audio).
    enum class Phase { BeforeFixed, AfterFrame, Late };
    void AddSystem(Phase phase, std::function<void()> system);

    // --- Scenes ---
    using SceneBuilder = std::function<void(Node& root)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Loads between frames: the current scene's root goes, along with everything under it.
    void LoadScene(const std::string& name);
    /// A scene readied in the background, shown only once allowed. Scenes build in a moment here, so the load
    /// stands ready at once, at 0.9 of its progress as engines report a held load; allowing it loads the scene
    /// between frames.
    struct BackgroundLoad {
        std::string scene;
        bool allowed = false;
        [[nodiscard]] float Progress() const { return allowed ? 1.0F : 0.9F; }
        void AllowActivation();
    };
    std::shared_ptr<BackgroundLoad> LoadSceneInBackground(const std::string& name);
    /// Loads now. Used by a game's start and by tests.
    void LoadSceneNow(const std::string& name);
    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
    [[nodiscard]] Node& SceneRoot() const { return *sceneRoot_; }
    /// A root outside every scene, for what the game keeps across scene changes.
    [[nodiscard]] std::vector<Node*> Roots() const;
    Node& AddRoot(std::string name, bool keepAcrossScenes);
    void OnSceneLoaded(std::function<void(const std::string&)> listener) {
        sceneListeners_.push_back(std::move(listener));
    }

    // --- Delayed calls ---
    Timer After(double seconds, Action<> action);

    /// While a build scope is open, hooks of new components wait; the outermost scope's end runs them, so a tree is
    /// fully built and wired before any of its hooks runs.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    [[nodiscard]] bool IsBuilding() const { return buildDepth_ > 0; }
    /// Runs the hooks that waited for a build to end.
    void FlushPending();

private:
    friend class Node;
    friend class Component;
    friend struct RoutineState;
    friend void Suspend(const std::shared_ptr<RoutineState>&);

    void Register(Component& component);
    void QueueActivation(Component& component);
    void QueueStart(Component& component);
    void QueueCompaction(Node& node);
    void QueueRootCompaction() { rootsHaveDead_ = true; }
    std::unique_ptr<Node> TakeRoot(Node& node);
    void StepRoutines();
    void StepTimers();
    void FreeTheDead();
    void SwapScene(const std::string& name);

    double now_ = kStartTime;
    double delta_ = 0.0;
    double fixedNow_ = kStartTime;
    double fixedAccumulator_ = 0.0;
    uint64_t frame_ = 0;
    uint64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
    int buildDepth_ = 0;

    std::vector<std::unique_ptr<Node>> roots_;
    Node* sceneRoot_ = nullptr;
    std::string sceneName_;
    std::string pendingScene_;
    std::map<std::string, SceneBuilder> scenes_;
    std::vector<std::function<void(const std::string&)>> sceneListeners_;

    std::vector<Ref<Component>> components_;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Node>> compactions_;
    bool rootsHaveDead_ = false;
    std::vector<std::shared_ptr<RoutineState>> routines_;

    struct PendingCall {
        double time;
        uint64_t order;
        Action<> action;
        std::shared_ptr<bool> cancelled;
    };
    std::vector<PendingCall> timers_;
    uint64_t timerOrder_ = 0;

    std::vector<std::function<void()>> systems_[3];
};

// Shorthands for the current world.
inline double Now() { return World::Current().Now(); }
inline double DeltaTime() { return World::Current().DeltaTime(); }
inline Timer After(double seconds, Action<> action) { return World::Current().After(seconds, std::move(action)); }

} // namespace engine
