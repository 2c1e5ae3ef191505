// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run.
namespace zorvi::bench {
void bench_waveform_gpu();
void bench_import_hovered();
}

int main() {
    zorvi::bench::bench_waveform_gpu();
    zorvi::bench::bench_import_hovered();
    return 0;
}
