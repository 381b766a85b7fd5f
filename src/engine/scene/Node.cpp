/*
 * Keeps the scene tree and drives the life of its components. A change of activity first updates
 * the flags of the subtree through MarkActive, then RefreshActive calls Activate or Deactivate on
 * the components of the changed nodes. Destruction is split too: Destroy runs the hooks and
 * empties Refs at once, while the objects stay in their owner's vectors until Compact moves them
 * out. In between, lookups must skip whatever has destroyed_ set.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace engine {

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent) {
    activeInTree_ = parent ? parent->activeInTree_ : true;
}

Node::~Node() {
    // Marked first, so destructors run by the clears below already find Refs to this node empty.
    MarkDead();
    // Children and components go with the node; their Refs are already empty.
    components_.clear();
    children_.clear();
}

Node& Node::AddChild(std::string name) {
    children_.push_back(std::make_unique<Node>(std::move(name), this));
    return *children_.back();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> result;
    result.reserve(children_.size());
    for (auto& child : children_)
        if (!child->destroyed_) result.push_back(child.get());
    return result;
}

size_t Node::ChildCount() const {
    return static_cast<size_t>(
        std::count_if(children_.begin(), children_.end(), [](auto& c) { return !c->destroyed_; }));
}

Node* Node::Child(size_t index) const {
    for (auto& child : children_) {
        if (child->destroyed_) continue;
        // Only live children count down the index: in [dead, A, B], Child(1) skips the dead one,
        // lowers 1 to 0 at A and returns B.
        if (index-- == 0) return child.get();
    }
    return nullptr;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& child : children_)
        if (!child->destroyed_ && child->name_ == name) return child.get();
    return nullptr;
}

// A node counts as its own descendant, which SetParent relies on to refuse a move under itself or
// its own subtree, as that would form a cycle.
bool Node::IsDescendantOf(const Node& other) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &other) return true;
    return false;
}

void Node::SetParent(Node& parent) {
    if (&parent == parent_ || parent.IsDescendantOf(*this) || destroyed_) return;
    std::unique_ptr<Node> self;
    if (parent_) {
        auto it = std::find_if(parent_->children_.begin(), parent_->children_.end(),
                               [this](auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise delete this node in the
        // middle of the call.
        self = std::move(*it);
        parent_->children_.erase(it);
    } else {
        self = GetWorld().TakeRoot(*this);
    }
    parent_ = &parent;
    persistent_ = false;
    parent.children_.push_back(std::move(self));
    RefreshActive(parent.activeInTree_);
}

// The index applies after this node is taken out and counts destroyed siblings not yet compacted.
// Moving A to 1 in [A, B, C] gives [B, A, C]; an index past the end puts it last. Roots are left
// as they are.
void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes; no hook runs until the parent becomes
    // active.
    RefreshActive(parent_ ? parent_->activeInTree_ : true);
}

void Node::RefreshActive(bool parentActive) {
    // The whole subtree takes its new state first, so a hook that looks below its node (a popup telling its
    // children it is enabled) sees them as they now are; then the hooks run, top down.
    std::vector<Node*> changed;
    MarkActive(parentActive, changed);
    // Components() returns a copy, so a hook may add or destroy components without upsetting the
    // loop.
    for (Node* node : changed)
        for (auto* component : node->Components()) {
            // Hooks may change the tree; each call does only what the node's state at that moment asks.
            if (node->activeInTree_)
                component->Activate();
            else
                component->Deactivate();
        }
}

void Node::MarkActive(bool parentActive, std::vector<Node*>& changed) {
    const bool active = parentActive && activeSelf_ && !destroyed_;
    // Children depend only on this node's state, so when it stays the same the walk can stop here.
    // A child switched off by itself thus shields its subtree when the parent wakes.
    if (active == activeInTree_) return;
    activeInTree_ = active;
    changed.push_back(this);
    for (auto& child : children_) child->MarkActive(active, changed);
}

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Runs before anything is marked dead, so OnDisable can still follow Refs into this subtree.
    RefreshActive(false);
    MarkSubtreeDead();
    // Only the parent needs compacting: the rest of the subtree is freed along with this node.
    if (parent_)
        parent_->hasDead_ = true, GetWorld().QueueCompaction(*parent_);
    else
        GetWorld().QueueRootCompaction();
}

// Goes top down for OnDestroy but marks dead on the way back up, so the hook can still reach its
// own node, those above it and its children through Refs.
void Node::MarkSubtreeDead() {
    destroyed_ = true;
    activeInTree_ = false;
    for (auto& component : components_) {
        // A component destroyed earlier on its own has already had its OnDestroy.
        if (component->destroyed_) continue;
        component->destroyed_ = true;
        component->StopRoutines();
        // OnDestroy pairs with OnWake: a component whose node was never active gets neither.
        if (component->woken_) component->OnDestroy();
    }
    for (auto& child : children_) child->MarkSubtreeDead();
    for (auto& component : components_) component->MarkDead();
    MarkDead();
}

void Node::KeepAcrossScenes() {
    if (parent_) return; // only a root can outlive its scene
    persistent_ = true;
}

void Node::Attach(std::unique_ptr<Component> component) {
    // Set before registration and activation, because Activate and IsActive read the node. On an
    // inactive node nothing is queued; RefreshActive activates the component later.
    component->node_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    GetWorld().Register(added);
    // Its hooks wait for the next flush, so whoever adds it can wire it first.
    if (activeInTree_) GetWorld().QueueActivation(added);
}

bool Node::IsLiveComponent(const Component& c) { return !c.destroyed_; }

std::vector<Component*> Node::Components() const {
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (auto& c : components_)
        if (!c->destroyed_) result.push_back(c.get());
    return result;
}

// Hands the dead to the caller instead of deleting them, so no destructor runs while these vectors
// are being walked. Moving leaves null slots, which the erases remove without reordering the
// survivors.
void Node::Compact(std::vector<std::unique_ptr<Node>>& deadNodes,
                   std::vector<std::unique_ptr<Component>>& deadComponents) {
    if (!hasDead_) return;
    hasDead_ = false;
    for (auto& child : children_)
        if (child->destroyed_) deadNodes.push_back(std::move(child));
    std::erase(children_, nullptr);
    for (auto& c : components_)
        if (c->destroyed_) deadComponents.push_back(std::move(c));
    std::erase(components_, nullptr);
}

glm::mat4 Node::LocalMatrix() const {
    // Applied to a point, scale comes first, then rotation, then translation: with position (10,
    // 0, 0), scale 2 and no rotation, (1, 0, 0) becomes (12, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0F), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

// Recomputed up to the root on each call, so the cost grows with depth.
glm::mat4 Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

glm::vec3 Node::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Node::SetWorldPosition(glm::vec3 world) {
    // Needs an invertible parent matrix, so no zero scale above. With a parent at (5, 0, 0) and
    // scale 2, world (9, 0, 0) gives local (2, 0, 0).
    position = parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0F)) : world;
}

World& Node::GetWorld() const { return World::Current(); }

// --- Component ---

Component::~Component() {
    MarkDead();
    StopRoutines();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Destroy() {
    if (destroyed_) return;
    Deactivate();
    destroyed_ = true;
    // Catches routines begun in OnDisable, or on a component that was not live, where Deactivate
    // returns early.
    StopRoutines();
    if (woken_) OnDestroy();
    MarkDead();
    // Compact does nothing without this flag, so it must accompany the queueing.
    node_->hasDead_ = true;
    node_->GetWorld().QueueCompaction(*node_);
}

void Component::Activate() {
    if (destroyed_ || !node_->ActiveInTree()) return;
    auto& world = node_->GetWorld();
    if (world.IsBuilding()) {
        world.QueueActivation(*this);
        return;
    }
    // Waking needs only an active node, so a disabled component still gets OnWake, but not
    // OnEnable.
    if (!woken_) {
        woken_ = true;
        OnWake();
    }
    // Checked again because OnWake may have disabled or destroyed the component, or already
    // enabled it through a nested call.
    if (live_ || !IsActive()) return;
    live_ = true;
    OnEnable();
    if (!started_) world.QueueStart(*this);
}

void Component::Deactivate() {
    if (!live_) return;
    // Cleared before the hook, so a nested Deactivate from OnDisable returns at once.
    live_ = false;
    StopRoutines();
    OnDisable();
}

void Component::StopRoutines() {
    // The list is moved out first: stopping a routine destroys its locals, whose destructors could
    // change routines_ during the loop.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& weak : routines)
        if (auto state = weak.lock()) state->Stop();
}

void AdoptRoutine(Component& owner, const std::shared_ptr<RoutineState>& state) {
    // Drops finished routines as new ones arrive, so the list does not keep growing on a
    // long-lived component.
    std::erase_if(owner.routines_, [](auto& weak) { return weak.expired(); });
    owner.routines_.push_back(state);
}

} // namespace engine
