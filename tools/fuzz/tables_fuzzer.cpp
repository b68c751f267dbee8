// Reads the input as every table at once, and plays by what comes of it.

#include "data/info/event_info.h"
#include "data/info/item_cache_filler.h"
#include "data/info/item_info.h"
#include "support/text.h"
#include "tests/common/trees.h"
#include "tools/fuzz/play.h"

namespace Zel {
namespace {

// The same three objects take every line, so each line is read over what earlier ones left.
// Nothing looks at the results.
void ReadTexts(const std::string& text)
{
    UI::ItemInfo item;
    UI::EventInfo event;
    UI::SuperEventInfo question;
    for (const std::string& line : Reader::Utils::SplitLines(text)) {
        Reader::ItemsInfoReader::Read(line, item);
        Reader::EventsInfoReader::Read(line, event);
        Reader::EventsInfoReader::Read(line, question);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const std::string text(data, size);
    ReadTexts(text);

    const auto settings = Fuzzing::ReadSettings(text);
    ContainerBuilder builder;
    builder.registerInstance(settings);
    // Fills a cache from the settings alone, in a container without a game or a save.
    Composition::MakeCache(*builder.build());

    // Parsed on the first run and kept, since only the tables vary here.
    static const Storage::Value save = Testing::FromText(Fuzzing::ReadSeed("save.txt"));
    Fuzzing::Play(settings, save);
    return 0;
}

} // namespace Zel
