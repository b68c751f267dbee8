/*
 * Shows draw lists through SDL in one of two ways. CardRenderer gives SDL the triangles of each
 * batch, with textures uploaded on first use and then kept in a cache. ProcessorRenderer has the
 * rasterizer paint the whole frame in memory and copies it over as one texture. Create chooses by
 * trying whether SDL accepts the blend mode that premultiplied colours need.
 */
#include "engine/render/window_renderer.h"

#include "engine/platform/handle.h"
#include "engine/render/rasterizer.h"
#include "engine/render/upload_cache.h"

#include <SDL.h>

namespace Zel::Engine {

namespace {

// A bitmap as SDL's texture.
struct Upload {
    void Resize(SDL_Renderer& renderer, PixelSize wanted, SDL_BlendMode blending)
    {
        // Stores the new size while comparing the old one, so an unchanged size keeps its texture
        // and the pixels in it.
        if (std::exchange(size, wanted) == wanted) {
            return;
        }
        texture.reset(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height));
        SDL_SetTextureBlendMode(texture.get(), blending);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }

    void Write(const Bitmap& rows, int top)
    {
        const SDL_Rect place{0, top, rows.GetSize().width, rows.GetSize().height};
        SDL_UpdateTexture(texture.get(), &place, rows.GetRow(0), rows.GetPitch());
    }

    Handle<SDL_Texture, SDL_DestroyTexture> texture;
    PixelSize size;
};

class CardRenderer final : public WindowRenderer {
public:
    explicit CardRenderer(SDL_Renderer& renderer) : _renderer(renderer) {}

    void Draw(const DrawList& list) override
    {
        _uploads.DropDead();
        for (const DrawList::Batch& batch : list.GetBatches()) {
            SDL_Texture* texture = batch.texture ? GetUpload(batch) : nullptr;
            // A null texture would draw as plain colour, so a batch whose picture failed to decode
            // is left out.
            if (batch.texture && !texture) {
                continue;
            }
            const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
            SDL_RenderSetClipRect(&_renderer, &clip);
            DrawTriangles(texture, list.GetVertices(batch), list.GetIndices(batch));
        }
        // Lifts the last batch's clip, which would otherwise cut whatever this renderer draws
        // next.
        SDL_RenderSetClipRect(&_renderer, nullptr);
    }

private:
    SDL_Texture* GetUpload(const DrawList::Batch& batch)
    {
        const auto fill = [&](Upload& upload) {
            upload.Resize(_renderer, batch.texture->GetPixelSize(batch.variant), PremultipliedBlending());
            if (!batch.texture->Decode(batch.variant, std::bind_front(&Upload::Write, &upload))) {
                // Drops the strips already written. The empty entry stays in the cache, so the
                // file is not tried again every frame.
                upload = {};
            }
        };
        return _uploads.Get(*batch.texture, batch.variant, fill).texture.get();
    }

    void DrawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices)
    {
        // The batch must have at least one vertex. SDL steps through the fields by sizeof(Vertex)
        // and reads Color as an SDL_Color, so those two layouts must match.
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(&_renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
    }

    SDL_Renderer& _renderer;
    UploadCache<Upload> _uploads;
};

class ProcessorRenderer final : public WindowRenderer {
public:
    explicit ProcessorRenderer(SDL_Renderer& renderer) : _renderer(renderer) {}

    void Draw(const DrawList& list) override
    {
        _frame.Resize(_renderer, list.GetFrameSize(), SDL_BLENDMODE_NONE);
        _frame.Write(_rasterizer.Draw(list), 0);
        SDL_RenderCopy(&_renderer, _frame.texture.get(), nullptr, nullptr);
    }

private:
    SDL_Renderer& _renderer;
    Rasterizer _rasterizer;
    Upload _frame;
};

} // namespace

SDL_BlendMode PremultipliedBlending()
{
    // Source plus target times what the source's alpha leaves: a part of 128 at alpha 128 over 255
    // gives 128 + 127 = 255.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Renderer& renderer)
{
    // The call doubles as the test: SDL returns an error for a mode that the renderer does not
    // support.
    if (SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlending()) == 0) {
        return std::make_unique<CardRenderer>(renderer);
    }
    return std::make_unique<ProcessorRenderer>(renderer);
}

} // namespace Zel::Engine
