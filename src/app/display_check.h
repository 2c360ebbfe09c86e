#pragma once
// Whether the display the game is pointed at answers, asked before Qt is: Qt's X11 platform ends
// the program with an abort when nothing listens there and waits for ever on a server that has
// stopped, and its Wayland platform aborts on a name that is no compositor's socket.

#include <string>

namespace corvanda::app {

// True when the X server that `display` names (":N", ":N.S", "unix:N" or "host:N", as DISPLAY
// has it) takes a connection and answers its first request, within a few seconds. A name of
// another form is left to Qt, and taken for true.
bool XServerAnswers(const std::string& display);

// True when `path` is a socket that takes a connection.
bool SocketTakes(const std::string& path);

}  // namespace corvanda::app
