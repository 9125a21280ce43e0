#pragma once

#include "Classes/Modules/LoopbackGameServer.h"
#include "Classes/Overlays/OverlayTest.h"
#include "Modules/DatModule.h"

#include <map>
#include <string>
#include <vector>

/// A city HUD's world: a small menu bar file, the alerts and the overlay, a player state and a game
/// server on the loopback interface that answers each request by its name.
class CityTest : public OverlayTest {
protected:
    CityTest();
    ~CityTest() override;

    /// The next answers to requests of that name, in turn; a name without one is echoed as a success.
    void answer(const std::string& name, std::vector<std::string> responses);
    /// Lets every exchange that is out, and those that follow from it, go through.
    void settle();
    /// The names of the requests that arrived, in order.
    std::vector<std::string> requestNames();

    /// The node bound to that member name beneath `root`.
    static engine::Node* findMember(engine::Node& root, const std::string& name);

    DatModule& data = *DatModule::sharedDatModule();
    loopback::GameServer server;

private:
    std::map<std::string, std::vector<std::string>> _answers;
};
