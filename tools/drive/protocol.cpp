/*
 * Turns lines of text into calls on a Driver and the outcomes into lines of JSON. Run reads stdin
 * until it ends and passes each line to Answer, which cuts it up with Command and hands it to
 * Perform. Perform checks the words, converts them and only then calls the driver, so a wrong
 * count or range throws before the game is touched. Answer turns std::invalid_argument into an
 * "ok": false reply, and other exceptions pass through it to Run's caller.
 */
#include "tools/drive/protocol.h"

#include "support/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

namespace Zel::Drive {

using Engine::ParseNumber;
using Engine::Vec2;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e6;
constexpr double kLongestAbsence = 1e12;
constexpr double kFarthestPixel = 1e6;
constexpr const char* kBlanks = " \t\r";

constexpr const char* kDescription =
    "Plays the game without a window. Reads a command a line and answers each with a line of JSON:\n"
    "  wait SECONDS | away SECONDS | tap X Y | tap A/B | drag X Y X2 Y2 | wheel X Y NOTCHES | shot FILE | tree\n"
    "Without --data-dir the game is new and its save is thrown away.";

// A line, cut into its command and the words after it.
class Command {
public:
    explicit Command(const std::string& line)
    {
        std::istringstream stream(line);
        // The remainder is kept whole as well as in words, because node paths and file names may
        // hold blanks: "tap A/My Button" gives the rest "A/My Button" and the words "A/My" and
        // "Button". An empty line leaves all three members empty.
        std::getline(stream >> name >> std::ws, rest);
        // Also drops the '\r' of a line that ends in "\r\n". For a rest of blanks alone the search
        // gives npos, and npos + 1 is 0, so everything goes.
        rest.erase(rest.find_last_not_of(kBlanks) + 1);
        std::istringstream restStream(rest);
        words.assign(std::istream_iterator<std::string>(restStream), {});
    }

    void Expect(bool isRight, const std::string& form) const
    {
        if (!isRight) {
            throw std::invalid_argument("expected '" + form + "'");
        }
    }

    // Does not check the index, so a caller must first settle the count of words with Expect. Both
    // bounds are themselves allowed.
    double GetNumber(std::size_t index, double least, double most) const
    {
        const double number = ParseNumber(words[index]);
        if (number < least || number > most) {
            throw std::invalid_argument(words[index] + " is out of range");
        }
        return number;
    }

    float GetCoordinate(std::size_t index) const
    {
        return static_cast<float>(GetNumber(index, -kFarthestPixel, kFarthestPixel));
    }
    Vec2 GetPlace(std::size_t index) const { return {GetCoordinate(index), GetCoordinate(index + 1)}; }

    std::string name;
    std::string rest;
    std::vector<std::string> words;
};

Json Describe(const NodeInfo& node)
{
    // Rounds to the nearest pixel with halves away from zero, so 12.5 becomes 13 and -0.5 becomes
    // -1.
    const auto whole = [](float pixels) { return std::lround(pixels); };
    const Engine::Rect& rect = node.rect;
    Json json = {
        {"path", node.path},
        {"class", node.className},
        {"rect", {whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width), whole(rect.size.height)}}};
    // An empty text is still written, which tells a label with nothing in it from a node without
    // text. An empty click or property is left out.
    if (node.text) {
        json["text"] = *node.text;
    }
    if (!node.click.empty()) {
        json["click"] = node.click;
    }
    if (!node.property.empty()) {
        json["property"] = node.property;
    }
    if (node.takesTouch) {
        json["touch"] = true;
    }
    return json;
}

Json Perform(Driver& driver, const Command& command)
{
    Json answer = {{"ok", true}};
    const std::size_t count = command.words.size();
    if (command.name == "wait") {
        command.Expect(count == 1, "wait SECONDS");
        driver.Wait(command.GetNumber(0, 0, kLongestWait));
    } else if (command.name == "away") {
        command.Expect(count == 1, "away SECONDS");
        driver.Away(command.GetNumber(0, -kLongestAbsence, kLongestAbsence));
    } else if (command.name == "tap") {
        // The inner quotes pair up with those that Expect adds: "expected 'tap X Y' or 'tap A/B'".
        command.Expect(count > 0, "tap X Y' or 'tap A/B");
        // Names may have blanks in them.
        const bool isPlace = count == 2 && command.words[0].find_first_not_of("0123456789+-.eE") == std::string::npos;
        // "10 20" is a place, while "Shop/Buy Now" has two words but letters in the first, so the
        // whole rest is looked up as a node.
        driver.Tap(isPlace ? command.GetPlace(0) : driver.Get(command.rest).GetCenter());
    } else if (command.name == "drag") {
        command.Expect(count == 4, "drag X Y X2 Y2");
        driver.Drag(command.GetPlace(0), command.GetPlace(2));
    } else if (command.name == "wheel") {
        command.Expect(count == 3, "wheel X Y NOTCHES");
        driver.Wheel(command.GetPlace(0), command.GetCoordinate(2));
    } else if (command.name == "shot") {
        // A C file call would end the name at a zero byte and write to another file.
        command.Expect(count > 0 && command.rest.find('\0') == std::string::npos, "shot FILE");
        driver.Shot(command.rest);
    } else if (command.name == "tree") {
        command.Expect(count == 0, "tree");
        // This refers to an element inside the answer. An ordered_json keeps its members in a
        // vector, so adding another key while the reference is in use could leave it dangling.
        Json& nodes = answer["nodes"] = Json::array();
        for (const NodeInfo& node : driver.Tree()) {
            nodes.push_back(Describe(node));
        }
    } else {
        throw std::invalid_argument("unknown command '" + command.name + "'");
    }
    return answer;
}

} // namespace

std::string Answer(Driver& driver, const std::string& line)
{
    Json answer;
    try {
        answer = Perform(driver, Command(line));
    } catch (const std::invalid_argument& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped.
    // Error texts can quote the input, so bytes that are not UTF-8 are replaced; the default
    // handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int Run(int argc, const char* const* argv, const std::string& version, std::unique_ptr<Engine::ILaunchEntry> entry)
{
    DriverOptions options;
    const Engine::ProgramOption now{"--now", "EPOCH_SECONDS", "The time at launch",
                                    [&](auto& text) { options.now = ParseNumber(text); }};
    return Engine::RunProgram(argc, argv, {"drive", version, kDescription, {now}}, [&](const auto& given) {
        // Keeps the driver away from the player's own save.
        std::optional<ScratchFolder> scratch;
        // The scratch folder is made only when no directory is given. It is declared before the
        // driver and so destroyed after it.
        options.dataDirectory = given.dataDirectory.empty() ? scratch.emplace().GetPath() : given.dataDirectory;
        options.resources = given.resources;
        options.size = given.size.value_or(options.size);

        Driver driver(std::move(entry), options);
        for (std::string line; std::getline(std::cin, line);) {
            // The flush matters: a program that waits for this answer before it sends its next
            // command would otherwise hang.
            std::cout << Answer(driver, line) << std::endl;
        }
        driver.Close();
    });
}

} // namespace Zel::Drive
