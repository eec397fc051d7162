#include "platform/network/http.h"

// As Debian's library was built: they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <gmock/gmock.h>
#include <httplib.h>

#include "base/json.h"
#include "engine/frame.h"
#include "platform/network/remote_values.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

using Http::Outcome;

/// A TLS server on loopback whose certificate the game has been told to trust.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string makeCertificate = fmt::format(
            "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
            "-keyout key.pem -out cert.pem 2>/dev/null",
            _home.Path().string());
        ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
        Settings::Set("ca_file", (_home / "cert.pem").string());

        _server.emplace((_home / "cert.pem").c_str(), (_home / "key.pem").c_str());
        _server->set_keep_alive_max_count(1);
        _server->Post("/echo", [](const auto& request, auto& answer) {
            answer.body = request.get_header_value("signed") + request.get_param_value("d0");
        });
        _server->Get("/config", [](const auto&, auto& answer) { answer.body = R"({"lives": 5})"; });
        _server->Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        if (!_thread.joinable()) return;
        _server->stop();
        _thread.join();
    }

    std::string Url(std::string_view path, std::string_view host = "localhost") const {
        return fmt::format("https://{}:{}{}", host, _port, path);
    }

    static void Drain() {
        while (Http::IsBusy()) Http::Update(10);
    }

    static Http::Response Answer(const Http::Request& request) {
        std::vector<Http::Response> answers;
        Http::Send(request, Owner::Process(), [&](const Http::Response& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty());
        Drain();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

private:
    TestHome _home;
    std::optional<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(HttpTest, PostsAFormWithItsHeaders) {
    const Http::Response answer = Answer(
        {.url = Url("/echo"), .body = Http::FormBody({{"d0", "a+b=&"}, {"d1", ""}}), .headers = {{"signed", "S"}}});
    EXPECT_TRUE(answer.Succeeded()) << answer.error;
    EXPECT_EQ(answer.body, "Sa+b=&");
}

TEST_F(HttpTest, EveryFailureAnswersOnce) {
    const Http::Response missing = Answer({.url = Url("/absent")});
    EXPECT_EQ(missing.outcome, Outcome::ProtocolError);
    EXPECT_EQ(missing.status, 404);

    const Http::Request failing[] = {{.url = Url("/config"), .maxBytes = 4},
                                     {.url = Url("/slow"), .timeoutSeconds = 0.1f},
                                     {.url = Url("/config", "127.0.0.1")},  // Not the certificate's name.
                                     {.url = "file:///etc/passwd"},
                                     {.url = ""}};
    for (const Http::Request& request : failing) {
        EXPECT_EQ(Answer(request).outcome, Outcome::ConnectionError) << request.url;
    }
    EXPECT_THAT(Answer({.url = "http://example.invalid/"}).error, testing::HasSubstr("protocol"));

    Settings::Set("ca_file", "");
    EXPECT_EQ(Answer({.url = Url("/config")}).outcome, Outcome::ConnectionError);
}

TEST_F(HttpTest, AnOwnerThatHasGoneIsNotCalled) {
    auto owner = std::make_unique<Tracked>();
    Http::Send({.url = Url("/config")}, owner.get(), [](const Http::Response&) { FAIL(); });
    owner.reset();
    Drain();
}

TEST_F(HttpTest, RemoteValuesComeFromAUrlOnceActivated) {
    RemoteValues::SetDefault("lives", "3");
    Settings::Set("remote_config", Url("/config"));
    RemoteValues::Fetch(Owner::Process(), [](bool fetched) { EXPECT_TRUE(fetched); });
    Drain();
    EXPECT_EQ(RemoteValues::Integer("lives"), 3);
    RemoteValues::Activate();
    EXPECT_EQ(RemoteValues::Integer("lives"), 5);
}

TEST(RemoteValues, ABadDocumentOrValueLeavesTheDefault) {
    const TestHome home;
    Settings::Set("remote_config", (home / "remote.json").string());
    RemoteValues::SetDefault("lives", "3");
    const auto fetch = [&](std::string_view document) {
        WriteFile(home / "remote.json", document);
        std::optional<bool> fetched;
        RemoteValues::Fetch(Owner::Process(), [&](bool result) { fetched = result; });
        Frame::Run();
        RemoteValues::Activate();
        return fetched.value();
    };
    EXPECT_FALSE(fetch("[1]"));
    EXPECT_TRUE(fetch(R"({"lives": "many", "ads": "On", "events": [{"id": 1}]})"));
    EXPECT_EQ(RemoteValues::Integer("lives"), 3);
    EXPECT_TRUE(RemoteValues::Flag("ads"));
    EXPECT_EQ(RemoteValues::Text("events"), R"([{"id":1}])");
}

}  // namespace
}  // namespace redoubt
