#pragma once

#include "data/info/item_cache.h"
#include "data/settings/rows.h"
#include "support/container.h"

namespace Zel::UI {

// Turns an amount of a table into the one number that a list shows for it.
class ParameterConverter {
public:
    explicit ParameterConverter(std::vector<Reader::LevelEntry> levels);

    // The maximum of the stats at that level, in whole numbers.
    Logic::Parameter GetBaseValue(int level, Logic::ParameterType type) const;
    // The middle of a range; per cents are taken of the base value. Experience is not shown and gives no parameter.
    Logic::Parameter Convert(const Reader::ParameterEntry& amount, int level) const;

private:
    std::vector<Reader::LevelEntry> _levels;
};

// Adds the rows of the item table to the cache.
class ItemCacheFiller {
public:
    ItemCacheFiller(std::shared_ptr<ParameterConverter> converter, std::shared_ptr<ItemCache> cache);

    void Add(const Reader::ItemEntry& row);
    // For a row that grants a business, which may have no row of its own.
    void Add(const Reader::ItemEntry& row, const Reader::BusinessEntry* business);

private:
    std::vector<Logic::Parameter> Convert(const std::vector<Reader::ParameterEntry>& amounts, int level) const;
    PeriodicParameter Convert(const Reader::PeriodicIncome& income, int level) const;
    static PeriodicParameter Convert(const Reader::PeriodicPayment& payment);

    std::shared_ptr<ParameterConverter> _converter;
    std::shared_ptr<ItemCache> _cache;
};

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::ItemCache> MakeCache(Container& context);

// Registers the game settings and the item cache made from them.
struct GameSettingsComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
