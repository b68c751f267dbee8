#pragma once

#include "engine/core/node.h"
#include "engine/scene_file/timeline.h"

#include <functional>
#include <string>

namespace Zel::Kovo {

// The timeline of a loaded scene's root; null when it has none.
Engine::Timeline* GetActionTimeline(const Engine::Node* node);

// In seconds; 0 without the timeline or the animation.
float GetAnimationDuration(const Engine::Timeline* timeline, const std::string& name);

// Plays an animation of the node's timeline and returns its duration; 0 when there is nothing to play.
float PlayAnimation(const Engine::Node* node, const std::string& name);
void LoopAnimation(const Engine::Node* node, const std::string& name);

// Plays an animation that hides a change, and makes the change in the middle of it. Returns the node's waiting action.
Engine::Action* PlayAnimationOverChange(Engine::Node* node, const std::string& name, std::function<void()> change);

} // namespace Zel::Kovo
