#pragma once

#include "Engine/Services/JavaBridge.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace desktop {

/// How the desktop answers the methods of one Java class, or of one object.
using JavaAnswerer =
    std::function<std::optional<engine::JavaValue>(const engine::JavaMethod&, const engine::JavaArguments&)>;

/// The answer to each method that a class has, by name and signature.
class MethodTable {
public:
    using Answer = std::function<engine::JavaValue(const engine::JavaArguments&)>;

    MethodTable(std::initializer_list<std::pair<const std::pair<std::string, std::string>, Answer>> answers)
        : _answers(answers)
    {
    }

    /// Nothing for a method that the class lacks.
    std::optional<engine::JavaValue> answer(const engine::JavaMethod& method,
                                            const engine::JavaArguments& arguments) const
    {
        const auto found = _answers.find({method.name, method.signature});
        if (found == _answers.end())
            return std::nullopt;
        return found->second(arguments);
    }

private:
    std::map<std::pair<std::string, std::string>, Answer> _answers;
};

/// A Java object that the desktop answers for.
class JavaInstance {
public:
    virtual ~JavaInstance() = default;
    virtual std::optional<engine::JavaValue> answer(const engine::JavaMethod& method,
                                                    const engine::JavaArguments& arguments) = 0;
};

/// The void that a method without a result gives.
inline const engine::JavaValue kVoid{};

template <class T>
const T& argument(const engine::JavaArguments& arguments, std::size_t index)
{
    return std::get<T>(arguments.at(index));
}

} // namespace desktop
