#pragma once

#include "screens/sections/sections_layer.h"

namespace Zel::UI {

class ItemsLayer;
class ListItem;

// The item list that a layer shows, itself or through a tabbed page; null without one, or without a layer.
ItemsLayer* FindShownList(const SectionsLayer* layer);

// Finds the things on the main scene that the player can be pointed to. What is not on show is null.
class SectionsItemsResolver {
public:
    explicit SectionsItemsResolver(SectionsLayer* layer) : _layer(layer) {}

    Engine::Widget* GetSectionButton(int index) const;
    // A tab of the earnings, or a button of the profile.
    Engine::Widget* GetSubSectionButton(int index) const;
    ListItem* GetListItem(int index) const { return GetListItem(_layer, index); }
    static ListItem* GetListItem(const SectionsLayer* layer, int index);

private:
    Engine::WeakRef<SectionsLayer> _layer;
};

} // namespace Zel::UI
