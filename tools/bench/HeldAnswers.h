#pragma once

namespace bench {

/// Holds back every answer that the game's HTTP client would get while this lives, as a slow network
/// does: a request of its own goes first in the client's queue and hangs on a loopback socket that
/// nobody answers, and whatever the game sends meanwhile waits behind it. Let go, the socket answers,
/// and the game's requests go out in their order. Made while the client is idle, so that nothing that
/// was sent before waits too.
class HeldAnswers {
public:
    HeldAnswers();
    HeldAnswers(const HeldAnswers&) = delete;
    HeldAnswers& operator=(const HeldAnswers&) = delete;
    ~HeldAnswers();

    /// The client's own request is answered; the handlers of the held answers run in later frames.
    void letGo();

private:
    int _listener = -1;
};

} // namespace bench
