#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class Component;

/// Locks the pointer's controls by subtree, over and above their own say: a guided sequence locks the whole scene
/// and unlocks, one at a time, the few things it lets the player use. The nearest node with a say, from a control
/// up to the root, decides; a node with no say anywhere above it is free. Locking or unlocking a node takes back
/// every say below it, so that a subtree is all of one mind afterwards, except for the nodes kept free, which
/// nothing locks. Says are held weakly: a node that goes takes its say with it, and a new scene starts free.
///
/// A locked control still stops the pointer, as a control that is not interactable does. The lock also tells one
/// listener of every click that reaches a control, after the control has run; a tap on something picked up rather
/// than pressed (a stack) counts as its click.
class InputLock {
public:
    static void Lock(Node& node) { Say(node, true); }
    static void Unlock(Node& node) { Say(node, false); }
    /// Free for good, whatever is locked above or on it, until `Clear`.
    static void KeepFree(Node& node);
    /// Forgets every say and every node kept free, and the click listener.
    static void Clear();
    /// Whether a control on this node may act, as far as the lock is concerned.
    [[nodiscard]] static bool Allows(const Node& node);
    [[nodiscard]] static bool Active();

    /// Called with the control of every click, once the control has run.
    static void ListenToClicks(Action<Component&> listener);
    static void ReportClick(Component& control);

private:
    static void Say(Node& node, bool locked);
};

} // namespace engine
