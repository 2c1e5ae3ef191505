// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run.
namespace zorvi::bench {
// Each is false when a figure of its own could not be measured (and says so on its line).
bool bench_waveform_gpu();
bool bench_import_hovered();
bool bench_import_publish();
}

int main() {
    // All three run even when one fails; a figure that could not be measured fails the program.
    const bool gpu = zorvi::bench::bench_waveform_gpu();
    const bool hovered = zorvi::bench::bench_import_hovered();
    const bool publish = zorvi::bench::bench_import_publish();
    return gpu && hovered && publish ? 0 : 1;
}
