// What a device answers to a service: the value asked for, or its reason for refusing. A plain value.
#pragma once

#include <utility>
#include <variant>

template <class Value, class Refusal>
class [[nodiscard]] CAnswer
{
public:
    CAnswer(Value value) : m_content(std::move(value)) {}
    CAnswer(Refusal refusal) : m_content(std::move(refusal)) {}

    // True for a value. Asking for the side that is not there throws.
    explicit operator bool() const { return std::holds_alternative<Value>(m_content); }
    const Value& operator*() const { return std::get<Value>(m_content); }
    const Value* operator->() const { return &**this; }
    const Refusal& Error() const { return std::get<Refusal>(m_content); }

private:
    std::variant<Value, Refusal> m_content;
};
