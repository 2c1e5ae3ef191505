// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run. Fails
// when a line could not be measured.
#include "import/shared_decode.hpp"

namespace zorvi::bench {
void bench_waveform_gpu();
void bench_import_hovered();
void bench_import_publish();
bool bench_import_long();
bool bench_import_grow();
}

#include <string_view>

// An argument names the one line to measure ("import-grow"); without one, every line runs.
int main(int argc, char** argv) {
    zorvi::keep_large_buffers_in_own_mappings();  // as the program does
    if (argc > 1 && std::string_view(argv[1]) == "import-grow") return zorvi::bench::bench_import_grow() ? 0 : 1;
    zorvi::bench::bench_waveform_gpu();
    zorvi::bench::bench_import_hovered();
    zorvi::bench::bench_import_publish();
    bool ok = zorvi::bench::bench_import_long();
    ok = zorvi::bench::bench_import_grow() && ok;
    return ok ? 0 : 1;
}
