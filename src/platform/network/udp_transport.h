#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// One end of the duel's link: whole messages over UDP, each delivered once and in order. Nothing moves, heartbeats
/// included, unless `Poll` is called every frame; a peer that is silent for five seconds is dropped.
class UdpTransport {
public:
    static constexpr size_t kLongestMessage = 1400;

    struct Event {
        enum class Kind { Connected, Data, Disconnected };

        Kind kind = Kind::Data;
        /// Tells a listener's peers apart; a connecting end has only the peer 0.
        int peer = 0;
        std::string message;
    };

    /// Tries for a minute, then reports `Disconnected`. Both answer null, with a warning, when there is no such address
    /// or no socket to be had.
    static std::unique_ptr<UdpTransport> Connect(const std::string& address, uint16_t port);
    /// The port 0 takes any free one.
    static std::unique_ptr<UdpTransport> Listen(const std::string& address, uint16_t port, int maxPeers);

    /// Tells the peers that this end has left.
    virtual ~UdpTransport() = default;

    /// The next thing that has happened; never waits.
    virtual std::optional<Event> Poll() = 0;
    /// False when the peer is not connected or the message is too long.
    virtual bool Send(std::string_view message, int peer = 0) = 0;

    /// There and back, as measured on the messages to that peer.
    virtual int RoundTripMilliseconds(int peer = 0) const = 0;
    virtual uint16_t Port() const = 0;
};

}  // namespace redoubt
