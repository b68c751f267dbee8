/*
 * Looks children up by name in list order, so the first of two equal names wins, and changes the
 * kind by setting the type and one payload.
 */
#include "data/storage/value.h"

#include "support/saturate.h"

#include <algorithm>

namespace Zel::Storage {

const Value Value::Null;

const Value& Value::operator[](std::string_view name) const
{
    const auto child = std::ranges::find(_children, name, &Value::_name);
    // Null has no children itself, so a chain of lookups that misses early ends in Null too.
    return child != _children.end() ? *child : Null;
}

Value& Value::operator[](std::string_view name)
{
    _type = ValueType::List;
    const auto child = std::ranges::find(_children, name, &Value::_name);
    return child != _children.end() ? *child : _children.emplace_back(std::string(name));
}

void Value::SetChildren(std::vector<Value> children)
{
    _type = ValueType::List;
    _children = std::move(children);
}

Value& Value::operator=(double number)
{
    _type = ValueType::Number;
    _number = number;
    return *this;
}

Value& Value::operator=(bool flag)
{
    _type = ValueType::Boolean;
    // Flags share the field of the numbers, so true also reads as 1 through Get<double>.
    _number = flag ? 1 : 0;
    return *this;
}

Value& Value::operator=(std::string_view text)
{
    _type = ValueType::String;
    _text = text;
    return *this;
}

template <>
double Value::Get<double>() const
{
    return _number;
}

template <>
int Value::Get<int>() const
{
    return Saturate<int>(_number);
}

template <>
std::string Value::Get<std::string>() const
{
    return _text;
}

} // namespace Zel::Storage
