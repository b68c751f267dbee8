#pragma once

// The sections of the main scene that are more than an item list behind a tab.
namespace Zel::UI::MainSection {

// The home, with the buttons of the lists that have no tab.
inline constexpr int kProfile = 0;
// Three lists behind tabs of their own.
inline constexpr int kEarnings = 1;
// What the profile's first button opens; the other buttons open the sections after it.
inline constexpr int kFirstOfProfile = 6;

} // namespace Zel::UI::MainSection
