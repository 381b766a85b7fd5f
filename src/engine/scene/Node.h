#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class World;
struct RoutineState;

/// A point in the scene tree. It owns its children and its components, and is active only while all of its
/// parents are. Destroy() hides it at once and frees it at the end of the frame.
class Node final : public Object {
public:
    explicit Node(std::string name, Node* parent = nullptr);
    ~Node() override;

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- Tree ---
    Node& AddChild(std::string name);
    [[nodiscard]] Node* Parent() const { return parent_; }
    /// Live children in order; a destroyed child leaves the list at the end of the frame.
    [[nodiscard]] std::vector<Node*> Children() const;
    [[nodiscard]] size_t ChildCount() const;
    [[nodiscard]] Node* Child(size_t index) const;
    [[nodiscard]] Node* FindChild(std::string_view name) const;
    /// Moves this node under another parent, keeping its local placement.
    void SetParent(Node& parent);
    void SetSiblingIndex(size_t index);
    [[nodiscard]] bool IsDescendantOf(const Node& other) const;

    // --- Activation ---
    void SetActive(bool active);
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInTree() const { return activeInTree_; }
    /// Hides at once: hooks OnDisable and OnDestroy run now, every Ref to it or below it empties, and the memory
    /// goes at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
    /// Turns a root node into one that outlives scene changes.
    void KeepAcrossScenes();

    // --- Components ---
    template <std::derived_from<Component> T, class... A>
    T& Add(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLiveComponent(*c)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->Get<T>()) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInTree_) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto* child : Children())
            if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    [[nodiscard]] std::vector<Component*> Components() const;

    /// Calls a method of interface I on every component at and below this node that is active in the tree,
    /// depth first. How the game sends its named messages; a node without a receiver is no error.
    template <class I, class... A>
    void Broadcast(void (I::*method)(A...), A... args) {
        if (!activeInTree_) return;
        for (auto* c : Components())
            if (auto* receiver = dynamic_cast<I*>(c); receiver && IsLiveComponent(*c)) (receiver->*method)(args...);
        for (auto* child : Children()) child->Broadcast(method, args...);
    }

    // --- Placement: local position, rotation and scale; world placement composes the parents'. ---
    glm::vec3 position{0.0F};
    glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 scale{1.0F};
    [[nodiscard]] glm::mat4 LocalMatrix() const;
    [[nodiscard]] glm::mat4 WorldMatrix() const;
    [[nodiscard]] glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 world);

    [[nodiscard]] World& GetWorld() const;

private:
    friend class Component;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    static bool IsLiveComponent(const Component& c);
    void RefreshActive(bool parentActive);
    void MarkActive(bool parentActive, std::vector<Node*>& changed);
    void MarkSubtreeDead();
    void Compact(std::vector<std::unique_ptr<Node>>& deadNodes,
                 std::vector<std::unique_ptr<Component>>& deadComponents);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool destroyed_ = false;
    bool hasDead_ = false;
    bool persistent_ = false;
};

/// Behaviour attached to a node. The hooks run in this order over a component's life: OnWake once, when its node
/// is first active; OnEnable each time it becomes active; OnFirstFrame before its first frame; then every fixed
/// step, frame and late frame while active; OnDisable each time it stops being active; OnDestroy once.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] Node& GetNode() const { return *node_; }
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node active in the tree, and not destroyed.
    [[nodiscard]] bool IsActive() const { return enabled_ && !destroyed_ && node_ && node_->ActiveInTree(); }
    void Destroy();

    template <class T>
    [[nodiscard]] T* Get() const {
        return node_->Get<T>();
    }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;
    friend struct RoutineState;
    friend void AdoptRoutine(Component&, const std::shared_ptr<RoutineState>&);

    void Activate();   // runs OnWake (once) and OnEnable, or queues them while a tree is being built
    void Deactivate(); // stops routines, runs OnDisable
    void StopRoutines();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;    // OnEnable has run and OnDisable has not
    bool started_ = false; // OnFirstFrame has run
    bool destroyed_ = false;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

} // namespace engine
