/*
 * Wraps an ENet host behind `UdpTransport`, for the connecting end and the listening end alike.
 * `Connect` and `Listen` resolve the address, create the host and hand it to an `EnetTransport`,
 * which owns it from then on. Connecting is only begun there: its result arrives through `Poll`,
 * which turns each ENet event into an `Event`. Peers are known outside by their index in the
 * host's peer array.
 */
#include "platform/network/udp_transport.h"

#include <span>

#include <enet/enet.h>

#include "base/log.h"

namespace redoubt {
namespace {

constexpr enet_uint32 kConnectMilliseconds = 60'000;
constexpr enet_uint32 kSilenceMilliseconds = 5000;
constexpr enet_uint32 kHeartbeatMilliseconds = 100;
constexpr size_t kChannelCount = 1;

// With the least and the greatest wait equal, the time without an acknowledgement alone decides,
// not the number of resends. The 0 leaves ENet's own resend limit.
void GiveUpAfter(ENetPeer* peer, enet_uint32 milliseconds) {
    enet_peer_timeout(peer, 0, milliseconds, milliseconds);
}

std::optional<ENetAddress> Resolve(const std::string& name, uint16_t port) {
    // Runs once, on the first call. Both ends resolve an address before they create a host, so
    // ENet is started by then.
    [[maybe_unused]] static const int started = enet_initialize();
    ENetAddress address{.host = 0, .port = port};
    if (enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return address;
}

class EnetTransport final : public UdpTransport {
public:
    explicit EnetTransport(ENetHost* host) : _host(host) { _host->maximumPacketSize = kLongestMessage; }
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    ~EnetTransport() override {
        // Sends the farewell at once, since no later `Poll` would. It has to come before the host
        // and its socket are destroyed.
        for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, 0);
        enet_host_destroy(_host);
    }

    std::optional<Event> Poll() override {
        ENetEvent event;
        if (enet_host_service(_host, &event, 0) <= 0) return std::nullopt;
        const int peer = static_cast<int>(event.peer - _host->peers);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Disconnected, peer};
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // On the connecting end this replaces the minute allowed for connecting.
            GiveUpAfter(event.peer, kSilenceMilliseconds);
            // ENet's pings must be acknowledged, so a vanished peer is noticed even when neither
            // side sends messages. At 100 ms, about 50 pings fit into the five seconds.
            enet_peer_ping_interval(event.peer, kHeartbeatMilliseconds);
            return Event{Event::Kind::Connected, peer};
        }
        // Copied out first, because a received packet belongs to the receiver, who must destroy
        // it.
        std::string message(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        return Event{Event::Kind::Data, peer, std::move(message)};
    }

    bool Send(std::string_view message, int peer) override {
        if (peer < 0 || peer >= std::ssize(Peers())) return false;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(&Peers()[peer], 0, packet) != 0) {
            // ENet takes over a packet only when the send succeeds; a refused one is still ours to
            // free.
            enet_packet_destroy(packet);
            return false;
        }
        // Sends now instead of waiting for the next `Poll`.
        enet_host_flush(_host);
        return true;
    }

    int RoundTripMilliseconds(int peer) const override { return static_cast<int>(Peers()[peer].roundTripTime); }
    uint16_t Port() const override { return _host->address.port; }

private:
    // Every slot of the host, connected or not, so an index within range may still name a peer
    // that ENet refuses to send to.
    std::span<ENetPeer> Peers() const { return {_host->peers, _host->peerCount}; }

    ENetHost* _host;
};

}  // namespace

std::unique_ptr<UdpTransport> UdpTransport::Connect(const std::string& address, uint16_t port) {
    const std::optional<ENetAddress> server = Resolve(address, port);
    ENetHost* host = server ? enet_host_create(nullptr, 1, kChannelCount, 0, 0) : nullptr;
    if (!host) {
        Log::Warning("Cannot connect to {}:{}", address, port);
        return nullptr;
    }
    GiveUpAfter(enet_host_connect(host, &*server, kChannelCount, 0), kConnectMilliseconds);
    return std::make_unique<EnetTransport>(host);
}

std::unique_ptr<UdpTransport> UdpTransport::Listen(const std::string& address, uint16_t port, int maxPeers) {
    const std::optional<ENetAddress> own = Resolve(address, port);
    ENetHost* host = own ? enet_host_create(&*own, maxPeers, kChannelCount, 0, 0) : nullptr;
    if (!host) {
        Log::Warning("Cannot listen on {}:{}", address, port);
        return nullptr;
    }
    return std::make_unique<EnetTransport>(host);
}

}  // namespace redoubt
