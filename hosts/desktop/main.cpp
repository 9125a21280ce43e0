/*
 * Runs the desktop game from the command line. The main function turns the arguments into options;
 * play then builds the window, session and servers on its stack, installs the services, launches
 * the session and stays in the main loop until that returns.
 */
#include "Engine/Services/Assert.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "desktop/Folders.h"
#include "desktop/Keyring.h"
#include "desktop/MainLoop.h"
#include "desktop/MixerAudio.h"
#include "desktop/Options.h"
#include "desktop/Servers.h"
#include "desktop/Session.h"
#include "desktop/Window.h"
#include "desktop/java/JavaHost.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace desktop;
using namespace engine;

namespace {

void play(const Options& options)
{
    Window window(Surface::OnScreen, options.width, options.height);
    const std::string data = options.dataDirectory.empty() ? defaultDataDirectory() : options.dataDirectory;
    Session session(window, data);
    const Servers servers(options, data, std::random_device()());

    Audio::shared().setDevice(openMixerAudio());
    CredentialStore::install(std::make_unique<Keyring>(Files::shared().writableDirectory()));
    setAssertionPresenter(std::bind_front(&Window::showMessage, &window));
    setOpensLinks(true);

    // The audio device, credential store and assertion presenter are in place by now, so the
    // launch can already use them.
    session.launch();
    runMainLoop(window);
}

} // namespace

int main(int argc, char** argv)
try {
    // Empty options mean that there is nothing to play, which still counts as success.
    if (const auto options = parseOptions(Program::Game, argc, argv))
        play(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tavrosk: %s\n", error.what());
    return EXIT_FAILURE;
}
