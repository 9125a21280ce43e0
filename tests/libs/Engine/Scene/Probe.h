#pragma once

#include "Engine/Scene/Layer.h"
#include "support/EngineTest.h"

#include <map>

/// A node that writes what happens to it into a journal, and can be given something to do at each event.
class Probe : public engine::Scene {
public:
    Probe(std::string name, std::string& journal) : _name(std::move(name)), _journal(journal) {}

    std::map<std::string, std::function<void()>> on;

    void onEnter() override
    {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionFinished() override
    {
        Scene::onEnterTransitionFinished();
        note("ready");
    }
    void onExit() override
    {
        note(isParentLeaving() ? "exit-along" : "exit");
        Scene::onExit();
    }
    bool onTouchBegan(const engine::Touch&) override { return note("began"); }
    void onTouchEnded(const engine::Touch&) override { note("ended"); }
    void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }
    void onTouchesBegan(std::span<const engine::Touch> set) override
    {
        note(fmt::format("began{}", set.size()));
    }
    void onTouchesEnded(std::span<const engine::Touch> set) override
    {
        note(fmt::format("ended{}", set.size()));
    }
    bool onBackKey() override { return !note("back"); }

private:
    bool note(const std::string& event)
    {
        _journal += (_journal.empty() ? "" : " ") + _name + ":" + event;
        if (on.contains(event))
            on[event]();
        return true;
    }

    std::string _name;
    std::string& _journal;
};

/// Holds the journal as a base, so that it is still there when the engine shuts down.
struct Journal {
    std::string journal;
};

class ProbeTest : protected Journal, public EngineTest {
protected:
    Probe* probe(const char* name) { return engine::make<Probe>(name, journal); }
    std::string takeJournal() { return std::exchange(journal, {}); }
};
