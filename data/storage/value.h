#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zel::Storage {

// The numbers are written to the save file.
enum class ValueType : std::int32_t { Null = 0, Number = 1, Boolean = 2, String = 3, List = 4 };

// How a compound type is laid out in a value: static `Write(Value&, const T&)` and `T Read(const Value&)`.
template <class T>
struct Codec;

// One node of a saved tree. A list of named children serves as an object, a list of unnamed ones as an array.
// Reading never looks at the kind: what a value does not hold reads as 0, false or empty.
class Value {
public:
    static const Value Null;

    Value() = default;
    explicit Value(std::string name) : _name(std::move(name)) {}

    ValueType GetType() const { return _type; }
    bool IsNull() const { return _type == ValueType::Null; }
    const std::string& GetName() const { return _name; }
    const std::vector<Value>& GetChildren() const { return _children; }
    const std::string& GetText() const { return _text; }
    double GetNumber() const { return _number; }
    bool GetFlag() const { return _number != 0; }

    // The first child of that name, or Null.
    const Value& operator[](std::string_view name) const;
    // Makes this a list and finds or appends the child. The reference lasts until the next child is appended.
    Value& operator[](std::string_view name);

    // These change the kind and its payload; the name and the other payloads stay.
    void SetNull() { _type = ValueType::Null; }
    void SetChildren(std::vector<Value> children);
    Value& operator=(double number);
    Value& operator=(int number) { return *this = static_cast<double>(number); }
    Value& operator=(bool flag);
    Value& operator=(std::string_view text);
    Value& operator=(const std::string& text) { return *this = std::string_view(text); }
    Value& operator=(const char* text) { return *this = std::string_view(text); }

    template <class T>
    Value& operator=(const T& object)
    {
        Codec<T>::Write(*this, object);
        return *this;
    }

    template <class T>
    Value& operator=(const std::vector<T>& elements)
    {
        std::vector<Value> children;
        children.reserve(elements.size());
        for (const T& element : elements) {
            children.emplace_back() = element;
        }
        SetChildren(std::move(children));
        return *this;
    }

    template <class T>
    T Get() const
    {
        return Codec<T>::Read(*this);
    }

    template <class T>
    std::vector<T> GetArray() const
    {
        std::vector<T> elements;
        elements.reserve(_children.size());
        for (const Value& child : _children) {
            elements.push_back(child.Get<T>());
        }
        return elements;
    }

private:
    ValueType _type = ValueType::Null;
    std::string _name;
    std::vector<Value> _children;
    std::string _text;
    double _number = 0; // also the flag of a boolean
};

// The number as stored; the game makes it sane where it takes it in.
template <>
double Value::Get<double>() const;
// Truncated toward zero. A file can hold any bits, so beyond the range of an int this takes the nearest end, and
// what is not a number reads as 0.
template <>
int Value::Get<int>() const;

template <>
std::string Value::Get<std::string>() const;

template <class First, class Second>
struct Codec<std::pair<First, Second>> {
    static void Write(Value& value, const std::pair<First, Second>& pair)
    {
        value["first"] = pair.first;
        value["second"] = pair.second;
    }

    static std::pair<First, Second> Read(const Value& value)
    {
        return {value["first"].Get<First>(), value["second"].Get<Second>()};
    }
};

} // namespace Zel::Storage
