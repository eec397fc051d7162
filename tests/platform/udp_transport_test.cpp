/*
 * Runs a server and a client over loopback in one thread. Neither end moves by itself: Next polls
 * both until the awaited one has an event. The client must be polled for the connection to come
 * about, and can send only after that.
 */
#include "platform/network/udp_transport.h"

#include <thread>

#include <gmock/gmock.h>

namespace redoubt {
namespace {

using Kind = UdpTransport::Event::Kind;

/// Polls `end` until something happens there; `other` is kept going too, and must have nothing to tell but a
/// connection.
UdpTransport::Event Next(UdpTransport& end, UdpTransport* other = nullptr) {
    // Up to 5000 rounds of at least 1 ms each, after which the test fails instead of hanging.
    for (int attempt = 0; attempt < 5000; ++attempt) {
        if (other) other->Poll();
        if (std::optional<UdpTransport::Event> event = end.Poll()) return *event;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw std::runtime_error("Nothing happened");
}

TEST(UdpTransport, CarriesWholeMessagesInOrderAndTellsOfLeaving) {
    // Port 0 lets the system pick a free one, which the client then asks for.
    const auto server = UdpTransport::Listen("127.0.0.1", 0, 2);
    auto client = UdpTransport::Connect("127.0.0.1", server->Port());
    EXPECT_FALSE(client->Send("too early"));
    ASSERT_EQ(Next(*server, client.get()).kind, Kind::Connected);

    const std::string longest(UdpTransport::kLongestMessage, '\0');
    // One byte over the limit is refused.
    EXPECT_FALSE(client->Send(longest + "!"));
    for (const std::string& message : {std::string("first"), longest}) ASSERT_TRUE(client->Send(message));
    EXPECT_EQ(Next(*server, client.get()).message, "first");
    EXPECT_EQ(Next(*server, client.get()).message, longest);

    client.reset();
    EXPECT_EQ(Next(*server).kind, Kind::Disconnected);
}

}  // namespace
}  // namespace redoubt
