/*
 * Turns a scene into bytes and back. Format walks the document in one fixed order and hands each
 * value to a stream: Writer appends it, Reader replaces it with what the bytes say. DecodeScene
 * checks signature and checksum, fills a scene, and returns it if the reader met no fault, no
 * bytes are left over and IsConsistent holds. Reordering the fields in a Transfer changes the file
 * format for both directions.
 */
#include "engine/scene_file/scene_document.h"

#include <algorithm>
#include <bit>
#include <cmath>

// A scene file is the signature, a checksum of the rest, and the document's fields in the order of the Transfer
// functions. Every number is four bytes, the lowest first; a text or a list starts with its length.

namespace Zel::Engine {

namespace {

constexpr std::string_view kSignature = "BFSCENE1";
constexpr std::size_t kWordSize = 4;

// FNV-1a in 32 bits, wrapping on overflow. The cast keeps bytes above 127 from being sign-extended
// where char is signed.
std::uint32_t Checksum(std::string_view bytes)
{
    std::uint32_t sum = 2166136261u;
    for (const char byte : bytes) {
        sum = (sum ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    }
    return sum;
}

class Writer {
public:
    // Takes a reference that it does not change, so that Format can call Writer and Reader alike.
    // The number 258 becomes the bytes 2, 1, 0, 0.
    void Word(std::uint32_t& word)
    {
        for (std::size_t index = 0; index < kWordSize; ++index) {
            bytes.push_back(static_cast<char>(word >> (8 * index)));
        }
    }
    void Characters(std::string& text, std::size_t /*length*/) { bytes += text; }
    bool Require(bool /*condition*/) { return true; }
    bool HasRoomFor(std::size_t /*count*/) { return true; }

    std::string bytes;
};

// After the first fault it reads only zeros, so that callers need not check each step.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    void Word(std::uint32_t& word)
    {
        word = 0;
        const std::string_view bytes = Take(kWordSize);
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            word |= std::uint32_t{static_cast<std::uint8_t>(bytes[index])} << (8 * index);
        }
    }
    void Characters(std::string& text, std::size_t length) { text = Take(length); }
    // Returns the state so far and not just `condition`: after one fault it stays false.
    bool Require(bool condition) { return _isSound = _isSound && condition; }
    // Each kind of list entry takes at least one word, so a count beyond the words left cannot be
    // true: with 40 bytes left, 11 is refused before a resize could ask for the memory.
    bool HasRoomFor(std::size_t count) { return Require(count <= _rest.size() / kWordSize); }
    std::string_view GetRest() const { return _rest; }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = _rest.substr(0, Require(count <= _rest.size()) ? count : 0);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
    bool _isSound = true;
};

// Describes the layout once for both directions: each Transfer writes its value to a Writer or fills it from a Reader.
template <class Stream>
struct Format {
    template <class... Fields>
    void All(Fields&... fields)
    {
        (Transfer(fields), ...);
    }

    void Transfer(std::uint32_t& number) { stream.Word(number); }

    void Transfer(int& number)
    {
        auto word = static_cast<std::uint32_t>(number);
        stream.Word(word);
        number = static_cast<int>(word);
        stream.Require(number >= 0);
    }

    void Transfer(float& number)
    {
        auto word = std::bit_cast<std::uint32_t>(number);
        stream.Word(word);
        number = std::bit_cast<float>(word);
        // Infinity and NaN are refused; a NaN frame would make the order checks meaningless.
        stream.Require(std::isfinite(number));
    }

    // `last` must be the highest enumerator. The cast waits for the range check, so a faulty word
    // leaves `value` as it was.
    template <class Enum>
    void TransferEnum(Enum& value, Enum last)
    {
        auto word = static_cast<std::uint32_t>(value);
        stream.Word(word);
        if (stream.Require(word <= static_cast<std::uint32_t>(last))) {
            value = static_cast<Enum>(word);
        }
    }

    void Transfer(std::string& text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        stream.Word(length);
        stream.Characters(text, length);
    }

    template <class T>
    void Transfer(std::vector<T>& list)
    {
        auto count = static_cast<std::uint32_t>(list.size());
        stream.Word(count);
        list.resize(stream.HasRoomFor(count) ? count : 0);
        for (T& entry : list) {
            Transfer(entry);
        }
    }

    void Transfer(Attribute& attribute) { All(attribute.name, attribute.text, attribute.numbers); }

    // NodeOptions gives no mutable access to its fields, so they are copied out, transferred and
    // put together again in a new object.
    void Transfer(NodeRecord& node)
    {
        std::string className = node.options.GetClassName();
        std::vector<Attribute> attributes = node.options.GetAttributes();
        All(node.parent, className, attributes);
        node.options = NodeOptions(className);
        for (Attribute& attribute : attributes) {
            node.options.Set(std::move(attribute));
        }
    }

    void Transfer(TrackKey& key) { All(key.frame, key.value[0], key.value[1], key.value[2], key.value[3]); }

    void Transfer(Track& track)
    {
        TransferEnum(track.channel, Channel::Offset);
        TransferEnum(track.easing, Easing::Step);
        All(track.node, track.keys);
    }

    void Transfer(FrameEvent& event) { All(event.frame, event.name); }

    void Transfer(SceneAnimation& animation)
    {
        All(animation.name, animation.startFrame, animation.endFrame, animation.tracks, animation.events);
    }

    void Transfer(SceneDocument& scene) { All(scene.nodes, scene.animations, scene.autoplay); }

    Stream& stream;
};

// The timeline relies on this: it indexes its nodes by `track.node` and takes for granted that a
// track has a first key. Keys or events at equal frames pass.
bool IsConsistent(const SceneAnimation& animation, std::size_t nodeCount)
{
    const auto isEarlier = [](const auto& first, const auto& second) { return first.frame < second.frame; };
    const auto isSound = [&](const Track& track) {
        return track.node < nodeCount && !track.keys.empty() &&
               std::is_sorted(track.keys.begin(), track.keys.end(), isEarlier);
    };
    return animation.startFrame <= animation.endFrame &&
           std::all_of(animation.tracks.begin(), animation.tracks.end(), isSound) &&
           std::is_sorted(animation.events.begin(), animation.events.end(), isEarlier);
}

bool IsConsistent(const SceneDocument& scene)
{
    // A parent must come before its child, since the loader looks it up among the nodes made so
    // far: node 3 may name 0, 1 or 2. The root's own parent is not looked at.
    for (std::size_t index = 1; index < scene.nodes.size(); ++index) {
        if (scene.nodes[index].parent >= index) {
            return false;
        }
    }
    return !scene.nodes.empty() &&
           std::all_of(scene.animations.begin(), scene.animations.end(),
                       [&](const SceneAnimation& animation) { return IsConsistent(animation, scene.nodes.size()); });
}

} // namespace

std::string EncodeScene(const SceneDocument& scene)
{
    Writer body;
    // Transfer takes mutable references, so it works on a copy of the const scene.
    SceneDocument copy = scene;
    Format<Writer>{body}.Transfer(copy);

    Writer header{std::string(kSignature)};
    std::uint32_t checksum = Checksum(body.bytes);
    header.Word(checksum);
    return header.bytes + body.bytes;
}

std::optional<SceneDocument> DecodeScene(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    Reader reader(bytes.substr(kSignature.size()));
    std::uint32_t checksum = 0;
    reader.Word(checksum);
    // A mismatch puts the reader in its failed state before any field is read, so the scene gets
    // zeros and empty lists and the final Require fails.
    reader.Require(checksum == Checksum(reader.GetRest()));

    SceneDocument scene;
    Format<Reader>{reader}.Transfer(scene);
    if (!reader.Require(reader.GetRest().empty() && IsConsistent(scene))) {
        return std::nullopt;
    }
    return scene;
}

} // namespace Zel::Engine
