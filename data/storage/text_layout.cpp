/*
 * Prints a tree with one tab of indent per level, and parses such text in two steps: the stream is
 * cut into tokens up to its end, then a recursive descent walks them. Each parse step moves its
 * State forward only on success, which lets Deserialize try a list and then a single value from
 * the same place. A failure inside a list makes the lists around it fail as well, so the caller
 * gets a complete tree or null.
 */
#include "data/storage/text_layout.h"

#include <sstream>

namespace Zel::Storage {

namespace {

constexpr char kQuote = '"';

} // namespace

void TextSerializer::Serialize(std::ostream& stream, const Value& value)
{
    Serialize(stream, value, "");
}

void TextSerializer::Serialize(std::ostream& stream, const Value& value, const std::string& indent)
{
    const bool isNamed = !value.GetName().empty();
    stream << indent;
    if (isNamed) {
        stream << value.GetName() << " = ";
    }

    switch (value.GetType()) {
    case ValueType::Null: stream << "null"; break;
    case ValueType::Number: stream << value.GetNumber(); break;
    // The parser knows a flag only by the words true and false; 1 or 0 would come back as a
    // number.
    case ValueType::Boolean: stream << std::boolalpha << value.GetFlag(); break;
    case ValueType::String: stream << kQuote << value.GetText() << kQuote; break;
    case ValueType::List:
        if (isNamed) {
            stream << '\n' << indent;
        }
        stream << "{\n";
        for (const Value& child : value.GetChildren()) {
            Serialize(stream, child, indent + '\t');
        }
        stream << indent << '}';
        break;
    }
    stream << '\n';
}

// Where a parse stands, and the value it has built.
struct TextDeserializer::State {
    std::vector<std::string>::const_iterator next;
    std::vector<std::string>::const_iterator end;
    int depth = 1;
    Value value;

    bool IsAt(std::string_view token) const { return next != end && *next == token; }
};

Value TextDeserializer::Deserialize(std::istream& stream)
{
    const std::vector<std::string> tokens = ReadTokens(stream);
    State state{tokens.begin(), tokens.end()};
    if (!Deserialize(state)) {
        return Value::Null;
    }
    return std::move(state.value);
}

std::vector<std::string> TextDeserializer::ReadTokens(std::istream& stream)
{
    std::vector<std::string> tokens;
    for (std::string token; NextToken(stream, token);) {
        tokens.push_back(token);
    }
    return tokens;
}

bool TextDeserializer::NextToken(std::istream& stream, std::string& token)
{
    if (!(stream >> token)) {
        return false;
    }
    // For "a b" the first token is "a with no closing quote, so the rest is taken raw up to the
    // next quote and keeps its white space. A lone quote is front and back at once, hence the test
    // of the size.
    const bool opensString = token.front() == kQuote && (token.size() == 1 || token.back() != kQuote);
    if (!opensString) {
        return true;
    }

    std::string rest;
    if (!std::getline(stream, rest, kQuote)) {
        return false;
    }
    token += rest + kQuote;
    return true;
}

bool TextDeserializer::Deserialize(State& state)
{
    if (state.depth > kMaxNestingDepth) {
        return false;
    }

    State attempt{state.next, state.end, state.depth};
    // Two tokens must remain before the second may be looked at. In a = 5 the value is named a and
    // next moves on to 5.
    if (attempt.end - attempt.next >= 2 && attempt.next[1] == "=") {
        attempt.value = Value(*attempt.next);
        attempt.next += 2;
    }
    if (attempt.next == attempt.end || !(DeserializeChildren(attempt) || DeserializeSingle(attempt))) {
        return false;
    }
    state = std::move(attempt);
    return true;
}

bool TextDeserializer::DeserializeChildren(State& state)
{
    if (!state.IsAt("{")) {
        return false;
    }

    State child{state.next + 1, state.end, state.depth + 1};
    std::vector<Value> children;
    // Stops at the closing brace or at a token that does not parse. A failed step leaves child in
    // place, so the test below can tell the two apart.
    while (Deserialize(child)) {
        children.push_back(std::move(child.value));
    }
    if (!child.IsAt("}")) {
        return false;
    }

    state.value.SetChildren(std::move(children));
    state.next = child.next + 1;
    return true;
}

bool TextDeserializer::DeserializeSingle(State& state)
{
    const std::string& token = *state.next;
    if (token == "null") {
        state.value.SetNull();
    } else if (token == "true" || token == "false") {
        state.value = token == "true";
    } else if (token.size() >= 2 && token.front() == kQuote) {
        state.value = token.substr(1, token.size() - 2);
    } else if (double number = 0; std::istringstream(token) >> number) {
        state.value = number;
    } else {
        return false;
    }
    ++state.next;
    return true;
}

} // namespace Zel::Storage
