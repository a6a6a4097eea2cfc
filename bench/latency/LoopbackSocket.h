#pragma once
// The plain sockets the benchmark's relays are made of, all on 127.0.0.1.

namespace cinevora::bench {

// A listening socket on an ephemeral port, which goes to `port`; -1 when none could be made.
int ListenOnLoopback(int& port);
// The next connection on `listener`, waiting up to 20 ms for it; -1 when none came (a relay's
// accept loop checks whether it should stop in between).
int AcceptOrTimeOut(int listener);
// A connected socket to `port` with Nagle's delay off (the relays add their own delays, and
// want no other); -1 when the connection failed.
int ConnectToLoopback(int port);
// Turns Nagle's delay off on an accepted socket.
void SendAtOnce(int socket);

}  // namespace cinevora::bench
