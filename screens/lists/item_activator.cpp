/*
 * Wraps the making of a turn in further links. One plays a sound once the link inside it reports a
 * turn; another stops locked items and opens a dialog with their requirements instead. The result
 * of the inner link passes outwards unchanged, so a refusal deep inside also keeps the outer links
 * from acting as if a turn was made.
 */
#include "screens/lists/item_activator.h"

namespace Zel::UI {

SoundItemActivatorDecorator::SoundItemActivatorDecorator(std::shared_ptr<Logic::Randomizer> randomizer,
                                                         std::shared_ptr<IItemActivator> inner,
                                                         std::shared_ptr<SoundManager> sounds,
                                                         std::shared_ptr<InfoLibrary<ItemInfo>> infos)
    : _randomizer(std::move(randomizer)), _inner(std::move(inner)), _sounds(std::move(sounds)), _infos(std::move(infos))
{
}

bool SoundItemActivatorDecorator::Activate(const std::string& itemName)
{
    if (!_inner->Activate(itemName)) {
        return false;
    }
    Play(itemName);
    return true;
}

void SoundItemActivatorDecorator::Play(const std::string& itemName)
{
    const std::vector<std::string>& sounds = _infos->Find(itemName).sounds;
    // With items that have sounds, the turns A, A, B, A play at the first, third and fourth. The
    // test for an empty list also protects the pick below, whose result is dereferenced.
    if (itemName != _lastItem && !sounds.empty()) {
        _sounds->PlaySuspendable(*_randomizer->Evaluate1(sounds.begin(), sounds.end()));
    }
    // Items without sounds are remembered too, so a silent turn in between lets the previous item
    // sound again.
    _lastItem = itemName;
}

LockedItemActivator::LockedItemActivator(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                         std::shared_ptr<Logic::Cache<Logic::Item>> items,
                                         std::shared_ptr<IUnlockDialogFactory> dialogs,
                                         std::shared_ptr<IItemActivator> inner)
    : _dialogManager(std::move(dialogManager)),
      _items(std::move(items)),
      _dialogs(std::move(dialogs)),
      _inner(std::move(inner))
{
}

bool LockedItemActivator::IsAvailable(const std::string& itemName) const
{
    const Logic::Item* item = _items->Find(itemName);
    return item && item->IsAvailable() && _inner->IsAvailable(itemName);
}

bool LockedItemActivator::Activate(const std::string& itemName)
{
    const Logic::Item* item = _items->Find(itemName);
    if (item && item->IsAvailable()) {
        return _inner->Activate(itemName);
    }
    // While one dialog is open, further taps on locked items are refused without opening another.
    if (item && !_isDialogShown) {
        ShowRequirements(itemName);
    }
    return false;
}

void LockedItemActivator::ShowRequirements(const std::string& itemName)
{
    if (Kovo::Dialog* dialog = _dialogs->Create(itemName)) {
        _subscription = dialog->Subscribe(this);
        // Set before Show, so that an OnDone arriving during the call is not overwritten. When no
        // dialog could be made the flag stays false, and the next tap tries again.
        _isDialogShown = true;
        _dialogManager->Show(dialog);
    }
}

} // namespace Zel::UI
