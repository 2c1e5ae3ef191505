#pragma once
// The JACK server's graph of ports as the device layer sees it, through a client of its own that has no ports and
// lives only for each look:
// which ports a stream registered (the ALSA plug-in and PortAudio's JACK layer name them as they like), what they
// feed, and connecting them. A stream that takes over from another feeds what the old one fed, so the connections
// a user made survive every reopening. Without a JACK server every call answers nothing at once.

#include <daw/audio/backend.hpp>

#include <jack/jack.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace daw {

class JackGraph {
public:
    // Every audio output port of the graph that is not the hardware's; empty without a server.
    std::vector<std::string> output_ports();
    // The ports a stream with `channels` channels registered since `before` was read: those that are new, taken
    // only when they are one a channel (those of a client named after this process first); empty otherwise.
    std::vector<std::string> ports_since(const std::vector<std::string>& before, std::size_t channels);
    // What each of `ports` feeds; none when the server cannot be asked.
    std::optional<Wiring> wiring(const std::vector<std::string>& ports);
    // Connects each of `ports` as wiring_to_restore says for `before`, and from nothing else; answers the
    // connections the server refused ("port → input").
    std::vector<std::string> rewire(const std::vector<std::string>& ports, const Wiring& before);

private:
    class Client;
    std::mutex mutex_;
};

}  // namespace daw
