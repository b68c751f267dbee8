#pragma once

#include "engine/widgets/list_view.h"

namespace Zel::Kovo {

// A list with empty space before its first and after its last entry, which a trembling finger does not scroll.
class ListViewWithOffsets final : public Engine::ListView {
public:
    void SetOffsets(float leading, float trailing);

private:
    static bool ShouldStartScroll(const Engine::Touch& touch);

    Engine::LinearParameter GetItemParameter(int index) const override;
    void HandlePress(const Engine::Touch& touch) override;
    void HandleMove(const Engine::Touch& touch) override;
    void HandleRelease(const Engine::Touch& touch) override;

    float _leadingOffset = 0;
    float _trailingOffset = 0;
    bool _isScrolling = false;
};

} // namespace Zel::Kovo
