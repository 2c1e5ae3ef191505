// A process's resident memory as the kernel counts it, and its peak since the last reset: this process's by
// default, or another's by its id.
#pragma once

#include <fstream>
#include <string>

namespace zorvi::bench {

// VmRSS or VmHWM from /proc/<process>/status, in bytes; 0 when it cannot be read.
inline double status_bytes(const std::string& field, const std::string& process = "self")
{
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
    }
    return 0.0;
}
inline double rss_bytes(const std::string& process = "self") { return status_bytes("VmRSS", process); }
inline double peak_rss_bytes(const std::string& process = "self") { return status_bytes("VmHWM", process); }
// Starts the peak over from the present figure; false where the kernel does not allow it.
inline bool reset_peak_rss(const std::string& process = "self")
{
    std::ofstream refs("/proc/" + process + "/clear_refs");
    refs << "5";
    return static_cast<bool>(refs.flush());
}

}  // namespace zorvi::bench
