// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run. Fails
// when a line could not be measured.
#include "import/shared_decode.hpp"

namespace zorvi::bench {
// Each is false when a figure of its own could not be measured (and says so on its line).
bool bench_waveform_gpu();
bool bench_import_hovered();
bool bench_import_publish();
bool bench_import_long();
bool bench_import_grow();
}  // namespace zorvi::bench

#include <string_view>

// An argument names the one line to measure ("import-grow", "long-import"); without one, every line runs, each even
// when one before it failed.
int main(int argc, char** argv)
{
    zorvi::keep_large_buffers_in_own_mappings();  // as the program does
    if (argc > 1 && std::string_view(argv[1]) == "import-grow") return zorvi::bench::bench_import_grow() ? 0 : 1;
    if (argc > 1 && std::string_view(argv[1]) == "long-import") return zorvi::bench::bench_import_long() ? 0 : 1;
    bool ok = zorvi::bench::bench_waveform_gpu();
    ok = zorvi::bench::bench_import_hovered() && ok;
    ok = zorvi::bench::bench_import_publish() && ok;
    ok = zorvi::bench::bench_import_long() && ok;
    ok = zorvi::bench::bench_import_grow() && ok;
    return ok ? 0 : 1;
}
