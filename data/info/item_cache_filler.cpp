/*
 * Fills the cache of items that the lists show from the rows of the game settings. MakeCache sends
 * a row that grants a business to the long items, together with its business entry, and any other
 * row to the single items. The filler has the converter reduce ranges and per cents to plain
 * numbers for the level of the row. It writes through a shared pointer into the same cache that
 * MakeCache returns.
 */
#include "data/info/item_cache_filler.h"

#include "data/settings/game_settings.h"
#include "support/saturate.h"

namespace Zel::UI {

ParameterConverter::ParameterConverter(std::vector<Reader::LevelEntry> levels) : _levels(std::move(levels)) {}

Logic::Parameter ParameterConverter::GetBaseValue(int level, Logic::ParameterType type) const
{
    int sum = 0;
    // The level counts from 0 and is itself included: with increments 10, 5 and 5, level 1 gives
    // 15. A level past the table gives the sum of all rows, and a negative one gives 0.
    for (int row = 0; row <= level && row < std::ssize(_levels); ++row) {
        sum = Saturate<int>(sum + _levels[row].statsIncrement);
    }
    return {type, static_cast<double>(sum)};
}

Logic::Parameter ParameterConverter::Convert(const Reader::ParameterEntry& amount, int level) const
{
    if (!amount.IsValid() || amount.type == Logic::ParameterType::Experience) {
        return {};
    }
    // The average is multiplied by the base value with no division by 100 here: an average of 0.5
    // on a base of 20 gives 10. Plain amounts keep their average.
    const double scale = amount.percent ? GetBaseValue(level, amount.type).value : 1;
    return {amount.type, ToFinite(amount.GetAverage() * scale)};
}

ItemCacheFiller::ItemCacheFiller(std::shared_ptr<ParameterConverter> converter, std::shared_ptr<ItemCache> cache)
    : _converter(std::move(converter)), _cache(std::move(cache))
{
}

void ItemCacheFiller::Add(const Reader::ItemEntry& row)
{
    SingleItem item;
    item.payment = row.payment;
    item.name = row.name;
    item.effects = Convert(row.GetActiveParameters(), row.level);
    // A later row with the same name replaces the earlier item but keeps its place in the list.
    ItemCache::Add(_cache->singleItems, std::move(item));
}

void ItemCacheFiller::Add(const Reader::ItemEntry& row, const Reader::BusinessEntry* business)
{
    LongItem item;
    item.payment = row.payment;
    item.name = row.name;
    item.business = row.business;
    // Without a business entry the item is still listed, with both periods left at 0.
    if (business) {
        // The payment is taken over as it stands, while the income depends on the level of the
        // item.
        item.periodicPayment = Convert(business->payment);
        item.periodicIncome = Convert(business->income, row.level);
    }
    ItemCache::Add(_cache->longItems, std::move(item));
}

std::vector<Logic::Parameter> ItemCacheFiller::Convert(const std::vector<Reader::ParameterEntry>& amounts,
                                                       int level) const
{
    std::vector<Logic::Parameter> effects;
    for (const Reader::ParameterEntry& amount : amounts) {
        // Amounts that come to zero or less are left out, so the list can be shorter than the
        // parameters of the row, or empty.
        if (const Logic::Parameter effect = _converter->Convert(amount, level); effect.value > 0) {
            effects.push_back(effect);
        }
    }
    return effects;
}

PeriodicParameter ItemCacheFiller::Convert(const Reader::PeriodicIncome& income, int level) const
{
    return {_converter->Convert(income.amount, level), income.period};
}

PeriodicParameter ItemCacheFiller::Convert(const Reader::PeriodicPayment& payment)
{
    return {payment.amount, payment.period};
}

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::ItemCache> MakeCache(Container& context)
{
    const auto settings = context.resolve<GameSettings>();
    auto cache = std::make_shared<UI::ItemCache>();
    UI::ItemCacheFiller filler(std::make_shared<UI::ParameterConverter>(settings->levels), cache);
    for (const Reader::ItemEntry& row : settings->items) {
        if (row.GrantsBusiness()) {
            filler.Add(row, settings->GetBusiness(row));
        } else {
            filler.Add(row);
        }
    }
    return cache;
}

void GameSettingsComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeCache).singleInstance();
    builder.registerType<GameSettings>().singleInstance();
}

} // namespace Zel::Composition
