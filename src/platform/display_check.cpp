/*
 * Decides whether a graphical display can be reached by trying to connect to it, not by trusting
 * that the environment variables are set. DisplayAnswers takes a snapshot of the variables, tries
 * the Wayland socket first, then has ParseXDisplay turn DISPLAY into a local or a TCP address and
 * probes that. The probes only connect and close again: no protocol data is sent. Nothing is kept
 * between calls, and each failure along the way ends as a plain false or an empty result.
 */
#include "platform/display_check.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace radikon {

namespace {

constexpr int kFirstXPort = 6000;

// Empty text is refused too, so ":" and ":0." are no display names.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A socket file descriptor that is closed when it goes out of scope.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  // A copy would close the same descriptor a second time, perhaps after the number had been given
  // to another file.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Waits for a non-blocking connect on `fd` to finish, for at most `timeout_ms`.
bool ConnectFinishes(int fd, int timeout_ms) {
  pollfd p{fd, POLLOUT, 0};
  int ready = 0;
  // The end is fixed once, so a poll restarted after a signal waits only for what is left of the
  // time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          end - std::chrono::steady_clock::now())
                          .count();
    if (left < 0) return false;
    ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready >= 0 || errno != EINTR) break;
  }
  if (ready <= 0) return false;
  // poll reports a refused connection as ready too; only SO_ERROR tells it from one that was made.
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

std::optional<XDisplayAddress> ParseXDisplay(std::string_view display) {
  // The last colon, since an IPv6 host has colons of its own: "[::1]:0" splits into "[::1]" and
  // "0".
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = display.substr(0, colon);
  std::string_view rest = display.substr(colon + 1);
  // The screen number after the display number plays no part in reaching the server.
  if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
    if (!AllDigits(rest.substr(dot + 1))) return std::nullopt;
    rest = rest.substr(0, dot);
  }
  // At most five digits, so that atoi below cannot overflow.
  if (!AllDigits(rest) || rest.size() > 5) return std::nullopt;
  XDisplayAddress address;
  address.number = std::atoi(std::string(rest).c_str());
  // The port must stay within 65535, which makes 59535 the highest display number.
  if (address.number > 65535 - kFirstXPort) return std::nullopt;
  // "host::n" is DECnet, which nothing here speaks.
  if (!host.empty() && host.back() == ':' && host.front() != '[') return std::nullopt;
  // A protocol may come first: "unix/host:n" (the local socket whatever the host), "tcp/host:n".
  bool tcp = false;
  if (!host.empty() && host.front() == '/') return std::nullopt;  // a socket path: not here
  if (const std::size_t slash = host.find('/'); slash != std::string_view::npos) {
    const std::string_view protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
    if (protocol == "unix") return address;
    if (protocol != "tcp" && protocol != "inet" && protocol != "inet6") return std::nullopt;
    tcp = true;
  }
  // After "tcp/" the name "unix" is an ordinary host, so "tcp/unix:0" goes on to TCP while
  // "unix:0" is local.
  if (!tcp && (host.empty() || host == "unix")) return address;
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  // Reached when a protocol came without a host, as in "tcp/:1".
  if (host.empty()) host = "localhost";
  address.kind = XDisplayAddress::Kind::kTcp;
  address.host = std::string(host);
  return address;
}

bool UnixSocketAnswers(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool abstract = !path.empty() && path[0] == '@';
  const std::string name = abstract ? path.substr(1) : path;
  // The abstract name starts after a NUL byte.
  const std::size_t offset = abstract ? 1 : 0;
  // A file path needs room for its closing NUL; an abstract name needs it for the leading one
  // instead.
  if (name.empty() || offset + name.size() + (abstract ? 0 : 1) > sizeof address.sun_path) {
    return false;
  }
  std::memcpy(address.sun_path + offset, name.data(), name.size());
  // The length marks where an abstract name ends: passing the whole structure would make the
  // trailing zeros part of the name.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
  const Socket s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (s.fd() < 0) return false;
  int result = 0;
  do {
    result = ::connect(s.fd(), reinterpret_cast<const sockaddr*>(&address), length);
  } while (result != 0 && errno == EINTR);
  // A server whose queue of waiting connections is full is there all the same.
  return result == 0 || errno == EAGAIN || errno == EINPROGRESS;
}

bool TcpPortAnswers(const std::string& host, int port, int timeout_ms) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  // One limit for all the addresses together: if the first uses 200 of 300 ms, the next gets about
  // 100.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  bool answers = false;
  for (const addrinfo* a = found; a != nullptr && !answers; a = a->ai_next) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          end - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    const Socket s(
        ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol));
    // This machine may lack the address's family, such as IPv6; the next one may still work.
    if (s.fd() < 0) continue;
    if (::connect(s.fd(), a->ai_addr, a->ai_addrlen) == 0) {
      answers = true;
    } else if (errno == EINPROGRESS || errno == EINTR) {
      // A connect interrupted by a signal goes on in the background, so it is waited for, not
      // called again.
      answers = ConnectFinishes(s.fd(), static_cast<int>(left));
    }
  }
  ::freeaddrinfo(found);
  return answers;
}

DisplayEnvironment DisplayEnvironmentFromProcess() {
  const auto get = [](const char* name) {
    const char* value = std::getenv(name);
    // An unset variable counts as an empty one; a string must not be built from a null pointer.
    return std::string(value != nullptr ? value : "");
  };
  DisplayEnvironment env;
  env.display = get("DISPLAY");
  env.wayland_display = get("WAYLAND_DISPLAY");
  env.runtime_dir = get("XDG_RUNTIME_DIR");
  return env;
}

bool DisplayAnswers(const DisplayEnvironment& env, int tcp_timeout_ms) {
  if (!env.wayland_display.empty()) {
    std::string socket;
    if (env.wayland_display.front() == '/') {
      socket = env.wayland_display;
    } else if (!env.runtime_dir.empty()) {
      socket = env.runtime_dir + "/" + env.wayland_display;
    }
    // A Wayland socket that does not answer is not the end: DISPLAY still gets its turn.
    if (!socket.empty() && UnixSocketAnswers(socket)) return true;
  }
  if (env.display.empty()) return false;
  const auto address = ParseXDisplay(env.display);
  if (!address) return false;
  if (address->kind == XDisplayAddress::Kind::kTcp) {
    return TcpPortAnswers(address->host, kFirstXPort + address->number, tcp_timeout_ms);
  }
  const std::string socket = env.x11_socket_dir + "/X" + std::to_string(address->number);
  std::string abstract = "@";
  abstract += socket;
  // Either socket will do; for ":1" they are "/tmp/.X11-unix/X1" and the same name with "@" before
  // it.
  return UnixSocketAnswers(socket) || UnixSocketAnswers(abstract);
}

}  // namespace radikon
