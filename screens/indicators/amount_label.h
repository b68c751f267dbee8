#pragma once

#include "engine/widgets/text.h"
#include "screens/indicators/number_shortener.h"

namespace Zel::UI {

// Writes an amount in its short form into a label that a scene may have left out.
inline void ShowAmount(Engine::Text* label, double amount)
{
    if (label) {
        label->SetText(NumberShortener::Format(amount));
    }
}

} // namespace Zel::UI
