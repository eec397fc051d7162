/*
 * Tests requests against a loopback server in the same process, and the remote values that are
 * fetched through them. Send only starts a request; its callback comes later, from the updates
 * that Drain repeats until nothing is in flight. Serve decides what the server answers by the
 * request's target. The remote values are also read from a plain file, where a single frame is
 * enough to deliver the result.
 */
#include "platform/network/http.h"

#include <thread>

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/frame.h"
#include "platform/network/remote_values.h"
#include "tests/loopback/loopback_server.h"
#include "tests/support/test_home.h"

namespace redoubt {
namespace {

using Http::Outcome;

// The target is compared whole for /echo, whose parameters travel in the body, but only by its
// start for /config, which is fetched with a query behind it. Returning nothing makes the server
// answer 404, as /absent shows.
std::optional<std::string> Serve(const LoopbackServer::Request& request) {
    if (request.target == "/echo") return request.header("signed") + request.parameter("d0");
    if (request.target.starts_with("/config")) return R"({"lives": 5, "for": ")" + request.parameter("player") + "\"}";
    if (request.target == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return std::nullopt;
}

class HttpTest : public testing::Test {
protected:
    // The host can be changed to reach the same server under a name that its certificate does not
    // carry.
    std::string Url(std::string_view path, std::string_view host = "localhost") const {
        return _server.Url(path, host);
    }

    static void Drain() {
        while (Http::IsBusy()) Http::Update(10);
    }

    // Collects the answers in a list, so that a second callback shows up as a count of 2 instead
    // of overwriting the first. The callback refers to this local list, so the request has to be
    // drained before returning.
    static Http::Response Answer(const Http::Request& request) {
        std::vector<Http::Response> answers;
        Http::Send(request, Owner::Process(), [&](const Http::Response& answer) { answers.push_back(answer); });
        // Even a request that is refused at once, such as one with an empty address, must not call
        // back from inside Send.
        EXPECT_TRUE(answers.empty());
        Drain();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

private:
    // Declared before the server, which takes its path when constructed and is destroyed first.
    TestHome _home;
    LoopbackServer _server{_home.Path(), Serve};
};

TEST_F(HttpTest, PostsAFormWithItsHeaders) {
    // The value a+b=& is made of characters that mean something in a form, so it comes back whole
    // only if FormBody escapes it. The server answers with the header S followed by that value.
    const Http::Response answer = Answer(
        {.url = Url("/echo"), .body = Http::FormBody({{"d0", "a+b=&"}, {"d1", ""}}), .headers = {{"signed", "S"}}});
    EXPECT_TRUE(answer.Succeeded()) << answer.error;
    EXPECT_EQ(answer.body, "Sa+b=&");
}

TEST_F(HttpTest, EveryFailureAnswersOnce) {
    // A 404 is still an answer from the server, so it is a ProtocolError with a status. The
    // requests below get no usable answer and are ConnectionErrors.
    const Http::Response missing = Answer({.url = Url("/absent")});
    EXPECT_EQ(missing.outcome, Outcome::ProtocolError);
    EXPECT_EQ(missing.status, 404);

    // The /config answer is longer than 4 bytes, and /slow sleeps for 500 ms against a limit of
    // 100 ms.
    const Http::Request failing[] = {{.url = Url("/config"), .maxBytes = 4},
                                     {.url = Url("/slow"), .timeoutSeconds = 0.1f},
                                     {.url = Url("/config", "127.0.0.1")},  // Not the certificate's name.
                                     {.url = "file:///etc/passwd"},
                                     {.url = ""}};
    for (const Http::Request& request : failing) {
        EXPECT_EQ(Answer(request).outcome, Outcome::ConnectionError) << request.url;
    }
    // Names under .invalid never resolve, so an error that speaks of the protocol shows that plain
    // http was refused for its scheme and not for a failed lookup.
    EXPECT_THAT(Answer({.url = "http://example.invalid/"}).error, testing::HasSubstr("protocol"));

    Settings::Set("ca_file", "");
    EXPECT_EQ(Answer({.url = Url("/config")}).outcome, Outcome::ConnectionError);
}

TEST_F(HttpTest, AnOwnerThatHasGoneIsNotCalled) {
    auto owner = std::make_unique<Tracked>();
    Http::Send({.url = Url("/config")}, owner.get(), [](const Http::Response&) { FAIL(); });
    // No update has run since Send, so the request is still pending when its owner goes. Draining
    // then gives a wrong callback its chance to fail the test.
    owner.reset();
    Drain();
}

TEST_F(HttpTest, RemoteValuesComeFromAUrlOnceActivated) {
    RemoteValues::SetDefault("lives", "3");
    Settings::Set("remote_config", Url("/config"));
    // The plus, the space and the ampersand would change the query if they were not escaped; the
    // server sends the name back under "for".
    RemoteValues::Fetch(Owner::Process(), "ann+1 &x", [](bool fetched) { EXPECT_TRUE(fetched); });
    Drain();
    // A fetched value waits until Activate, so the default 3 still holds here and 5 only
    // afterwards.
    EXPECT_EQ(RemoteValues::Integer("lives"), 3);
    RemoteValues::Activate();
    EXPECT_EQ(RemoteValues::Integer("lives"), 5);
    EXPECT_EQ(RemoteValues::Text("for"), "ann+1 &x");
}

TEST(RemoteValues, ABadDocumentOrValueLeavesTheDefault) {
    const TestHome home;
    Settings::Set("remote_config", (home / "remote.json").string());
    RemoteValues::SetDefault("lives", "3");
    const auto fetch = [&](std::string_view document) {
        WriteFile(home / "remote.json", document);
        // Stays empty if the callback does not come within the one frame, and value() then throws
        // instead of passing for false.
        std::optional<bool> fetched;
        RemoteValues::Fetch(Owner::Process(), "", [&](bool result) { fetched = result; });
        Frame::Run();
        RemoteValues::Activate();
        return fetched.value();
    };
    EXPECT_FALSE(fetch("[1]"));
    // The document itself is good, so the fetch succeeds. "many" is no integer and leaves the
    // default 3, "On" counts as true, and the nested list is given back as JSON text without its
    // spaces.
    EXPECT_TRUE(fetch(R"({"lives": "many", "ads": "On", "events": [{"id": 1}]})"));
    EXPECT_EQ(RemoteValues::Integer("lives"), 3);
    EXPECT_TRUE(RemoteValues::Flag("ads"));
    EXPECT_EQ(RemoteValues::Text("events"), R"([{"id":1}])");
}

}  // namespace
}  // namespace redoubt
