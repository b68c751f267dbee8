// Reads the input as a save file in both layouts, and plays on from whatever comes of it.

#include "data/save/game_data_writer.h"
#include "data/save/state_serializer.h"
#include "tests/common/saved_state.h"
#include "tests/common/trees.h"
#include "tools/fuzz/play.h"

#include <cstdlib>

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t capacity);

namespace Zel {
namespace {

using namespace Testing;

void CheckThatItSurvivesSaving(const Storage::Value& root)
{
    const std::string bytes = ToBinary(root);
    if (ToBinary(FromBinary(bytes)) != bytes) {
        std::abort();
    }
}

void LoadInterfaceState(const Storage::Value& root)
{
    UI::StateDeserializer deserializer(std::make_shared<SavedState>());
    deserializer.Load(root[UI::kGameStateKey]);
    deserializer.LoadPermanent(root[UI::kAppStateKey]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    static const auto settings = Fuzzing::ReadSettings(Fuzzing::ReadSeed("tables.txt"));
    for (const Storage::Value& root : {FromBinary({data, size}), FromText({data, size})}) {
        CheckThatItSurvivesSaving(root);
        LoadInterfaceState(root);
        if (root.GetType() == Storage::ValueType::List) {
            Fuzzing::Play(settings, root);
        }
    }
    return 0;
}

// Now and then turns a text into its binary form, so that one readable seed serves both layouts.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t capacity, unsigned seed)
{
    constexpr unsigned kMutationsPerConversion = 32;
    if (seed % kMutationsPerConversion == 0) {
        if (const Storage::Value root = FromText({data, size}); !root.IsNull()) {
            return ToBinary(root).copy(data, capacity);
        }
    }
    return LLVMFuzzerMutate(data, size, capacity);
}

} // namespace Zel
