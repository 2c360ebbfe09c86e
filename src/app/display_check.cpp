#include "display_check.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvanda::app {
namespace {

// Long enough for a server across a network; short enough that the person is not left waiting
// on one that will never come.
constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 3000;

// The first X server's TCP port; display N listens on this plus N.
constexpr int kFirstXPort = 6000;
constexpr int kLastXPort = 65535;

// A descriptor, closed when it goes; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WaitFor(int fd, short events, int ms) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do ready = ::poll(&watched, 1, ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A socket connected to `address`, or -1 when the connection is refused or not made in time.
int Connected(int domain, const sockaddr* address, socklen_t length) {
    Descriptor fd(::socket(domain, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0) return -1;
    if (::connect(fd.Get(), address, length) != 0) {
        if (errno != EINPROGRESS || !WaitFor(fd.Get(), POLLOUT, kConnectMs)) return -1;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return -1;
    }
    return fd.Release();
}

// A socket connected to the local socket at `path`, or at that name in the abstract namespace
// (Linux's, where the X server listens first, with no file to be removed by a cleaner of /tmp).
int ConnectedLocal(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;  // the abstract name follows a zero byte
    if (start + path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path + start, path.data(), path.size());
    const std::size_t length = offsetof(sockaddr_un, sun_path) + start + path.size() + (abstract ? 0 : 1);
    return Connected(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), static_cast<socklen_t>(length));
}

int ConnectedTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (const addrinfo* a = found; a && fd < 0; a = a->ai_next) fd = Connected(a->ai_family, a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return fd;
}

struct XDisplay {
    std::string host;  // empty or "unix": this machine's
    int number = 0;
};

// The host and display number of a DISPLAY value; the screen after the dot is no matter here.
// Nothing for the forms left to Qt: a protocol or a socket path before the colon, DECnet's "::".
std::optional<XDisplay> Parsed(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || name.find('/') != std::string_view::npos) return std::nullopt;
    const std::string_view host = name.substr(0, colon);
    if (host.ends_with(':')) return std::nullopt;
    std::string_view digits = name.substr(colon + 1);
    digits = digits.substr(0, digits.find('.'));
    int number = -1;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, number).ptr != end || number < 0 || number > kLastXPort - kFirstXPort)
        return std::nullopt;
    return XDisplay{std::string(host), number};
}

// As Xlib and xcb look: a local display at its sockets, abstract first; ":N" then at TCP on this
// machine, "host:N" only there.
int ConnectedX(const XDisplay& x) {
    const bool local = x.host.empty() || x.host == "unix";
    if (local) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(x.number);
        for (const bool abstract : {true, false})
            if (const int fd = ConnectedLocal(path, abstract); fd >= 0) return fd;
        if (!x.host.empty()) return -1;
    }
    return ConnectedTcp(x.host.empty() ? "localhost" : x.host, kFirstXPort + x.number);
}

// An X server answers a connection's setup request at once, accepting it, refusing it or asking
// for more; one that has stopped never does, though the kernel took the connection for it. Any
// answer will do, the connection closed included: whether it lets the game in is Qt's to find
// out, with the authorization this request goes without.
bool Answers(int fd) {
    // Most significant byte first, protocol 11.0, no authorization.
    static constexpr unsigned char kSetup[12] = {'B', 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0};
    if (::send(fd, kSetup, sizeof kSetup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof kSetup)) return false;
    return WaitFor(fd, POLLIN, kAnswerMs);
}

}  // namespace

bool XServerAnswers(const std::string& display) {
    const std::optional<XDisplay> x = Parsed(display);
    if (!x) return true;
    const Descriptor fd(ConnectedX(*x));
    return fd.Get() >= 0 && Answers(fd.Get());
}

bool SocketTakes(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISSOCK(file.st_mode)) return false;
    const Descriptor fd(ConnectedLocal(path, false));
    return fd.Get() >= 0;
}

}  // namespace corvanda::app
