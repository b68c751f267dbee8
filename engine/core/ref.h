#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace Zel::Engine {

// An object shared by counting. Make one with `create`; hold it with RefPtr, or watch it with WeakRef.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    // Whoever lets go of the object meanwhile, it lasts to the end of the frame.
    void KeepUntilFrameEnds() const;

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakRef;
    friend class AutoreleasePool;

    void Retain() const { ++_count; }
    void Release() const;
    std::weak_ptr<void> Watch() const;

    mutable int _count = 1;
    mutable std::shared_ptr<void> _life;
};

// Owns every new object until the end of the frame, so that a plain pointer is enough to hand one to its owner.
class AutoreleasePool {
public:
    static void Adopt(const Ref* object);
    static void Drain();
};

// A new object that lasts to the end of the frame, and beyond once a parent or a RefPtr holds it.
template <std::derived_from<Ref> T, class... Arguments>
T* create(Arguments&&... arguments)
{
    auto* object = new T(std::forward<Arguments>(arguments)...);
    AutoreleasePool::Adopt(object);
    return object;
}

// Shares the ownership of an object. Never hold an ancestor of the holder with it: that is a cycle.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object)
    {
        if (_object) {
            static_cast<const Ref*>(_object)->Retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr()
    {
        if (_object) {
            static_cast<const Ref*>(_object)->Release();
        }
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

// Points at an object without keeping it, and is null from the moment the object's destruction begins.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object)
    {
        if (object) {
            _life = static_cast<const Ref*>(object)->Watch();
        }
    }

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace Zel::Engine
