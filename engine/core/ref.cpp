#include "engine/core/ref.h"

#include <vector>

namespace Zel::Engine {

namespace {

// The count of a dying object: a RefPtr that its destructor makes cannot bring it back to zero.
constexpr int kDying = 1 << 30;

std::vector<const Ref*>& Pool()
{
    static std::vector<const Ref*> pool;
    return pool;
}

} // namespace

void Ref::KeepUntilFrameEnds() const
{
    if (_count < kDying) {
        Retain();
        AutoreleasePool::Adopt(this);
    }
}

void Ref::Release() const
{
    if (--_count == 0) {
        _count = kDying;
        _life.reset();
        delete this;
    }
}

std::weak_ptr<void> Ref::Watch() const
{
    if (!_life && _count < kDying) {
        _life = std::make_shared<char>();
    }
    return _life;
}

void AutoreleasePool::Adopt(const Ref* object)
{
    Pool().push_back(object);
}

void AutoreleasePool::Drain()
{
    // Taken one by one: a destructor may add to the pool.
    for (auto& pool = Pool(); !pool.empty();) {
        const Ref* object = pool.back();
        pool.pop_back();
        object->Release();
    }
}

} // namespace Zel::Engine
