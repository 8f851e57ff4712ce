// Whether the display a graphical session's variables name answers: the DISPLAY text, and
// connections to sockets the tests make themselves.
#include "platform/display_check.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "fixture/fixture_root.h"

namespace radikon {
namespace {

using Kind = XDisplayAddress::Kind;

TEST(ParseXDisplayTest, HostNumberAndScreen) {
  const struct {
    const char* text;
    Kind kind;
    const char* host;
    int number;
  } cases[] = {
      {":0", Kind::kLocal, "", 0},
      {":1.0", Kind::kLocal, "", 1},
      {"unix:2", Kind::kLocal, "", 2},
      {"unix:12.3", Kind::kLocal, "", 12},
      {"unix/:3", Kind::kLocal, "", 3},
      {"unix/box:3", Kind::kLocal, "", 3},  // the protocol decides
      {"localhost:10.0", Kind::kTcp, "localhost", 10},
      {"host.example.org:0", Kind::kTcp, "host.example.org", 0},
      {"192.168.1.5:1", Kind::kTcp, "192.168.1.5", 1},
      {"[::1]:5", Kind::kTcp, "::1", 5},
      {"tcp/localhost:4", Kind::kTcp, "localhost", 4},
      {"tcp/:4", Kind::kTcp, "localhost", 4},
      {"inet6/[::1]:7.1", Kind::kTcp, "::1", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto address = ParseXDisplay(c.text);
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->kind, c.kind);
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->number, c.number);
  }
}

TEST(ParseXDisplayTest, TextThatNamesNoDisplayIsRefused) {
  for (const char* text : {"", "0", ":", "host:", ":x", ":1.", ":1.x", ":1x", ":-1", "host::0",
                           "/tmp/launch-abc/org.xquartz:0", "decnet/host:0", ":99999", ":123456"}) {
    EXPECT_FALSE(ParseXDisplay(text).has_value()) << text;
  }
}

// A listening unix socket at `name` (an abstract one when it starts with '@'), closed at the
// end of the scope; its file stays, as a server that died leaves it.
class UnixListener {
 public:
  explicit UnixListener(const std::string& name) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = name[0] == '@';
    const std::string path = abstract ? name.substr(1) : name;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    const auto length = static_cast<socklen_t>(
        offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + path.size() + (abstract ? 0 : 1));
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
          ::listen(fd_, 4) == 0;
  }
  ~UnixListener() { Close(); }
  UnixListener(const UnixListener&) = delete;
  UnixListener& operator=(const UnixListener&) = delete;
  bool ok() const { return ok_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool ok_ = false;
};

TEST(UnixSocketAnswersTest, AListeningSocketAnswersAndALeftOverOneDoesNot) {
  testing::TempDir dir;
  const std::string path = (dir.Path() / "X7").string();
  EXPECT_FALSE(UnixSocketAnswers(path));  // no file at all
  UnixListener listener(path);
  ASSERT_TRUE(listener.ok());
  EXPECT_TRUE(UnixSocketAnswers(path));
  listener.Close();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(UnixSocketAnswers(path));  // the file of a server that is gone
  testing::WriteFile(dir.Path() / "plain", "x");
  EXPECT_FALSE(UnixSocketAnswers((dir.Path() / "plain").string()));
  EXPECT_FALSE(UnixSocketAnswers(std::string(200, 'x')));  // too long for a socket address
}

TEST(UnixSocketAnswersTest, AbstractSockets) {
  const std::string name = "@/radikon-test/X" + std::to_string(::getpid());
  EXPECT_FALSE(UnixSocketAnswers(name));
  UnixListener listener(name);
  ASSERT_TRUE(listener.ok());
  EXPECT_TRUE(UnixSocketAnswers(name));
  listener.Close();
  EXPECT_FALSE(UnixSocketAnswers(name));
}

// X servers in the test's own socket folder: the unix socket, or only the abstract one.
TEST(DisplayAnswersTest, LocalXDisplays) {
  testing::TempDir dir;
  DisplayEnvironment env;
  env.x11_socket_dir = dir.Path().string();
  env.display = ":7";
  EXPECT_FALSE(DisplayAnswers(env));
  {
    UnixListener x7((dir.Path() / "X7").string());
    ASSERT_TRUE(x7.ok());
    for (const char* display : {":7", ":7.0", "unix:7", "unix/:7.1"}) {
      env.display = display;
      EXPECT_TRUE(DisplayAnswers(env)) << display;
    }
    env.display = ":8";
    EXPECT_FALSE(DisplayAnswers(env));
    env.display = "not a display";
    EXPECT_FALSE(DisplayAnswers(env));
  }
  env.display = ":7";
  EXPECT_FALSE(DisplayAnswers(env));  // its socket file is left over
  const int number = 100 + static_cast<int>(::getpid() % 50000);
  UnixListener abstract("@" + env.x11_socket_dir + "/X" + std::to_string(number));
  ASSERT_TRUE(abstract.ok());
  env.display = ":" + std::to_string(number);
  EXPECT_TRUE(DisplayAnswers(env));
}

TEST(DisplayAnswersTest, WaylandSocketInTheRuntimeFolderOrByPath) {
  testing::TempDir dir;
  DisplayEnvironment env;
  env.x11_socket_dir = dir.Path().string();
  env.runtime_dir = dir.Path().string();
  env.wayland_display = "wayland-test";
  EXPECT_FALSE(DisplayAnswers(env));
  UnixListener wayland((dir.Path() / "wayland-test").string());
  ASSERT_TRUE(wayland.ok());
  EXPECT_TRUE(DisplayAnswers(env));
  env.runtime_dir.clear();  // a relative name with nowhere to look
  EXPECT_FALSE(DisplayAnswers(env));
  env.wayland_display = (dir.Path() / "wayland-test").string();
  EXPECT_TRUE(DisplayAnswers(env));
  // A compositor that is gone, but an X server that answers: either display will do.
  wayland.Close();
  EXPECT_FALSE(DisplayAnswers(env));
  UnixListener x3((dir.Path() / "X3").string());
  ASSERT_TRUE(x3.ok());
  env.display = ":3";
  EXPECT_TRUE(DisplayAnswers(env));
}

// An X server reached over TCP (as ssh forwards it): port 6000 + n of the host.
TEST(DisplayAnswersTest, TcpDisplays) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  std::optional<int> number;
  for (int n = 40; n < 100 && !number; ++n) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) number = n;
  }
  if (!number) {
    ::close(fd);
    GTEST_SKIP() << "no free port from 6040 on";
  }
  ASSERT_EQ(::listen(fd, 4), 0);
  DisplayEnvironment env;
  env.display = "127.0.0.1:" + std::to_string(*number) + ".0";
  EXPECT_TRUE(DisplayAnswers(env));
  EXPECT_TRUE(TcpPortAnswers("127.0.0.1", 6000 + *number, 300));
  ::close(fd);
  EXPECT_FALSE(DisplayAnswers(env));
}

// A host that never answers costs no more than the time limit.
TEST(DisplayAnswersTest, AHostThatDoesNotAnswerTakesOnlyTheTimeLimit) {
  const auto start = std::chrono::steady_clock::now();
  // An address of the documentation range: never routed anywhere.
  EXPECT_FALSE(TcpPortAnswers("192.0.2.1", 6000, 300));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace radikon
