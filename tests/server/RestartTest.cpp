/*
 * Checks that changes already answered survive a kill. A child process serves the player and sends
 * its address through a pipe; the test earns coin there, kills the child, and reads the coin again
 * from a restarted server.
 */
#include "ServerFixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using JsonBox::Value;
using server::Reply;
using server::Request;

namespace {

Reply earn(Request& request)
{
    Value& user = request.state.member("user");
    user.member("coin") = user["coin"].getInt() + request.args.at(0).getInt();
    return Reply::ok();
}

/// Serves from a child process until it is killed; gives its address through the pipe.
[[noreturn]] void serveUntilKilled(const server::PracticeServer::Config& config, int pipe)
{
    try {
        server::PracticeServer practice(config);
        practice.addHandler("test.earn", earn);
        const std::string url = practice.url();
        if (write(pipe, url.data(), url.size()) == ssize_t(url.size())) {
            close(pipe);
            for (;;)
                pause();
        }
    } catch (...) {
    }
    // Leaves at once, so that the child never returns into the test run it was forked from.
    _exit(EXIT_FAILURE);
}

} // namespace

TEST_F(ServerTest, LosesNothingItAcknowledgedWhenKilled)
{
    // Closed before the fork, so that the child does not inherit a running server.
    _server.reset();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        serveUntilKilled(config(), ends[1]);
    // With the parent's copy open, the read below would wait forever if the child ended without
    // writing.
    close(ends[1]);
    char url[64] = {};
    const ssize_t size = read(ends[0], url, sizeof url - 1);
    close(ends[0]);
    ASSERT_GT(size, 0);
    useServerAt(url);

    const Value answer = ask(json(R"([["test.earn", 10], ["test.earn", 5]])"));
    // SIGKILL cannot be caught, so no destructor gets to save anything; the wait makes sure the
    // process is gone before the restart.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The patch carries the total, not the gain: 3000 at the start, plus 10 and 5.
    ASSERT_EQ(answer["result"][1]["data"]["base_data"], json(R"({"user":{"coin":3015}})"));

    restart();
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["result"][0]["data"]["user"]["coin"], Value(3015));
}
