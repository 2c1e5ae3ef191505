// The JACK server's graph of ports, read and connected through a port-less client of the device layer's own.

#include "jack_graph.hpp"

#include <daw/core/text.hpp>

#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <string>
#include <utility>

namespace daw {
namespace {

// A list the server made, as strings; it is freed here.
std::vector<std::string> taken(const char** names)
{
    std::vector<std::string> list;
    for (std::size_t i = 0; names && names[i]; ++i) list.emplace_back(names[i]);
    if (names) jack_free(names);
    return list;
}

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

Wiring wiring_to_restore(const Wiring& before, const std::vector<std::string>& inputs,
                         const std::vector<std::string>& playback, std::size_t channels)
{
    Wiring plan(channels);
    bool any = false;
    for (std::size_t c = 0; c < channels && c < before.size(); ++c) {
        for (const std::string& port : before[c]) {
            if (!contains(inputs, port) || contains(plan[c], port)) continue;
            plan[c].push_back(port);
            any = true;
        }
    }
    if (!any) {
        for (std::size_t c = 0; c < channels && c < playback.size(); ++c) plan[c] = {playback[c]};
    }
    return plan;
}

// A client only for the moment of each look: one left open when the server goes away crashes the closing of a
// stream's own client of that server.
class JackGraph::Client {
public:
    Client()
    {
        jack_status_t status{};
        client_ = jack_client_open("zorvi-graph", JackNoStartServer, &status);
    }
    ~Client()
    {
        if (client_) jack_client_close(client_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    jack_client_t* get() const { return client_; }

private:
    jack_client_t* client_ = nullptr;
};

std::vector<std::string> JackGraph::output_ports()
{
    std::lock_guard lock(mutex_);
    const Client client;
    jack_client_t* c = client.get();
    if (!c) return {};
    std::vector<std::string> ports;
    for (std::string& name : taken(jack_get_ports(c, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput))) {
        const jack_port_t* port = jack_port_by_name(c, name.c_str());
        if (port && (jack_port_flags(port) & JackPortIsPhysical) == 0) ports.push_back(std::move(name));
    }
    return ports;
}

std::vector<std::string> JackGraph::ports_since(const std::vector<std::string>& before, std::size_t channels)
{
    std::vector<std::string> fresh;
    for (std::string& port : output_ports()) {
        if (!contains(before, port)) fresh.push_back(std::move(port));
    }
    std::sort(fresh.begin(), fresh.end());
    if (fresh.size() == channels) return fresh;
    // Another program's stream came at the same moment: the ALSA plug-in names its client after this process.
    const std::string mine = joined({".", std::to_string(::getpid()), "."});
    std::erase_if(
        fresh, [&](const std::string& port) { return port.substr(0, port.find(':')).find(mine) == std::string::npos; });
    return fresh.size() == channels ? fresh : std::vector<std::string>{};
}

std::optional<Wiring> JackGraph::wiring(const std::vector<std::string>& ports)
{
    std::lock_guard lock(mutex_);
    const Client client;
    jack_client_t* c = client.get();
    if (!c) return std::nullopt;
    Wiring fed;
    for (const std::string& name : ports) {
        const jack_port_t* port = jack_port_by_name(c, name.c_str());
        if (!port) return std::nullopt;  // the stream's client is gone with its server
        fed.push_back(taken(jack_port_get_all_connections(c, port)));
    }
    return fed;
}

std::vector<std::string> JackGraph::rewire(const std::vector<std::string>& ports, const Wiring& before)
{
    std::lock_guard lock(mutex_);
    const Client client;
    jack_client_t* c = client.get();
    if (!c) return {};  // the server is gone, and the stream with it: its death is told
    const Wiring plan = wiring_to_restore(
        before, taken(jack_get_ports(c, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput)),
        taken(jack_get_ports(c, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput | JackPortIsPhysical)), ports.size());
    std::vector<std::string> refused;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const jack_port_t* port = jack_port_by_name(c, ports[i].c_str());
        if (!port) continue;
        const std::vector<std::string> now = taken(jack_port_get_all_connections(c, port));
        for (const std::string& to : now) {
            if (!contains(plan[i], to)) jack_disconnect(c, ports[i].c_str(), to.c_str());
        }
        for (const std::string& to : plan[i]) {
            const int rc = contains(now, to) ? 0 : jack_connect(c, ports[i].c_str(), to.c_str());
            if (rc != 0 && rc != EEXIST) refused.push_back(ports[i] + " → " + to);
        }
    }
    return refused;
}

}  // namespace daw
