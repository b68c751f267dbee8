/*
 * Reads the table of item texts, pictures and sounds into a library looked up by item id. A row is
 * split into cells that are copied as they are, except for the sounds, which form a list within
 * one cell.
 */
#include "data/info/item_info.h"

#include "data/tables/data_source.h"
#include "data/tables/table.h"

namespace Zel::Reader {

bool ItemsInfoReader::Read(const std::string& line, UI::ItemInfo& out)
{
    enum Column { kId, kIcon, kUnavailableIcon, kTitle, kSounds, kActivateText, kSecondActivateText, kColumnCount };
    return ReadRow(line, kColumnCount, out, [](const Cells& cells, UI::ItemInfo& row) {
        // The enum follows the columns of the table, but these initializers must follow the order
        // of the fields in ItemInfo, so the two orders differ.
        row = {.id = cells[kId],
               .title = cells[kTitle],
               .icon = cells[kIcon],
               .unavailableIcon = cells[kUnavailableIcon],
               .activateText = cells[kActivateText],
               .secondActivateText = cells[kSecondActivateText]};
        // The result of the split decides whether the row is accepted.
        return Utils::SplitAndTrim(cells[kSounds], kListSeparator, row.sounds);
    });
}

} // namespace Zel::Reader

namespace Zel::Composition {

std::shared_ptr<UI::InfoLibrary<UI::ItemInfo>> MakeItemInfoLibrary(Container&)
{
    const auto table = Reader::FileDataSource("Settings/itemsInfo.csv").Open();
    return std::make_shared<UI::InfoLibrary<UI::ItemInfo>>(
        Reader::ReadRows<UI::ItemInfo>(*table, Reader::ItemsInfoReader::Read));
}

void ItemInfoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeItemInfoLibrary).singleInstance();
}

} // namespace Zel::Composition
