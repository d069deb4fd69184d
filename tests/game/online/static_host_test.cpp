// The content on a real static web server, as the README offers it to many players.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "game/online/package_store.h"
#include "tests/game/online/online_game.h"
#include "tests/player/level_pilots.h"
#include "tests/support/web_client.h"

using namespace game;

namespace {

constexpr char kWebServer[] = "/usr/sbin/nginx";

/// A loopback port that was free a moment ago.
int freePort() {
    // Port 0 lets bind pick an unused port, and getsockname reads back which one it was. Closing
    // the socket gives the port up again, so another process may take it before the server does;
    // StaticHost therefore draws a new one on each attempt.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

// Opens one TCP connection and drops it at once, sending nothing. The answer is just whether
// something listens on the port, not that it is the spawned server.
bool accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

/// The web server on a free loopback port, in the foreground and with everything it writes in its own folder.
/// It takes each path as it comes, "//" and all, as an object store takes a key.
class StaticHost {
public:
    explicit StaticHost(const std::string& servedFolder) {
        // A failed start() leaves process_ at 0, which is all that started() reads. The loop thus
        // ends at the first success, or after five ports have been tried.
        for (int attempt = 0; attempt < 5 && !started(); ++attempt) start(servedFolder);
        if (!started()) throw std::runtime_error("the web server did not start");
    }
    ~StaticHost() { stop(); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    void start(const std::string& servedFolder) {
        port_ = freePort();
        const std::string prefix = folder_.path();
        // fmt turns doubled braces into single ones, while {0}, {1} and {2} become the prefix, the
        // port and the served folder. With "daemon off" and "master_process off" the spawned
        // process is itself the server, so process_ is the right one to signal. Without
        // "merge_slashes off" nginx would fold "//" into "/" and the 404 rule would not match.
        folder_.write("nginx.conf", fmt::format(R"(
daemon off;
master_process off;
pid {0}/nginx.pid;
error_log stderr error;
events {{ worker_connections 64; }}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    merge_slashes off;
    server {{
        listen 127.0.0.1:{1};
        root {2};
        location ~ "//" {{ return 404; }}
    }}
}}
)",
                                                prefix, port_, servedFolder));
        const std::string config = prefix + "/nginx.conf";
        const char* arguments[] = {kWebServer,     "-p", prefix.c_str(), "-c",
                                   config.c_str(), "-e", "stderr",       nullptr};
        if (posix_spawn(&process_, kWebServer, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            process_ = 0;
        // Polls every 10 ms, up to 500 times, so a slow start gets about five seconds.
        for (int wait = 0; process_ && wait < 500 && !accepts(port_); ++wait) {
            // It ends at once if another took the port meanwhile.
            if (waitpid(process_, nullptr, WNOHANG) == process_) process_ = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A server that lives but still refuses connections is ended here, which sets process_ to
        // 0 and lets the constructor try again.
        if (process_ && !accepts(port_)) stop();
    }
    bool started() const { return process_ != 0; }
    void stop() {
        if (!started()) return;
        kill(process_, SIGTERM);
        // Waiting without WNOHANG reaps the child and returns only once it is gone.
        waitpid(process_, nullptr, 0);
        process_ = 0;
    }

    // The destructor's body stops the server before this member is destroyed, so the server does
    // not outlive the folder it writes to.
    TempFolder folder_;
    int port_ = 0;
    pid_t process_ = 0;
};

}  // namespace

TEST(StaticHost, AFirstStartTakesEverythingFromItAndFlies) {
    if (!std::filesystem::exists(kWebServer))
        GTEST_SKIP() << kWebServer << " is not installed (see packages.txt)";
    const StaticHost host(bakedDataFolder() + "/served");
    WebClient client;
    const std::string packages = host.url() + "Pellmora/trevanko01/f16assetbundles/";
    EXPECT_EQ(client.fetch({.url = packages + "f16"}).status, 200);
    // `packages` ends in a slash already, so this asks for "f16assetbundles//f16". The host must
    // refuse it, or a doubled slash in the game's own addresses would go unnoticed.
    EXPECT_EQ(client.fetch({.url = packages + "/f16"}).status, 404);

    TestServer scores;
    Device device(scores.url());
    device.settings.contentUrl = host.url();
    Player& player = device.start().signUp("Ada");
    const auto& store = player.get<Bundleformdisk>("bundleislemler");
    EXPECT_TRUE(store.myobjf16 && store.myobjsu27 && store.myobjah64d);
    EXPECT_EQ(device.stored("campaignbtn"), "Campaign");
    // With content and scores at two addresses, this shows that no package was asked of the score
    // server.
    EXPECT_THAT(scores.takeRequests(), testing::Each(testing::HasSubstr(".json")));
    winLevel(player, 1);
}
