#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every reference-counted object. Such objects belong to the main thread.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// The second phase of construction, run by `make`; false means that no object results.
    virtual bool init() { return true; }

    int referenceCount() const { return _references; }
    static std::size_t liveObjects();

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    void retain() const { ++_references; }
    void release() const;
    std::weak_ptr<void> lifeline() const;

    mutable int _references = 0;
    mutable std::shared_ptr<void> _lifeline;
};

/// An owning pointer. It converts to and from a plain one, since the count lives in the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object), _counted(object)
    {
        if (_counted)
            _counted->retain();
    }
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get())
    {
    }
    RefPtr(const RefPtr& other) : _object(other._object), _counted(other._counted)
    {
        if (_counted)
            _counted->retain();
    }
    RefPtr(RefPtr&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _counted(std::exchange(other._counted, nullptr))
    {
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
        return *this;
    }
    ~RefPtr()
    {
        if (_counted)
            _counted->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
    // Kept apart so that a header can hold a RefPtr to a class that it only declares.
    const Ref* _counted = nullptr;
};

/// A back-pointer: it reads as null once its object has died.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : _object(object)
    {
        if (object)
            _lifeline = static_cast<const Ref*>(object)->lifeline();
    }

    T* get() const { return _lifeline.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifeline;
};

/// Keeps the object alive until the end of the frame.
void autorelease(const Ref* object);
/// Lets go of everything autoreleased; the director does this after each frame.
void drainAutoreleased();

/// Constructs and initialises an autoreleased object; null when its `init` fails.
template <class T, class... Args>
T* make(Args&&... args)
{
    const RefPtr<T> object = new T(std::forward<Args>(args)...);
    if (!static_cast<Ref&>(*object).init())
        return nullptr;
    autorelease(object);
    return object;
}

/// Wraps a callback so that it is dropped once `target` has died, and `target` outlives any call.
template <class Function>
auto whileAlive(const Ref* target, Function function)
{
    return [weak = WeakPtr<const Ref>(target), function = std::move(function)](auto&&... args) {
        if (const RefPtr<const Ref> alive = weak.get())
            function(std::forward<decltype(args)>(args)...);
    };
}

/// A member function as such a callback.
template <class T, class Base, class... Args>
auto callback(T* target, void (Base::*method)(Args...))
{
    return whileAlive(target, [target, method](Args... args) { (target->*method)(args...); });
}

} // namespace engine
