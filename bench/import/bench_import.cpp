// bench_import: prints "bench <name> <figure>=<value>" lines, each against a baseline of the same run.
namespace zorvi::bench {
void bench_waveform_gpu();
void bench_import_hovered();
void bench_import_publish();
}

int main() {
    zorvi::bench::bench_waveform_gpu();
    zorvi::bench::bench_import_hovered();
    zorvi::bench::bench_import_publish();
    return 0;
}
