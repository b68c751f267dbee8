#pragma once

#include "engine/render/texture.h"

#include <map>

namespace Zel::Engine {

// A renderer's own copies of the textures that it has drawn, each kept for as long as its texture lives.
template <class Upload>
class UploadCache {
public:
    // `fill(upload)` is called when the copy is new or out of date.
    template <class Fill>
    const Upload& Get(Texture& texture, TextureVariant variant, Fill fill)
    {
        const auto [place, isNew] = _entries.try_emplace({&texture, variant});
        Entry& entry = place->second;
        if (isNew || entry.revision != texture.GetRevision()) {
            entry.texture = &texture;
            entry.revision = texture.GetRevision();
            fill(entry.upload);
        }
        return entry.upload;
    }

    // Must come before each frame's first Get: a new texture may have the address of a dead one.
    void DropDead()
    {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.texture; });
    }

private:
    struct Entry {
        WeakRef<Texture> texture;
        unsigned revision = 0;
        Upload upload;
    };

    std::map<std::pair<const Texture*, TextureVariant>, Entry> _entries;
};

} // namespace Zel::Engine
