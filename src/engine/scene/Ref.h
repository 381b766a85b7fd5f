#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Every node and component carries one of these. It says "gone" from the moment the object is destroyed,
/// though its memory lives on until the end of the frame, so that a call in progress may finish.
struct Liveness {
    bool alive = true;
};

/// The base of everything that a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    [[nodiscard]] bool IsAlive() const { return life_->alive; }
    [[nodiscard]] const std::shared_ptr<Liveness>& Life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

/// The only way to keep a node or component past the current call. Empty from the owner's Destroy() on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

} // namespace engine
