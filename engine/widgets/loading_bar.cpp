#include "engine/widgets/loading_bar.h"

#include "engine/widgets/nine_slice.h"

#include <algorithm>

namespace Zel::Engine {

void LoadingBar::SetPercent(float percent)
{
    _percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::Draw(DrawList& list, const DrawState& state)
{
    // A bar shorter than it is high dwindles as a dot, which stays within the round end of its track.
    const float width = GetSize().width * _percent / 100;
    const float height = std::min(width, GetSize().height);
    DrawNineSlice(list, state, _image, {{0, (GetSize().height - height) / 2}, {width, height}});
}

} // namespace Zel::Engine
