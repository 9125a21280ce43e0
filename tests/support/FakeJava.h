#pragma once

#include "Engine/Services/JavaBridge.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

/// A Java side that records every call. A method answers only when the test gave it an answer; any
/// class can be instantiated unless the test says otherwise.
class FakeJava : public engine::JavaHost {
public:
    struct Call {
        engine::JavaObject object;
        engine::JavaMethod method;
        engine::JavaArguments arguments;
    };
    using Answer = std::function<engine::JavaValue(const engine::JavaArguments&)>;

    /// Installs a new one in the bridge, which owns it.
    static FakeJava& install()
    {
        auto host = std::make_unique<FakeJava>();
        FakeJava& fake = *host;
        engine::JavaBridge::shared().setHost(std::move(host));
        return fake;
    }

    void answer(const std::string& name, engine::JavaValue value)
    {
        answers[name] = [value](const engine::JavaArguments&) { return value; };
    }

    std::optional<engine::JavaValue> call(engine::JavaObject object, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override
    {
        calls.push_back({object, method, arguments});
        const auto found = answers.find(method.name);
        if (found == answers.end())
            return std::nullopt;
        return found->second(arguments);
    }

    engine::JavaObject createObject(const std::string& className) override
    {
        if (missingClasses.contains(className))
            return engine::JavaObject::None;
        created.push_back(className);
        return engine::JavaObject{static_cast<int>(created.size())};
    }

    void releaseObject(engine::JavaObject) override {}

    std::map<std::string, Answer> answers;
    std::set<std::string> missingClasses;
    std::vector<Call> calls;
    std::vector<std::string> created;
};
