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

int main() {
    zorvi::keep_large_buffers_in_own_mappings();  // as the program does
    zorvi::bench::bench_waveform_gpu();
    zorvi::bench::bench_import_hovered();
    zorvi::bench::bench_import_publish();
    bool ok = zorvi::bench::bench_import_long();
    ok = zorvi::bench::bench_import_grow() && ok;
    return ok ? 0 : 1;
}
