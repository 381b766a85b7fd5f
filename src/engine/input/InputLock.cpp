/*
 * Keeps one process-wide list of locked and unlocked nodes, and decides whether a node may act by
 * walking from it up through its parents. A new say first removes those on its node and below, so
 * a node has one at most.
 */
#include "engine/input/InputLock.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct Entry {
    Ref<Node> node;
    bool locked = false;
};

struct State {
    std::vector<Entry> says;
    std::vector<Ref<Node>> free;
    Action<Component&> clicks;

    void Prune() {
        std::erase_if(says, [](const Entry& s) { return !s.node; });
        std::erase_if(free, [](const Ref<Node>& n) { return !n; });
    }
};

State& Locks() {
    static State state;
    return state;
}
} // namespace

void InputLock::Say(Node& node, bool locked) {
    auto& state = Locks();
    state.Prune();
    std::erase_if(state.says, [&node](const Entry& s) {
        // Prune has just dropped the entries whose node is gone, so `n` can be used unchecked.
        const Node* n = s.node.Get();
        return n == &node || n->IsDescendantOf(node);
    });
    state.says.push_back({node, locked});
}

void InputLock::KeepFree(Node& node) {
    auto& state = Locks();
    state.Prune();
    if (std::ranges::find(state.free, Ref<Node>(node)) == state.free.end()) state.free.emplace_back(node);
}

void InputLock::Clear() { Locks() = State{}; }

bool InputLock::Active() {
    auto& state = Locks();
    return std::ranges::any_of(state.says, [](const Entry& s) { return s.node && s.locked; });
}

bool InputLock::Allows(const Node& node) {
    auto& state = Locks();
    if (state.says.empty()) return true;
    // The whole path is searched for a free node first, so a free ancestor beats even a lock
    // nearer to the node.
    for (const Node* n = &node; n; n = n->Parent())
        if (std::ranges::any_of(state.free, [n](const Ref<Node>& f) { return f.Get() == n; })) return true;
    for (const Node* n = &node; n; n = n->Parent())
        for (const auto& say : state.says)
            if (say.node.Get() == n) return !say.locked;
    return true;
}

void InputLock::ListenToClicks(Action<Component&> listener) { Locks().clicks = std::move(listener); }

void InputLock::ReportClick(Component& control) {
    // Calls a copy, so the listener may replace or clear itself while it runs.
    auto listener = Locks().clicks;
    listener(control);
}

} // namespace engine
