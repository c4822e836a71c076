// A click through a VNC server's pointer: on a compositor with no pointer device of its own (a
// headless sway) the VNC server's virtual pointer is the only way a real click reaches a window.
//   rfb_click SOCKET X Y
//   rfb_click SOCKET hold
// Connects to the RFB server listening on the UNIX socket SOCKET (RFB 3.8, security type None),
// moves the pointer to X,Y of the server's screen, presses button 1 and releases it. With `hold` it
// stays connected until it is ended: wayvnc 0.9 and later make their virtual pointer only while a
// client is connected, and a program takes up the seat's pointer when it starts. Any failure is one
// line on standard error and exit status 1.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Connection {
public:
    explicit Connection(const std::string& path)
        : m_fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        if (m_fd < 0)
            throw Failure(std::string("cannot make a socket: ") + std::strerror(errno));
        // Every answer of the server is awaited for five seconds at most.
        timeval const timeout { 5, 0 };
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            throw Failure("the socket's path is too long: " + path);
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        if (connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Failure("cannot connect to " + path + ": " + std::strerror(errno));
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(m_fd); }

    std::vector<std::uint8_t> read(std::size_t count, const char* what)
    {
        std::vector<std::uint8_t> bytes(count);
        std::size_t done = 0;
        while (done < count) {
            ssize_t const got = recv(m_fd, bytes.data() + done, count - done, 0);
            if (got == 0)
                throw Failure(std::string("the server closed the connection before sending ") + what);
            if (got < 0 && errno != EINTR)
                throw Failure(std::string("no ") + what + " from the server: " + std::strerror(errno));
            if (got > 0)
                done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

    std::uint32_t read_u32(const char* what)
    {
        auto const b = read(4, what);
        return (std::uint32_t { b[0] } << 24) | (std::uint32_t { b[1] } << 16) | (std::uint32_t { b[2] } << 8) | b[3];
    }

    std::string read_text(const char* what)
    {
        auto const bytes = read(read_u32(what), what);
        return { bytes.begin(), bytes.end() };
    }

    void write(const std::vector<std::uint8_t>& bytes, const char* what)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t const sent = send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent < 0 && errno != EINTR)
                throw Failure(std::string("cannot send ") + what + ": " + std::strerror(errno));
            if (sent > 0)
                done += static_cast<std::size_t>(sent);
        }
    }

private:
    int m_fd;
};

// The handshake of RFB 3.8 with no authentication, up to the server's ServerInit; returns the
// server's screen size.
std::array<int, 2> open_session(Connection& server)
{
    auto const version = server.read(12, "its protocol version");
    if (std::string(version.begin(), version.begin() + 4) != "RFB ")
        throw Failure("the server does not speak RFB");
    std::string const ours = "RFB 003.008\n";
    server.write({ ours.begin(), ours.end() }, "the protocol version");

    auto const count = server.read(1, "its security types")[0];
    if (count == 0)
        throw Failure("the server refuses the connection: " + server.read_text("its reason"));
    auto const types = server.read(count, "its security types");
    bool none_offered = false;
    for (auto type : types)
        none_offered = none_offered || type == 1;
    if (!none_offered)
        throw Failure("the server asks for authentication (it does not offer security type None)");
    server.write({ 1 }, "the security type");
    if (server.read_u32("the security result") != 0)
        throw Failure("the server refuses security type None: " + server.read_text("its reason"));

    server.write({ 1 }, "ClientInit"); // shared: other clients stay connected
    auto const init = server.read(20, "ServerInit");
    server.read_text("the desktop's name");
    return { (init[0] << 8) | init[1], (init[2] << 8) | init[3] };
}

void pointer_event(Connection& server, int buttons, int x, int y)
{
    server.write({ 5, static_cast<std::uint8_t>(buttons), static_cast<std::uint8_t>(x >> 8),
                     static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y >> 8), static_cast<std::uint8_t>(y) },
        "a pointer event");
}

int parse_coordinate(const char* text)
{
    char* end = nullptr;
    long const value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535)
        throw Failure(std::string("not a coordinate: ") + text);
    return static_cast<int>(value);
}

}

int main(int argc, char** argv)
{
    try {
        if (argc == 3 && std::string(argv[2]) == "hold") {
            Connection server(argv[1]);
            open_session(server);
            std::cout << "connected" << std::endl;
            pause();
            return 0;
        }
        if (argc != 4)
            throw Failure("usage: rfb_click SOCKET X Y, or rfb_click SOCKET hold");
        int const x = parse_coordinate(argv[2]);
        int const y = parse_coordinate(argv[3]);
        Connection server(argv[1]);
        auto const [width, height] = open_session(server);
        if (x >= width || y >= height)
            throw Failure("the point " + std::to_string(x) + "," + std::to_string(y) + " is off the server's "
                + std::to_string(width) + "x" + std::to_string(height) + " screen");
        pointer_event(server, 0, x, y);
        pointer_event(server, 1, x, y);
        pointer_event(server, 0, x, y);
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "rfb_click: " << failure.what() << std::endl;
        return 1;
    }
}
