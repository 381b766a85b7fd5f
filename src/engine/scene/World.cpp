/*
 * Runs the game one frame at a time. Step advances the clocks, starts new components, runs fixed
 * steps, frame hooks, routines and due calls, and leaves freeing and a requested scene change to
 * the end. Work that comes up during hooks goes into queues (activation, first frame, compaction,
 * pending scene) that are emptied at set points. Components are held as Ref and looked up again
 * before use, since a hook may destroy others. One file-level pointer names the running world,
 * through which Current, BuildScope and Suspend reach it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/scene/Routine.h"

namespace engine {

namespace {
World* current = nullptr;
} // namespace

void Timer::Cancel() {
    // The flag is shared with the queued call, which stays in timers_ until StepTimers next sees
    // the flag and drops it.
    if (cancelled_) *cancelled_ = true;
}

// StepTimers sets the same flag just before it runs a call, so a timer already reads as not
// pending inside its own action.
bool Timer::IsPending() const { return cancelled_ && !*cancelled_; }

World::World() {
    // Throwing before `current` is assigned leaves the first world in charge, as no destructor
    // runs for the failed one.
    if (current) throw std::logic_error("only one world may run at a time");
    current = this;
    auto root = std::make_unique<Node>("Scene");
    sceneRoot_ = root.get();
    roots_.push_back(std::move(root));
}

World::~World() {
    // Free the trees while this world is still current, so their destructors may reach it.
    for (auto& state : routines_) state->Stop();
    for (auto& root : roots_)
        if (!root->destroyed_) root->Destroy();
    roots_.clear();
    routines_.clear();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists() { return current != nullptr; }

World::BuildScope::BuildScope() { ++Current().buildDepth_; }

World::BuildScope::~BuildScope() {
    // A scope may outlive its world; calling Current() here would then throw out of a destructor
    // and end the program.
    if (!current) return;
    auto& world = *current;
    if (--world.buildDepth_ == 0) world.FlushPending();
}

void World::Register(Component& component) { components_.emplace_back(component); }

void World::QueueActivation(Component& component) { pendingActivation_.emplace_back(component); }

void World::QueueStart(Component& component) { pendingStart_.emplace_back(component); }

void World::QueueCompaction(Node& node) { compactions_.emplace_back(node); }

// Hands ownership to the caller. The pointer is moved out before the erase, so that only an empty
// slot is erased and the node lives on.
std::unique_ptr<Node> World::TakeRoot(Node& node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &node; });
    if (it == roots_.end()) throw std::logic_error("node is neither a child nor a root");
    auto root = std::move(*it);
    roots_.erase(it);
    return root;
}

void World::FlushPending() {
    // Activation can queue more activation: take the queue in rounds until it is empty.
    while (!pendingActivation_.empty()) {
        // Activate may append to the queue, so the loop runs over a batch of its own. The clear()
        // is needed because a moved-from vector has no guaranteed content.
        auto batch = std::move(pendingActivation_);
        pendingActivation_.clear();
        for (auto& ref : batch)
            if (auto* c = ref.Get()) c->Activate();
    }
}

void World::AddSystem(Phase phase, std::function<void()> system) {
    systems_[static_cast<int>(phase)].push_back(std::move(system));
}

void World::Step(double seconds) {
    delta_ = seconds;
    now_ += seconds;
    ++frame_;
    FlushPending();

    // Every component enabled since the last frame starts before any frame hook of this one. One that was
    // disabled again meanwhile is queued anew when it is next enabled.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            auto* c = ref.Get();
            // Skips components that are gone, already started through another entry, or not live;
            // the last keep started_ false and so can still start later.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->OnFirstFrame();
            // What this hook created is activated before the next component starts; starts queued
            // meanwhile are taken in the next round.
            FlushPending();
        }
    }

    for (auto& system : systems_[static_cast<int>(Phase::BeforeFixed)]) system();

    fixedAccumulator_ += seconds;
    // Time left over carries to the next frame: Step(0.05) from zero runs two fixed steps and
    // keeps 0.01, and the next Step(0.05) runs three. The small tolerance stops rounding from
    // putting off a step that is due.
    while (fixedAccumulator_ >= kFixedStep - 1e-9) {
        fixedAccumulator_ -= kFixedStep;
        fixedNow_ += kFixedStep;
        ++fixedSteps_;
        inFixedStep_ = true;
        // Goes by index because a hook may register components and so reallocate the vector.
        // Newcomers are reached too, but are passed over until they have started.
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* c = components_[i].Get(); c && c->live_ && c->started_) c->OnFixedStep();
        inFixedStep_ = false;
        FlushPending();
    }

    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* c = components_[i].Get(); c && c->live_ && c->started_) c->OnFrame();
    FlushPending();
    StepRoutines();
    StepTimers();
    FlushPending();
    for (auto& system : systems_[static_cast<int>(Phase::AfterFrame)]) system();

    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* c = components_[i].Get(); c && c->live_ && c->started_) c->OnLateFrame();
    FlushPending();
    for (auto& system : systems_[static_cast<int>(Phase::Late)]) system();

    FreeTheDead();
    if (!pendingScene_.empty()) {
        // The name is taken out first, so a LoadScene made by the builder or a listener is kept
        // for the end of the next frame.
        auto name = std::move(pendingScene_);
        pendingScene_.clear();
        SwapScene(name);
    }
}

void Suspend(const std::shared_ptr<RoutineState>& state) {
    state->running = false;
    auto* owner = state->owner.Get();
    // A routine whose owner is gone or inactive when it suspends is marked stopped, and
    // StepRoutines then destroys its frame.
    if (!owner || !owner->IsActive()) state->stopped = true;
    auto& routines = World::Current().routines_;
    // The first suspension enters the routine in the list; later ones find it there and must not
    // add it twice.
    if (std::find(routines.begin(), routines.end(), state) == routines.end()) routines.push_back(state);
}

void World::StepRoutines() {
    // Routines started during this pass wait for the next frame; a finished one leaves the list.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A copy, not a reference: the resumed routine may start others, which can reallocate
        // routines_.
        auto state = routines_[i];
        if (!state->ReadyToResume()) continue;
        state->running = true;
        state->handle.resume();
        if (state->running) state->running = false; // it ended without suspending
    }
    for (auto& state : routines_)
        if (state->stopped) state->DestroyFrame();
    std::erase_if(routines_, [](auto& s) { return s->Finished() && !s->running; });
}

// The delay counts from now_, which stands still within a frame. After(0) from a frame hook runs
// in the same frame; from another delayed call it waits for the next, as the due calls are already
// collected.
Timer World::After(double seconds, Action<> action) {
    auto cancelled = std::make_shared<bool>(false);
    timers_.push_back({now_ + seconds, timerOrder_++, std::move(action), cancelled});
    return Timer(cancelled);
}

void World::StepTimers() {
    // Calls come due in time order, and those due at the same time in the order they were asked for.
    std::vector<PendingCall> due;
    // Due calls leave timers_ before the first one runs, because an action may call After and grow
    // the list.
    std::erase_if(timers_, [&](PendingCall& call) {
        if (*call.cancelled) return true;
        if (call.time > now_) return false;
        due.push_back(std::move(call));
        return true;
    });
    std::stable_sort(due.begin(), due.end(),
                     [](auto& a, auto& b) { return a.time < b.time || (a.time == b.time && a.order < b.order); });
    for (auto& call : due) {
        // An earlier call of this batch may have cancelled this one.
        if (*call.cancelled) continue;
        *call.cancelled = true; // no longer pending
        call.action();
    }
}

void World::FreeTheDead() {
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
    auto compactions = std::move(compactions_);
    compactions_.clear();
    for (auto& ref : compactions)
        if (auto* node = ref.Get()) node->Compact(deadNodes, deadComponents);
    if (rootsHaveDead_) {
        rootsHaveDead_ = false;
        for (auto& root : roots_)
            if (root->destroyed_) deadNodes.push_back(std::move(root));
        // Moving the dead roots out left null slots, which must go before other code walks roots_.
        std::erase(roots_, nullptr);
    }
    std::erase_if(components_, [](auto& ref) { return !ref; });
    // Destructors run here, between frames, when nothing holds a raw pointer into the tree.
    deadComponents.clear();
    deadNodes.clear();
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

// The last request before the end of the frame wins.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<World::BackgroundLoad> World::LoadSceneInBackground(const std::string& name) {
    auto load = std::make_shared<BackgroundLoad>();
    load->scene = name;
    return load;
}

void World::BackgroundLoad::AllowActivation() {
    // A repeated call does nothing, so it cannot replace a scene requested since.
    if (allowed) return;
    allowed = true;
    Current().LoadScene(scene);
}

void World::LoadSceneNow(const std::string& name) { SwapScene(name); }

void World::SwapScene(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the present scene as it
    // was.
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error("No scene named {}", name);
        return;
    }
    for (auto& root : roots_)
        if (!root->persistent_) root->Destroy();
    FreeTheDead();
    auto root = std::make_unique<Node>("Scene");
    sceneRoot_ = root.get();
    roots_.push_back(std::move(root));
    sceneName_ = name;
    {
        // The inner block closes this scope before the listeners run, so unless an outer scope is
        // open they find the new components' waiting hooks done.
        BuildScope build;
        it->second(*sceneRoot_);
    }
    for (auto& listener : sceneListeners_) listener(name);
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> result;
    for (auto& root : roots_)
        if (!root->destroyed_) result.push_back(root.get());
    return result;
}

Node& World::AddRoot(std::string name, bool keepAcrossScenes) {
    roots_.push_back(std::make_unique<Node>(std::move(name)));
    // Without this flag the root is destroyed at the next scene swap, although it does not lie
    // under the scene's own root.
    roots_.back()->persistent_ = keepAcrossScenes;
    return *roots_.back();
}

} // namespace engine
