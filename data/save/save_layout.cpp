#include "data/save/save_layout.h"

#include "data/storage/text_layout.h"

#include <algorithm>
#include <sstream>

namespace Zel::UI {

namespace {

using Storage::Value;

// Every name and kind that the serializers write into either part. A list with a single unnamed child stands for an
// array of values like that child.
constexpr const char* kPartsLayout = R"({
    gameState = {
        turn = 0  experience = 0
        player = { love = 0 school = 0 authority = 0 pont = 0 rubles = 0 dollars = 0 level = 0 }
        business = { { level = 0 turn = 0 name = "" } }
        hasPetsEvent = false  eventsCooldown = 0  currentEvent = ""
        zeroParameters = { { parameter = "" turns = 0 } }
        currencyConvertionRate = { { first = { type = "" value = 0 } second = { type = "" value = 0 } } }
        safeCapacity = 0
        lostBusiness = { { level = 0 turn = 0 name = "" } }
        sectionsLayersState = { { first = "" second = 0 } }
        itemsLayersState = { { first = "" second = 0 } }
        checkedItemsState = { "" }
    }
    appState = {
        dailyBonusCurrentDay = 0  dailyBonusActiveDays = { 0 }  dailyBonusFireTime = 0
        energy = 0  energyRestoreTime = 0  pets = { "" }
        finishedTutorialStages = { "" }  sound = false  music = false  wasRated = false
    }
})";

const Value& GetPartsLayout()
{
    static const Value layout = [] {
        std::istringstream text(kPartsLayout);
        return Storage::TextDeserializer().Deserialize(text);
    }();
    return layout;
}

bool IsArrayLayout(const Value& layout)
{
    return layout.GetChildren().size() == 1 && layout.GetChildren().front().GetName().empty();
}

// The game writes each name of an object once, and a reader takes only the first of a name given twice. The names
// before this one are all known and all different, so the search is never longer than the layout.
bool IsFirstOfItsName(const Value& object, const Value& child)
{
    return &object[child.GetName()] == &child;
}

bool Fits(const Value& value, const Value& layout)
{
    if (value.GetType() != layout.GetType()) {
        return false;
    }
    const bool isArray = IsArrayLayout(layout);
    for (const Value& child : value.GetChildren()) {
        // No value of the layout is null, so a null one here is a name that the game does not know.
        const Value& childLayout = isArray ? layout.GetChildren().front() : layout[child.GetName()];
        if (child.GetName().empty() != isArray || childLayout.IsNull() ||
            (!isArray && !IsFirstOfItsName(value, child)) || !Fits(child, childLayout)) {
            return false;
        }
    }
    return true;
}

// A lost game leaves its part null.
bool IsLostGame(const Value& part)
{
    return part.GetName() == kGameStateKey && part.IsNull();
}

// Every save holds both parts. A game lost when there was no file, or none that could be read, leaves its null part
// alone.
bool HoldsBothParts(const Value& root)
{
    const auto holds = [&](std::string_view name) {
        return std::ranges::find(root.GetChildren(), name, &Value::GetName) != root.GetChildren().end();
    };
    return holds(kGameStateKey) && (holds(kAppStateKey) || IsLostGame(root[kGameStateKey]));
}

} // namespace

bool IsWholeSave(const Value& root)
{
    if (root.GetType() != Storage::ValueType::List) {
        return false;
    }
    for (const Value& part : root.GetChildren()) {
        const Value& layout = GetPartsLayout()[part.GetName()];
        if (layout.IsNull() || !IsFirstOfItsName(root, part) || !(IsLostGame(part) || Fits(part, layout))) {
            return false;
        }
    }
    return HoldsBothParts(root);
}

} // namespace Zel::UI
