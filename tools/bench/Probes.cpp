/*
 * Measures a start of the game, or of a bare window, in a fresh process, so that nothing already
 * loaded here counts. spawnProbe runs this same executable with the probe's name, and runProbe is
 * the child's half. The child reports on its standard output, a pipe to the parent, which times
 * the wait for that report. The probe names and the "ready" line must stay the same on both sides.
 */
#include "Probes.h"

#include "Measure.h"
#include "drive/Stage.h"
#include "drive/WarningWatch.h"
#include "desktop/Window.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

void announceReady()
{
    // A pipe is buffered in full, so without the flush the line would come only at exit and the
    // closing down would be timed too.
    fmt::print("ready {}\n", residentMegabytes());
    std::fflush(stdout);
}

/// The game from nothing to its first frame, against the practice server in a new data folder.
void startGame()
{
    std::string folder = (std::filesystem::temp_directory_path() / "tavrosk-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so `folder` names the new directory from here on.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("no data folder can be made");
    {
        // The inner block ends the stage before its data folder is removed.
        desktop::Options options;
        options.dataDirectory = folder;
        drive::WarningWatch warnings;
        drive::Stage stage(options, warnings);
        stage.launch();
        glFinish();
        announceReady();
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int runProbe(const std::string& name)
{
    if (name == "bare") {
        const desktop::Window window(desktop::Surface::OffScreen, kWidth, kHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        announceReady();
        return 0;
    }
    if (name == "start") {
        startGame();
        return 0;
    }
    fmt::print(stderr, "tavrosk-bench: there is no probe {}\n", name);
    return 1;
}

ProbeResult spawnProbe(Probe probe)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("no pipe for a probe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = "--probe", name = probe == Probe::Start ? "start" : "bare";
    char* arguments[] = {self.data(), flag.data(), name.data(), nullptr};

    // Taken before the spawn, so that creating the process and loading the program count.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // Returns an error number, zero on success.
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    // The parent's write end is closed next: while it stayed open, a child that died unready would
    // never bring end of file, and the reading would hang.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed) {
        ::close(pipe[0]);
        throw std::runtime_error("the probe cannot be started");
    }

    ProbeResult result;
    FILE* output = fdopen(pipe[0], "r");
    char line[256];
    bool ready = false;
    // Other output is passed over until the ready line or the end of the pipe.
    while (!ready && std::fgets(line, sizeof line, output)) {
        if (std::sscanf(line, "ready %lf", &result.residentMegabytes) == 1) {
            result.seconds = since(start).count();
            ready = true;
        }
    }
    std::fclose(output);
    int status = 0;
    // Reaps the child; its time was already taken at the ready line.
    waitpid(child, &status, 0);
    if (!ready || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the " + name + " probe failed");
    return result;
}

} // namespace bench
