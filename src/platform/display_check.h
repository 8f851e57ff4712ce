#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radikon {

// An X display as DISPLAY names it: "[host]:n[.s]".
struct XDisplayAddress {
  // kLocal: no host, or "unix": the server's unix socket on this machine. kTcp: a host name or
  // address, the server listening on TCP port 6000 + n there.
  enum class Kind { kLocal, kTcp };
  Kind kind = Kind::kLocal;
  std::string host;  // kTcp only; an IPv6 address without its brackets
  int number = 0;
};

// The address in DISPLAY text; empty when the text is no display name of that form.
std::optional<XDisplayAddress> ParseXDisplay(std::string_view display);

// Whether something accepts a connection on the unix socket at `path`; a leading '@' names an
// abstract socket ("@/tmp/.X11-unix/X0").
bool UnixSocketAnswers(const std::string& path);

// Whether something accepts a TCP connection on `port` of `host` within `timeout_ms`.
bool TcpPortAnswers(const std::string& host, int port, int timeout_ms);

// What the graphical session's variables say, and where X servers keep their unix sockets.
struct DisplayEnvironment {
  std::string display;          // $DISPLAY
  std::string wayland_display;  // $WAYLAND_DISPLAY
  std::string runtime_dir;      // $XDG_RUNTIME_DIR
  std::string x11_socket_dir = "/tmp/.X11-unix";
};

// The session's variables as this process has them.
DisplayEnvironment DisplayEnvironmentFromProcess();

// Whether a display of the session answers: the Wayland compositor's socket
// ($XDG_RUNTIME_DIR/$WAYLAND_DISPLAY, or the absolute path it names), or the X server of DISPLAY
// (its unix socket <x11_socket_dir>/Xn, also as an abstract socket, or TCP port 6000 + n with a
// short time limit). A variable left over from a session that is gone (a terminal multiplexer
// reattached elsewhere) names a display that does not answer.
bool DisplayAnswers(const DisplayEnvironment& env, int tcp_timeout_ms = 300);

}  // namespace radikon
