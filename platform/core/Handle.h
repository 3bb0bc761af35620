#pragma once
// Weak references to engine objects that read as null once the object is destroyed.
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Shared between an object and every handle to it; outlives the object.
struct LifeToken {
    bool alive = true;
};

// Thrown when code dereferences a handle whose object is gone (the engine's null reference).
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a handle can point at: scene objects, components and data assets.
class EngineObject {
public:
    EngineObject() = default;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() { _token->alive = false; }

    // False from the moment the object is destroyed, although its memory lives until the end of
    // the frame.
    [[nodiscard]] bool IsAlive() const { return _token->alive; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return _token; }

protected:
    void MarkDestroyed() { _token->alive = false; }

private:
    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _token(object ? object->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _object(other.Get()), _token(_object ? other.TokenPtr() : nullptr) {}

    [[nodiscard]] T* Get() const { return (_token && _token->alive) ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    void Reset() {
        _object = nullptr;
        _token.reset();
    }

    // Handles compare by identity; two handles to destroyed objects are both equal to null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

    template <class U>
    [[nodiscard]] Handle<U> Cast() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }
    [[nodiscard]] const std::shared_ptr<LifeToken>& TokenPtr() const { return _token; }

private:
    T& Deref() const {
        T* p = Get();
        if (!p) throw NullReferenceError("the object of this reference has been destroyed or was never set");
        return *p;
    }
    T* _object = nullptr;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace Engine
