#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace dunkora {

/// Base of whatever a `Ref` can point at: objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;
    /// From here on every reference reads empty.
    void Expire() { life_.reset(); }

private:
    friend class World;
    template <class>
    friend class Ref;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads empty once its target is destroyed. Following an empty one throws `EngineError`.
/// `T` may be only forward-declared where a `Ref<T>` is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(static_cast<const Referable&>(target).life_) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) ThrowEmptyRef();
        return *target_;
    }
    explicit operator bool() const { return !life_.expired(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace dunkora
